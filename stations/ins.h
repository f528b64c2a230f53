// The stations' shared drawing: the day and night shading of the palette
// (every game minute and when a station opens) and the instruments that the
// gun, torpedo and lookout stations and the ship briefing draw: a digit
// counter, a lamp, a heading tape, the ship band, a transparent copy. None
// keeps state between calls; the ship band draws from the profile picture
// that its station prepares when it opens.
#pragma once

#include <cstdint>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "platform/gfx.h"
#include "platform/shape.h"

// The sky picture's palette (6-bit red, green, blue): entries 16..127 are
// the outside world's colours. The outside view loads it with its picture.
extern uint8_t gSkyPalette[768];

// Shades gPalette for the clock's time against the day's light times: 16..127
// from the sky palette and 224..249 from the bridge palette, the sea, sky
// and ship ranges (16..31, 48..95) down to 30 % and the map (224..249) to
// 50 % at night, ramped between first light and sunrise and between sunset
// and last light; 253 pure red. With apply not 0, and unless the damage
// control station is requested, all 256 entries go to the display.
void LookSetDaylightPalette(int32_t apply);

// Copies the inclusive rectangle of the source pixels (rows srcPitch bytes
// apart) to (dstX, dstY) of the destination (rows dstPitch apart), leaving
// the destination where the source is 0. No clipping.
void LookBlitTransparent(const uint8_t* src, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t srcPitch,
                         uint8_t* dst, int32_t dstX, int32_t dstY, int32_t dstPitch);

// `value` as exactly `digits` decimal digits (at most 10), left-padded with
// 0, in the digits font, opaque, at (x, y + 2); a negative value shows all
// zeros, leading digits beyond the width are lost. With update not 0 the
// text's rectangle goes to the screen.
void InsDrawDigits(const View* view, int32_t x, int32_t y, int32_t value, int32_t digits, int32_t update);
// Sprite 2 (on) or 3 (off) of the game's sprites at (x, y).
void InsDrawLamp(const View* view, int32_t x, int32_t y, int32_t on, int32_t update);
// The heading tape in the bitmap rectangle x0..x1 by y0..y1 of the view's
// bitmap, over what is there: 24 pixels to 10 degrees, the heading on the
// middle, labels every 10 degrees and N, E, S, W above theirs.
void InsDrawHeadingTape(const View* view, float heading, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                        int32_t update);

// The ship band: the profile picture (water and silhouette, 640 x 108) and
// the ship's gun mounts turned to their training over it, with its hit
// flashes and fire, on rows 352..459 of the back buffer.
inline constexpr int32_t kProfileBandWidth = 640;
inline constexpr int32_t kProfileBandHeight = 108;
inline constexpr int32_t kProfileBandTop = 352;
extern View gProfileView;
extern int32_t gProfileWidth;
extern int32_t gProfileHeight;
// Gun kind 0..15 of a profile slot -> shape group of 2dguns.shp.
inline constexpr const auto& gGunKindShape = kGunKindGroup;
// Per mount-order row 0..3, the position index of each of the 24 slots.
extern const int8_t gMountOrderTable[4][24];
// A shape turned by angle (tenths of a degree) through a scratch block that
// is released at once; nothing for a shape the bank does not hold.
void InsDrawTurned(const View* view, const ShapeBank* bank, int32_t shape, int32_t x, int32_t y, int32_t angle,
                   int32_t flags);
// The gun mounts of a class on its profile picture drawn at (left, top) of
// the band: each slot of the mount-order row that has a position in the
// profile file shows its mount from the 2dguns bank, turned to its
// training, burnt out when destroyed, with its firing flash.
void InsDrawBandMounts(const View* band, const uint8_t* profiles, int32_t profile, int32_t row,
                       const GunMount* mounts, int32_t mountCount, const ShapeBank* guns, int32_t left, int32_t top);
// Builds the profile picture of the ship: the water band, the bow wave when
// the ship is under way, its silhouette in the eight band shades. Missing
// files end the program (fatal code 1).
void InsPrepareShipProfile(int16_t ship);
// Gives back what the preparation took.
void InsReleaseShipProfile();
void InsDrawShipProfile(int16_t ship, int32_t update);
