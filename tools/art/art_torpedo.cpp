// The torpedo station's pictures (TORP.PCX, and TORPD.PCX for a destroyed
// mount), its palettes and its bank TORPSPR.SHP; the lookout's picture
// OUTSIDE.PCX, its palettes and its bank OUTSPR.SHP. Steel plates, wells,
// brass and cream lettering as on the flag bridge; the live areas the
// stations draw into are left as wells.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/art/art.h"

namespace {

using namespace pal;

// Draws the two stations' panels, builds their shape banks and writes both with the palettes.
// ArtWriteTorpedoAndLookout drives it all: it loads the fonts, paints each picture on a fresh
// canvas, writes the palettes and then the banks, and gives up at the first failure. Shapes are
// numbered by the order in which they are added, so the sequence in TorpedoBank and LookoutBank is
// part of the result. Many wells on the panels have the measurements of a shape in the bank, so
// the two have to change together.
constexpr int32_t kW = 640, kH = 480;
constexpr double kPi = 3.14159265358979;
// The dial's disc behind the arcs: a dark scope green in the torpedo
// station's own palettes (the other pictures' bright lamp green).
constexpr int32_t kScope = 219;

struct Fonts {
  ArtFont medium, small;
};

void Label(Canvas& c, const Fonts& f, int32_t x, int32_t y, const std::string& text) {
  ArtText(c, f.small, x, y, text, 1, kCream + 12, kBlack);
}
void Title(Canvas& c, const Fonts& f, int32_t cx, int32_t y, const std::string& text) {
  ArtTextCentred(c, f.medium, cx, y, text, 1, kBrass + 13, kBlack);
}

// Halves round away from zero, so offsets of 2.5 and -2.5 become 3 and -3 and shapes stay
// symmetrical about their centre.
int32_t Round(double v) { return static_cast<int32_t>(std::lround(v)); }

// A big arrow pointing left (dir -1) or right (+1) centred on (cx, cy).
void Arrow(Canvas& c, int32_t cx, int32_t cy, int32_t size, int32_t dir, int32_t colour) {
  // The tip lies a full size from cx and the back edge half a size the other way. For the left
  // mount panel, cx 40 and size 22 put the tip at 18 and the back edge at 51.
  ArtPolygon(c, {cx + dir * size, cy, cx - dir * size / 2, cy - size, cx - dir * size / 2, cy + size}, colour);
}

// ---------------------------------------------------------------------------
// TORP.PCX and TORPD.PCX

void TorpedoPanel(Canvas& c, const Fonts& f, bool destroyed) {
  // The plate covers the whole canvas, so it has to come before everything else. Both states share
  // the layout below; only the title and the contents of the view well depend on destroyed.
  ArtPlate(c, 0, 0, kW - 1, kH - 1, true);
  Title(c, f, 320, 22, destroyed ? "TORPEDO CONTROL - MOUNT OUT OF ACTION" : "TORPEDO CONTROL");
  // The outside view along the firing bearing, and its zoom.
  ArtWell(c, 160, 47, 479, 146, kNavy + 1);
  // Repaints exactly the well's rectangle, so it must follow the well and come before the text on
  // top of it.
  if (destroyed) {
    ArtGradient(c, 160, 47, 479, 146, kSmoke, kSmokeCount, 0.1, 0.5);
    ArtTextCentred(c, f.medium, 320, 90, "MOUNT DESTROYED", 1, kLampRed + 5, kBlack);
  }
  ArtWell(c, 527, 70, 560, 134, kSteel + 4);
  Label(c, f, 524, 56, "ZOOM");
  // The mount panels that step to the previous and next mount.
  for (int32_t side = 0; side < 2; ++side) {
    const int32_t x0 = side == 0 ? 4 : 563, x1 = side == 0 ? 77 : 635;
    ArtWell(c, x0, 179, x1, 454, kSteel + 8);
    Arrow(c, (x0 + x1) / 2, 316, 22, side == 0 ? -1 : 1, kBrass + 10);
    Label(c, f, x0 + 10, 360, "MOUNT");
    Label(c, f, x0 + 16, 372, side == 0 ? "PREV" : "NEXT");
  }
  // Lead button, target, bearing tape, control switch, reloads.
  ArtWell(c, 151, 201, 211, 218, kSteel + 3);
  Label(c, f, 96, 204, "LEAD");
  ArtWell(c, 129, 223, 232, 234, kPaper + 5);
  Label(c, f, 90, 224, "TGT");
  // 89 by 24 pixels, the size of the tape's face, shape 8.
  ArtWell(c, 276, 194, 364, 217, kNavy + 1);
  Label(c, f, 296, 180, "BEARING");
  Label(c, f, 405, 204, "AUTO");
  Label(c, f, 482, 204, "MAN");
  // 48 by 17 pixels, the size of the lever shapes 9 and 10.
  ArtWell(c, 432, 201, 479, 217, kSteel + 3);
  ArtWell(c, 257, 228, 330, 239, kPaper + 5);
  ArtWell(c, 407, 226, 421, 241, kBlack);
  ArtWell(c, 439, 226, 453, 241, kBlack);
  ArtWell(c, 466, 226, 480, 241, kBlack);
  ArtText(c, f.small, 457, 228, ":", 1, kCream + 12, -1);
  Label(c, f, 364, 229, "RELDS");
  Label(c, f, 486, 229, "NEXT");
  // Tubes: select buttons above, the tube's mouth and loaded lamp below.
  for (int32_t i = 0; i < 6; ++i) {
    // Six columns at x 255, 301 and so on to 485, each 32 wide like the tube shapes. The 79 rows
    // have room for a select shape of 38 rows above a base of 40.
    const int32_t x = 255 + 46 * i;
    ArtWell(c, x, 244, x + 31, 322, kSteel + 6);
  }
  // The bearing dial's bezel ring, behind shape 42.
  ArtDisc(c, 182, 306, 64, 64, kSteel + 4);
  // Firing bearing with its two aim knobs.
  ArtWell(c, 119, 378, 151, 410, kSteel + 4);
  ArtWell(c, 214, 378, 246, 410, kSteel + 4);
  ArtWell(c, 170, 388, 190, 403, kBlack);
  Label(c, f, 160, 372, "FIRING");
  // Torpedo type, speed setting and spread.
  ArtWell(c, 335, 334, 400, 345, kPaper + 5);
  ArtWell(c, 259, 356, 292, 397, kSteel + 4);
  Label(c, f, 260, 340, "SPEED");
  const char* speeds[3] = {"HI", "MED", "LOW"};
  // The labels follow the three pointer heights of AddSelector. Counted from the top of the well
  // at row 356, those pointers are on rows 363, 377 and 391.
  const int32_t speedY[3] = {355, 371, 387};
  for (int32_t s = 0; s < 3; ++s) Label(c, f, 300, speedY[s], speeds[s]);
  ArtWell(c, 383, 359, 397, 374, kBlack);
  Label(c, f, 401, 362, "KT");
  ArtWell(c, 356, 380, 390, 395, kBlack);
  Label(c, f, 393, 383, "HM");
  ArtWell(c, 408, 356, 441, 397, kSteel + 4);
  Label(c, f, 410, 400, "SPREAD");
  // Listed from top to bottom, not by size: row 0 is 3 degrees, row 1 is 6 and row 2 is 1.
  // TorpedoBank adds its spread selectors to match this, so a change of order here needs one
  // there.
  const char* spreads[3] = {"3 DEG", "6 DEG", "1 DEG"};
  for (int32_t s = 0; s < 3; ++s) Label(c, f, 446, 356 + 14 * s, spreads[s]);
  // Fire, damage lamps, target figures.
  ArtWell(c, 493, 339, 527, 373, kSteel + 2);
  Label(c, f, 500, 377, "FIRE");
  Label(c, f, 377, 420, "DMG");
  Label(c, f, 438, 420, "DESTR");
  ArtWell(c, 126, 420, 140, 435, kBlack);
  ArtWell(c, 159, 420, 193, 435, kBlack);
  ArtWell(c, 218, 420, 239, 435, kBlack);
  Label(c, f, 120, 438, "SPD");
  Label(c, f, 160, 438, "RANGE");
  Label(c, f, 216, 438, "CRS");
}

// These two fix the flag so that both states have the plain signature which the table of pictures
// calls through.
void TorpedoLive(Canvas& c, const Fonts& f) { TorpedoPanel(c, f, false); }
void TorpedoDestroyed(Canvas& c, const Fonts& f) { TorpedoPanel(c, f, true); }

// ---------------------------------------------------------------------------
// TORPSPR.SHP

int32_t AddCorner(BankBuilder& bank, int32_t corner) {
  Canvas c(4, 4, kKey);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      // Corners 0 to 3 are top left, top right, bottom left and bottom right; dx and dy count
      // outward toward the chosen corner. Only pixels with dx or dy equal to 3 reach 9, since 2, 2
      // gives 8, so the shape is an L of seven pixels and the rest stays kKey.
      const int32_t dx = corner % 2 == 0 ? 3 - x : x, dy = corner < 2 ? 3 - y : y;
      if (dx * dx + dy * dy >= 9) GfxSetPixel(&c.view, x, y, kSteel + 12);
    }
  return bank.Add(c, 0, 0);
}

