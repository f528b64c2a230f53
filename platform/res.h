// Pictures, palettes and the resource loaders every screen uses.
//
// Pictures are PCX files (8 bits, one plane): a 128-byte header of which
// only Xmin, Ymin, Xmax, Ymax (uint16 at 4, 6, 8, 10) and the bytes per line
// (uint16 at 66) are read, run-length coded lines from offset 128, and a
// palette of 256 8-bit red, green, blue entries in the last 768 bytes. A
// ".PAL" file is read by the same rule: its last 768 bytes.
//
// Every decoder takes the size of the file image and never reads past it.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/shape.h"

// The working palette: entry i at bytes 3i .. 3i + 2, red, green, blue, each
// 0 .. 63. Loading never touches the display's palette.
extern uint8_t gPalette[768];

inline constexpr int32_t PCX_HEADER_BYTES = 128;
inline constexpr int32_t PCX_PALETTE_BYTES = 768;
// The decoders expand a line at a time into a buffer of this size; bytes of
// a longer line beyond it are decoded and dropped.
inline constexpr int32_t GFX_LINE_BUFFER_BYTES = 3328;

// Reasons with which the loaders end the program (the game's FONT, SHAPE and
// PALETTE failures).
inline constexpr int32_t RES_FATAL_FONT = 2;
inline constexpr int32_t RES_FATAL_SHAPE = 3;
inline constexpr int32_t RES_FATAL_PALETTE = 5;

// Loaders. Paths are DOS names relative to the current directory
// (".\ART\DIR0.PAL"). A font, bank or palette that cannot be read, or whose
// contents do not hold together, ends the program through the exit routine
// with reason 2, 3 or 5; these never return null. Fonts and banks are blocks
// of the kit's whole-file reader: release them with KitFree.
Font* ResLoadFont(const char* path);
ShapeBank* ResLoadShapeBank(const char* path);
void ResLoadPalette(const char* path);
// Decodes a picture into gCurView at its origin and its palette into
// gPalette; -1 when done. A file that cannot be read or is too short to hold
// a header and a palette returns 0 and changes nothing.
int32_t ResLoadPicture(const char* path);

// Decodes every line of the picture into the view, line k into view row k
// from column 0, clipped. A picture whose data ends early keeps what was
// decoded up to there. Returns 0.
int32_t GfxDecodePcx(const View* view, const uint8_t* image, int32_t size);
// dest[i] = image[size - 768 + i] >> 2. An image shorter than 768 bytes
// leaves dest unchanged.
void GfxPcxPalette(const uint8_t* image, int32_t size, uint8_t* dest);
// Xmax - Xmin + 1 in the high and Ymax - Ymin + 1 in the low 16 bits; 0 when
// the image is shorter than the fields.
int32_t GfxPcxSize(const uint8_t* image, int32_t size);
// Copies count bytes into the view's row from view column 0, clipped.
void GfxCopyRow(const View* view, int32_t row, const uint8_t* source, int32_t count);

// Decoders and colour surveys that neither program calls. The IFF decoder
// reads BMHD, CMAP and BODY ("ILBM" bit planes or one byte a pixel) and
// returns BMHD's transparent colour (low byte); a picture with a mask plane
// is not drawn. The GIF decoder draws the first image and returns the
// screen's background colour; its tables live in the caller's work area.
// The size functions put the width in the high and the height in the low
// 16 bits (0 when the image does not hold them).
int32_t GfxDecodeIlbm(const View* view, const uint8_t* image, int32_t size);
void GfxIlbmPalette(const uint8_t* image, int32_t size, uint8_t* dest);
int32_t GfxIlbmSize(const uint8_t* image, int32_t size);
inline constexpr int32_t GFX_GIF_WORK_BYTES = 20526;
int32_t GfxDecodeGif(const View* view, const uint8_t* image, int32_t size, uint8_t* work);
void GfxGifPalette(const uint8_t* image, int32_t size, uint8_t* dest);
int32_t GfxGifSize(const uint8_t* image, int32_t size);
// The number of different colours in the view's clip rectangle (or the view
// check's failure); dest, when not null, receives each as an int32 in the
// order met.
int32_t GfxUsedColours(const View* view, int32_t* dest);
// Moves the display's entries of the colours the bitmap uses one unit at a
// time toward the target palette, the steps spread over `frames` frames.
void GfxFadeUsedColours(const Bitmap* bitmap, const uint8_t* target, int32_t frames);