// Zoom knob: a slot with the knob at one of four heights.
int32_t AddZoomKnob(BankBuilder& bank, int32_t zoom) {
  Canvas c(12, 42, kSteel + 4);
  ArtRect(c, 5, 2, 6, 39, kBlack);
  // Zoom 0 is lowest: the knob's top is at 32, 22, 12 or 2. Being eight rows tall, it ends flush
  // with the slot's rows 2 to 39 at both extremes.
  const int32_t y = 32 - zoom * 10;
  ArtRect(c, 1, y, 10, y + 7, kBrass + 10);
  ArtLine(c, 1, y, 10, y, kBrass + 14);
  return bank.Add(c, 0, 0);
}

int32_t AddFilled(BankBuilder& bank, int32_t w, int32_t h, int32_t colour) {
  Canvas c(w, h, colour);
  return bank.Add(c, 0, 0);
}

// The control lever between AUTO (left) and MAN (right).
int32_t AddLever(BankBuilder& bank, bool automatic) {
  Canvas c(48, 17, kSteel + 3);
  ArtRect(c, 4, 7, 43, 9, kBlack);
  // The grip is 14 wide, so 4 and 30 set it flush with either end of the slot, which spans columns
  // 4 to 43.
  const int32_t x = automatic ? 4 : 30;
  ArtRect(c, x, 2, x + 13, 14, kBrass + 9);
  ArtRect(c, x + 2, 4, x + 11, 12, automatic ? kLampGreen + 4 : kLampRed + 5);
  return bank.Add(c, 0, 0);
}

int32_t AddAimKnob(BankBuilder& bank, int32_t look) {
  Canvas c(31, 31, kKey);
  ArtDisc(c, 15, 15, 15, 15, kSteel + 8);
  ArtDisc(c, 15, 15, 12, 12, kSteel + 18);
  // The spokes are 120 degrees apart, so a quarter turn between the two looks gives a visibly
  // different picture; starting angles 120 degrees apart would give the same one.
  const double a = (look == 0 ? 30.0 : 120.0) * kPi / 180.0;
  for (int32_t k = 0; k < 3; ++k) {
    const double b = a + k * 2.0 * kPi / 3.0;
    ArtLine(c, 15, 15, 15 + Round(std::sin(b) * 11), 15 - Round(std::cos(b) * 11), kSteel + 4);
  }
  ArtDisc(c, 15, 15, 3, 3, kBrass + 12);
  return bank.Add(c, 0, 0);
}

// The tube's select (top) and deselect (bottom) buttons.
int32_t AddTubeSelect(BankBuilder& bank, const Fonts& f, bool selected) {
  Canvas c(32, 38, kSteel + 6);
  // Just one of the two buttons has the higher, lit shade: ON when the tube is selected, OFF when
  // it is not.
  ArtWell(c, 7, 1, 24, 18, selected ? kLampGreen + 4 : kLampGreen);
  ArtWell(c, 7, 20, 24, 37, selected ? kLampRed : kLampRed + 3);
  ArtTextCentred(c, f.small, 16, 5, "ON", 1, kCream + 14, -1);
  ArtTextCentred(c, f.small, 16, 24, "OFF", 1, kCream + 14, -1);
  return bank.Add(c, 0, 0);
}

// The tube's mouth with its number; the loaded lamp sits on its top strip.
int32_t AddTubeBase(BankBuilder& bank, const Fonts& f, int32_t tube) {
  Canvas c(32, 40, kSteel + 6);
  // The disc begins at row 15, which leaves the top 12 rows free for the lamp shape of the same
  // width.
  ArtDisc(c, 15, 26, 11, 11, kSteel + 2);
  ArtDisc(c, 15, 26, 8, 8, kBlack);
  // tube counts from 0 and shows as 1 and up. The single character works only for tubes 0 to 8.
  ArtTextCentred(c, f.small, 16, 21, std::string(1, static_cast<char>('1' + tube)), 1, kBrass + 12, -1);
  return bank.Add(c, 0, 0);
}

int32_t AddLoadedLamp(BankBuilder& bank, bool loaded) {
  // Has the same background shade as AddTubeBase, so the strip blends into the tube's mouth when
  // laid over it.
  Canvas c(32, 12, kSteel + 6);
  ArtWell(c, 6, 2, 25, 9, loaded ? kLampGreen + 4 : kSteel + 2);
  return bank.Add(c, 0, 0);
}

// A selector window with a pointer at one of three rows.
int32_t AddSelector(BankBuilder& bank, int32_t row, int32_t w) {
  Canvas c(w, 42, kSteel + 4);
  ArtRect(c, 2, 2, w - 3, 39, kNavy + 1);
  // Rows 0, 1 and 2 put the pointer at 7, 21 and 35. Its tip is at the right, toward the labels on
  // the panel.
  const int32_t y = 7 + row * 14;
  ArtPolygon(c, {w - 4, y, 6, y - 5, 6, y + 5}, kBrass + 12);
  return bank.Add(c, 0, 0);
}

int32_t AddCover(BankBuilder& bank) {
  Canvas c(30, 12, kSteel + 4);
  // Strokes start left of the picture and the last ones run past its right side, so the diagonal
  // hatch leaves no bare corner.
  for (int32_t x = -12; x < 30; x += 4) ArtLine(c, x, 11, x + 11, 0, kSteel + 10);
  return bank.Add(c, 0, 0);
}

// Colour 0 outside the disc (the screen shows through), the arcs' fill
// inside it, a rim on its edge.
int32_t AddArcDisc(BankBuilder& bank) {
  constexpr int32_t kSize = 97, m = kSize / 2, r = 44;
  Canvas c(kSize, kSize, kKey);
  for (int32_t y = 0; y < kSize; ++y)
    for (int32_t x = 0; x < kSize; ++x) {
      const int32_t d2 = (x - m) * (x - m) + (y - m) * (y - m);
      // Compares squared distances, so no root is needed. The outer test must come first, because
      // pixels beyond the disc would pass the rim test as well. Along the middle row, 45 pixels
      // out is black (2025 > 1936), 44 is rim and 43 stays kKey.
      if (d2 > r * r) GfxSetPixel(&c.view, x, y, kBlack);
      else if (d2 > (r - 1) * (r - 1)) GfxSetPixel(&c.view, x, y, kSteel + 14);
    }
  return bank.Add(c, 0, 0);
}

// Below the pointer: the dial's face; above it: the degree marks.
int32_t AddDialFace(BankBuilder& bank, bool marks) {
  constexpr int32_t kSize = 125, m = kSize / 2;
  Canvas c(kSize, kSize, kKey);
  if (!marks) {
    ArtDisc(c, m, m, 62, 62, kSteel + 6);
    ArtDisc(c, m, m, 60, 60, kNavy + 2);
    // Passes the centre, 62, 62, where the flat panel pieces pass 0, 0. The marks and the ship
    // pass their own centres too, which lets the layers share one point.
    return bank.Add(c, m, m);
  }
  for (int32_t deg = 0; deg < 360; deg += 10) {
    const double a = deg * kPi / 180.0;
    // Marks end at radius 60 and are 8, 5 or 2 long. Multiples of 90 are tested first, since they
    // are multiples of 30 as well.
    const int32_t inner = deg % 90 == 0 ? 52 : (deg % 30 == 0 ? 55 : 58);
    ArtLine(c, m + Round(std::sin(a) * inner), m - Round(std::cos(a) * inner), m + Round(std::sin(a) * 60),
            m - Round(std::cos(a) * 60), deg == 0 ? kLampRed + 5 : kCream + 12);
  }
  return bank.Add(c, m, m);
}

// The own ship in plan, bow towards the heading of frame k (22.5 degrees each).
int32_t AddDialShip(BankBuilder& bank, int32_t frame) {
  constexpr int32_t kSize = 33, m = kSize / 2;
  Canvas c(kSize, kSize, kKey);
  const double a = frame * 22.5 * kPi / 180.0;
  // (sx, sy) is the unit vector toward the bow and (px, py) the one to starboard, with y growing
  // downward. Frame 0 points up; frame 4, at 90 degrees, gives (1, 0) and (0, 1), so the bow is to
  // the right and starboard below.
  const double sx = std::sin(a), sy = -std::cos(a), px = std::cos(a), py = std::sin(a);
  auto at = [&](double along, double across, int32_t* x, int32_t* y) {
    *x = m + Round(sx * along + px * across);
    *y = m + Round(sy * along + py * across);
  };
  int32_t x[5], y[5];
  // The corners go round the hull in order: bow, starboard shoulder, starboard quarter, port
  // quarter, port shoulder. Any other order would make the outline cross itself. The longest
  // reach, 14, stays inside the 16 pixels from centre to edge at every heading.
  at(14, 0, &x[0], &y[0]);
  at(4, 4, &x[1], &y[1]);
  at(-12, 3, &x[2], &y[2]);
  at(-12, -3, &x[3], &y[3]);
  at(4, -4, &x[4], &y[4]);
  ArtPolygon(c, {x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]}, kCream + 13);
  return bank.Add(c, m, m);
}

int32_t AddPushButton(BankBuilder& bank, const Fonts& f, int32_t w, int32_t h, const std::string& text, bool held,
                      int32_t face) {
  Canvas c(w, h, kSteel + 2);
  // A held button loses its light edges, gets a wider dark border at the top and left, and has its
  // text moved one pixel right and down, so it looks pressed in.
  const int32_t inset = held ? 2 : 1;
  ArtRect(c, inset, inset, w - 2, h - 2, face);
  if (!held) {
    ArtLine(c, 1, 1, w - 2, 1, face + 3);
    ArtLine(c, 1, 1, 1, h - 2, face + 3);
  }
  ArtTextCentred(c, f.small, w / 2 + (held ? 1 : 0), (h - 10) / 2 + (held ? 1 : 0), text, 1, kCream + 15, kBlack);
  return bank.Add(c, 0, 0);
}

int32_t AddDamageLamp(BankBuilder& bank, bool lit) {
  Canvas c(16, 16, kKey);
  ArtDisc(c, 7, 7, 7, 7, kSteel + 2);
  ArtDisc(c, 7, 7, 5, 5, lit ? kLampRed + 5 : kLampRed);
  return bank.Add(c, 0, 0);
}

std::vector<uint8_t> TorpedoBank(const Fonts& f) {
  // Each trailing number is the shape's index, given by position alone. Adding or removing a shape
  // in the middle shifts all the later ones.
  BankBuilder bank;
  for (int32_t k = 0; k < 4; ++k) AddCorner(bank, k);                  // 0..3
  for (int32_t z = 0; z < 4; ++z) AddZoomKnob(bank, z);                // 4..7
  AddFilled(bank, 89, 24, kPaper + 6);                                  // 8: the tape's face
  AddLever(bank, true);                                                 // 9
  AddLever(bank, false);                                                // 10
  AddAimKnob(bank, 0);                                                  // 11
  AddAimKnob(bank, 1);                                                  // 12
  // Tube i takes three indices from 13 + 3 * i: deselected, selected, mouth. The third tube, i =
  // 2, has 19, 20 and 21.
  for (int32_t i = 0; i < 6; ++i) {                                     // 13..30
    AddTubeSelect(bank, f, false);
    AddTubeSelect(bank, f, true);
    AddTubeBase(bank, f, i);
  }
  AddLoadedLamp(bank, true);                                            // 31
  AddLoadedLamp(bank, false);                                           // 32
  // The rows are out of order because the shapes run 3, 1, 6 degrees while the panel lists 3, 6,
  // 1.
  for (int32_t row : {0, 2, 1}) AddSelector(bank, row, 34);            // 33..35: 3, 1 and 6 degrees
  for (int32_t s = 0; s < 3; ++s) AddSelector(bank, s, 34);             // 36..38
  AddCover(bank);                                                       // 39
  AddCover(bank);                                                       // 40
  AddArcDisc(bank);                                                     // 41
  AddDialFace(bank, false);                                             // 42
  AddDialFace(bank, true);                                              // 43
  for (int32_t k = 0; k < 16; ++k) AddDialShip(bank, k);               // 44..59
  AddPushButton(bank, f, 33, 33, "FIRE", false, kLampRed + 2);          // 60
  AddPushButton(bank, f, 33, 33, "FIRE", true, kLampRed + 1);           // 61
  AddPushButton(bank, f, 59, 16, "LEAD", false, kSteel + 12);           // 62
  AddPushButton(bank, f, 59, 16, "LEAD", true, kSteel + 10);            // 63
  AddDamageLamp(bank, true);                                            // 64
  AddDamageLamp(bank, false);                                           // 65
  // A wrong total yields an empty bank, which the caller treats as failure. The count does not
  // notice two shapes that have changed places.
  return bank.Count() == 66 ? bank.Build() : std::vector<uint8_t>{};
}

// ---------------------------------------------------------------------------
// OUTSIDE.PCX and OUTSPR.SHP

void Lookout(Canvas& c, const Fonts& f) {
  // The plate starts at row 200; the rows above keep the canvas's black.
  ArtPlate(c, 0, 200, kW - 1, kH - 1, true);
  // 183 by 26 pixels, the size of the tape's face, shape 4 of this bank.
  ArtWell(c, 228, 212, 410, 237, kNavy + 1);
  Title(c, f, 320, 246, "LOOKOUT");
  ArtWell(c, 8, 287, 32, 329, kSteel + 4);
  ArtWell(c, 608, 287, 632, 329, kSteel + 4);
  Arrow(c, 20, 308, 9, -1, kBrass + 10);
  Arrow(c, 620, 308, 9, 1, kBrass + 10);
  Label(c, f, 38, 303, "TURN");
  Label(c, f, 580, 303, "TURN");
  ArtWell(c, 545, 293, 567, 340, kSteel + 4);
  ArtWell(c, 535, 322, 543, 337, kBlack);
  Label(c, f, 540, 278, "ZOOM");
}

// The zoom indicator: the lit lamp of the level among four.
int32_t AddZoomIndicator(BankBuilder& bank, int32_t zoom) {
  Canvas c(15, 40, kSteel + 4);
  for (int32_t k = 0; k < 4; ++k) {
    // Level 0 is the bottom lamp at row 31 and level 3 the top one at row 1, the same direction as
    // the torpedo station's zoom knob.
    const int32_t y = 31 - k * 10;
    ArtWell(c, 3, y, 11, y + 6, k == zoom ? kLampGreen + 5 : kLampGreen);
  }
  return bank.Add(c, 0, 0);
}

int32_t AddControlBar(BankBuilder& bank, const Fonts& f) {
  Canvas c(kW, 41, kKey);
  ArtPlate(c, 0, 0, kW - 1, 40, true);
  ArtText(c, f.small, 12, 6, ",  .  TURN 1     <  >  TURN 10     /  ?  ZOOM", 1, kCream + 12, kBlack);
  return bank.Add(c, 0, 0);
}

std::vector<uint8_t> LookoutBank(const Fonts& f) {
  BankBuilder bank;
  for (int32_t z = 0; z < 4; ++z) AddZoomIndicator(bank, z);  // 0..3
  AddFilled(bank, 183, 26, kPaper + 6);                       // 4: the tape's face
  AddControlBar(bank, f);                                     // 5
  return bank.Count() == 6 ? bank.Build() : std::vector<uint8_t>{};
}

// A palette file: the 768 bytes of 8-bit entries a picture ends with.
bool WritePalette(const std::string& path, const std::vector<uint8_t>& palette) {
  std::vector<uint8_t> bytes;
  // Widens a six-bit level to eight bits by repeating its top two bits at the bottom, so that 0
  // stays 0 and 63 becomes 255; a plain shift would stop at 252. 14 becomes 56. Levels above 63
  // would lose their high bits in the cast.
  for (uint8_t v : palette) bytes.push_back(static_cast<uint8_t>(v << 2 | v >> 4));
  return ArtWriteFile(path, bytes);
}

}  // namespace

bool ArtWriteTorpedoAndLookout(const std::string& gameDir, const std::string& fontDir) {
  Fonts f;
  // Both fonts are loaded before anything is written, so a missing font leaves the output files as
  // they were.
  if (!ArtLoadFont(fontDir + "/7x13B.bdf", &f.medium) || !ArtLoadFont(fontDir + "/6x10.bdf", &f.small)) {
    std::fprintf(stderr, "art: cannot read the fonts in %s\n", fontDir.c_str());
    return false;
  }
  const std::vector<uint8_t> lookout = ArtPalette();
  // A copy, so the scope colour changes for the torpedo station alone. A palette has three bytes a
  // colour, red, green, blue.
  std::vector<uint8_t> torpedo = lookout;
  torpedo[kScope * 3 + 0] = 3;
  torpedo[kScope * 3 + 1] = 14;
  torpedo[kScope * 3 + 2] = 9;
  const struct {
    const char* file;
    void (*draw)(Canvas&, const Fonts&);
    // A reference to one of the two local palettes above, which outlive the table.
    const std::vector<uint8_t>& palette;
  } pictures[] = {{"TORP.PCX", TorpedoLive, torpedo}, {"TORPD.PCX", TorpedoDestroyed, torpedo},
                  {"OUTSIDE.PCX", Lookout, lookout}};
  for (const auto& p : pictures) {
    Canvas canvas(kW, kH, kBlack);
    p.draw(canvas, f);
    if (!ArtWritePcx(gameDir + "/ART/" + p.file, canvas, p.palette)) return false;
  }
  for (const char* name : {"TORP0.PAL", "TORP1.PAL"})
    if (!WritePalette(gameDir + "/ART/" + name, torpedo)) return false;
  for (const char* name : {"OUT0.PAL", "OUT1.PAL"})
    if (!WritePalette(gameDir + "/ART/" + name, lookout)) return false;
  const std::vector<uint8_t> torp = TorpedoBank(f), out = LookoutBank(f);
  // Both banks are checked before either is written, so a miscounted one keeps both files from
  // being replaced. The pictures and palettes have already been written by then.
  return !torp.empty() && !out.empty() && ArtWriteFile(gameDir + "/DATA/TORPSPR.SHP", torp) &&
         ArtWriteFile(gameDir + "/DATA/OUTSPR.SHP", out);
}
