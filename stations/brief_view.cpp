// The briefings' sky strip and its turning picture, the buttons and the
// pass that redraws what its dirty flags name.
#include <cstdio>

#include "core/world/db.h"
#include "platform/host/host.h"
#include "platform/mem.h"
#include "platform/kit.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"
#include "stations/brief_page.h"

// The order must match the BRIEFBTN_ values: DrawButtons uses one number for the area here, the
// button's state and its pair of shapes. The first four figures of an entry are its left, top,
// right and bottom; the left and top also place the shape.
const HotArea gBriefButtonAreas[kBriefButtonCount] = {
    {2, 463, 60, 478, HOT_ENABLED, nullptr, BRIEFBTN_NEXT, 0, 0, nullptr},
    {65, 463, 123, 478, HOT_ENABLED, nullptr, BRIEFBTN_PREVIOUS, 0, 0, nullptr},
    {128, 463, 186, 478, HOT_ENABLED, nullptr, BRIEFBTN_LIST, 0, 0, nullptr},
    {281, 463, 297, 478, HOT_ENABLED, nullptr, BRIEFBTN_TURN_LEFT, 0, 0, nullptr},
    {302, 463, 318, 478, HOT_ENABLED, nullptr, BRIEFBTN_TURN_RIGHT, 0, 0, nullptr},
    {323, 463, 339, 478, HOT_ENABLED, nullptr, BRIEFBTN_ZOOM_IN, 0, 0, nullptr},
    {344, 463, 360, 478, HOT_ENABLED, nullptr, BRIEFBTN_ZOOM_OUT, 0, 0, nullptr},
    {547, 463, 637, 478, HOT_ENABLED, nullptr, BRIEFBTN_BACKGROUND, 0, 0, nullptr},
};

namespace {

constexpr int32_t kSkyPaletteFirst = 16, kSkyPaletteLast = 63;
// The ship stands with its lower edge on this row at every zoom, inside the 100 rows of the sky.
constexpr int32_t kShipBaseRow = 85;
constexpr int32_t kAircraftX = 320, kAircraftY = 50;
constexpr int32_t kPressedHoldCs = 16;

// GfxShapeSize packs both measures into one number, width in the upper 16 bits and height in the
// lower: 0x00400020 is 64 wide and 32 high.
int32_t ShapeW(const ShapeBank* bank, int32_t shape) { return GfxShapeSize(bank, shape) >> 16; }
int32_t ShapeH(const ShapeBank* bank, int32_t shape) { return GfxShapeSize(bank, shape) & 0xFFFF; }

// A scaled shape through a work block of its unscaled size, taken and given
// back around the draw. A shape the bank does not hold draws nothing.
void DrawScaled(const View* view, const ShapeBank* bank, int32_t shape, int32_t x, int32_t y, int32_t angle,
                int32_t xScale, int32_t yScale) {
  if (bank == nullptr || shape < 0 || shape >= GfxBankCount(bank)) return;
  const int32_t bytes = ShapeW(bank, shape) * ShapeH(bank, shape);
  // A shape without area or a zero scale would leave nothing to draw, so it stops before the work
  // block is taken.
  if (bytes <= 0 || xScale == 0 || yScale == 0) return;
  auto* work = static_cast<uint8_t*>(MemAlloc(bytes));
  GfxDrawShapeXform(view, bank, shape, x, y, work, angle, xScale, yScale, 0);
  MemFree(work);
}

// The sky picture decoded into rows 0..99 of the back buffer.
void DrawSky(const BriefScreen& screen) {
  // The view ends at row 99, which keeps the picture off the data page below. With skyBytes 0 the
  // old rows are left as they are.
  const View strip = {&gBackBuffer, 0, 0, gBackBuffer.widthMinus1, kBriefSkyRows - 1};
  if (screen.state->skyBytes > 0) GfxDecodePcx(&strip, screen.skyBuffer, screen.state->skyBytes);
}

// Holds a pressed button on the screen for a moment of the host's clock.
void HoldPressed() {
  if (gHost == nullptr) return;
  const uint32_t start = gHost->timeOfDayCs();
  for (;;) {
    // The clock starts again at midnight. Adding a day before subtracting keeps the unsigned
    // difference from wrapping: from 10 hundredths before midnight to 6 after it gives 16. The
    // caller is held up for the whole wait.
    const uint32_t elapsed = (gHost->timeOfDayCs() + HOST_CS_PER_DAY - start) % HOST_CS_PER_DAY;
    if (elapsed >= static_cast<uint32_t>(kPressedHoldCs)) return;
    gHost->poll();
    HostIdle();
  }
}

void DrawButtons(const BriefScreen& screen) {
  BriefingState* s = screen.state;
  for (int32_t b = 0; b < kBriefButtonCount; ++b) {
    // Only a change since the last drawing is acted on. A shown value of -1 equals neither up nor
    // pressed, so after BriefForgetShownButtons each button is drawn again.
    if (s->buttonState[b] == s->buttonShown[b]) continue;
    const HotArea& area = gBriefButtonAreas[b];
    const bool pressed = s->buttonState[b] != 0;
    // Button 3 uses shape 6 when pressed and 7 when up. Without a bank the state is still recorded
    // as shown below, so the button is not tried again on the next pass.
    if (screen.buttons != nullptr)
      UiDrawShape(&gScreenView, area.x0, area.y0, screen.buttons, 2 * b + (pressed ? 0 : 1), s->show ? 1 : 0);
    if (pressed && s->show) HoldPressed();
    s->buttonShown[b] = s->buttonState[b];
  }
}

}  // namespace

int32_t BriefShipFrame(int32_t viewAngle, bool* mirrored) {
  // Seven frames serve twelve angles: 0 to 6 are used as they are, and 7 to 11 reuse 5 down to 1
  // mirrored. The entry angle 9 is therefore frame 3 mirrored; an angle out of range counts as 0.
  static constexpr int8_t kFrame[kBriefViewAngles] = {0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
  const int32_t a = viewAngle >= 0 && viewAngle < kBriefViewAngles ? viewAngle : 0;
  *mirrored = a > 6;
  return kFrame[a];
}

int32_t BriefAircraftFrame(int32_t octant, bool* mirrored) {
  // Five frames serve eight octants, and here the mirrored ones are 1 to 3, not the later half as
  // with ships. Octant 2 is frame 2 mirrored, octant 6 the same frame unmirrored.
  static constexpr int8_t kFrame[kBriefOctants] = {0, 1, 2, 3, 4, 3, 2, 1};
  static constexpr bool kMirrored[kBriefOctants] = {false, true, true, true, false, false, false, false};
  const int32_t o = octant >= 0 && octant < kBriefOctants ? octant : 0;
  *mirrored = kMirrored[o];
  return kFrame[o];
}

void BriefInvalidateAll(BriefingState* state) {
  // The shown values and dirty flags are left alone, so the next pass redraws just the buttons
  // last shown pressed.
  for (int32_t& b : state->buttonState) b = 0;
}

void BriefForgetShownButtons(BriefingState* state) {
  for (int32_t& b : state->buttonShown) b = -1;
}

void BriefRegisterButtons() {
  // The table is emptied first so that areas of an earlier screen do not stay active beside these.
  DlgAreaClear();
  for (const HotArea& area : gBriefButtonAreas) DlgAreaAdd(&area);
}

void BriefLoadBackground(const BriefScreen& screen) {
  BriefingState* s = screen.state;
  char path[] = ".\\ART\\SKY-1.PCX";
  const int32_t sky = s->background >= 0 && s->background < kBriefSkies ? s->background : 0;
  // Character 10 is the digit in the file name; background 3 reads SKY-4.PCX.
  path[10] = static_cast<char>('1' + sky);
  // Cleared before any test, so each early return leaves no sky; the size is set only once the
  // file has been read.
  s->skyBytes = 0;
  const int32_t size = KitFileSize(path);
  if (screen.skyBuffer == nullptr || size <= 0 || size > screen.skyCapacity) return;
  if (KitReadFile(path, screen.skyBuffer, screen.skyCapacity) == nullptr) return;
  s->skyBytes = size;
  uint8_t palette[768];
  // The copy starts from the working palette and only colours 16 to 63 are taken back, so the
  // picture cannot change the colours of the page and buttons.
  for (int32_t i = 0; i < 768; ++i) palette[i] = gPalette[i];
  GfxPcxPalette(screen.skyBuffer, size, palette);
  for (int32_t i = kSkyPaletteFirst; i <= kSkyPaletteLast; ++i) {
    for (int32_t k = 0; k < 3; ++k) gPalette[3 * i + k] = palette[3 * i + k];
    if (s->show && gVidTable.setColour != nullptr) gVidTable.setColour(i, gPalette + 3 * i);
  }
}

void BriefDrawShipSilhouette(const ShapeBank* bank, int32_t shipClass, int32_t viewAngle, int32_t zoom) {
  if (bank == nullptr || shipClass < 0 || shipClass >= gShipClassCount || shipClass >= kMaxShipClasses) return;
  const ShipClassIndexEntry& entry = gShipClassIndex[shipClass];
  bool mirrored = false;
  // Each model has seven frames in a row: model 4 at frame 3 is shape 31.
  const int32_t shape = 7 * int32_t{entry.modelNo} + BriefShipFrame(viewAngle, &mirrored);
  if (shape >= GfxBankCount(bank)) return;
  const int64_t s = entry.modelScale;
  // Model scale and zoom are both percentages and 65536 is full size, so 50 at zoom 200 gives
  // 65536. The 64-bit product is needed: 120 x 300 x 65536 is already beyond 32 bits.
  const int32_t scale = static_cast<int32_t>(s * zoom * 65536 / 100 / 100);
  int32_t width = static_cast<int32_t>(s * ShapeW(bank, shape) * zoom / 10000);
  const int32_t height = static_cast<int32_t>(s * ShapeH(bank, shape) * zoom / 10000);
  // A mirrored shape is drawn leftward from its x. With width 80 the start moves from 280 to 360,
  // so the ship stays centred on 320.
  if (mirrored) width = -width;
  DrawScaled(&gScreenView, bank, shape, 320 - width / 2, kShipBaseRow - height, 0, mirrored ? -scale : scale, scale);
}

void BriefDrawAircraftPicture(const ShapeBank* bank, int32_t row, int32_t octant, int32_t zoom) {
  int32_t nation = 0, index = 0;
  if (bank == nullptr || !BriefAircraftOfRow(row, &nation, &index) || DbAircraftType(nation, index) == nullptr)
    return;
  bool mirrored = false;
  // Five frames per model. The aircraft is placed at a fixed point whatever its size, and the
  // octant is also passed on as the drawing angle.
  const int32_t shape = 5 * BriefAircraftModel(row) + BriefAircraftFrame(octant, &mirrored);
  const int32_t scale = zoom * 65536 / 100;
  const View strip = {&gBackBuffer, 0, 0, gBackBuffer.widthMinus1, kBriefSkyRows - 1};
  DrawScaled(&strip, bank, shape, kAircraftX, kAircraftY, octant, mirrored ? -scale : scale, scale);
}

void BriefUpdate(const BriefScreen& screen) {
  BriefingState* s = screen.state;
  bool pageDrawn = false;
  gCurView = &gScreenView;
  // The order of the three blocks carries the cascade: each sets the flag tested by the next, so a
  // new page brings a new sky and picture in the same pass. Out of order, the later parts would
  // wait for another pass.
  if (s->pageDirty) {
    if (screen.drawPage != nullptr) screen.drawPage();
    pageDrawn = true;
    s->skyDirty = true;
  }
  if (s->skyDirty) {
    BriefLoadBackground(screen);
    s->skyDirty = false;
    s->silhouetteDirty = true;
  }
  if (s->silhouetteDirty) {
    DrawSky(screen);
    if (screen.kind == BRIEF_SHIPS)
      BriefDrawShipSilhouette(screen.models, s->shipClass, s->viewAngle, s->zoom);
    else
      BriefDrawAircraftPicture(screen.models, s->aircraftRow, s->aircraftOctant, s->zoom);
    if (s->show) {
      // The whole buffer goes to the screen after a new page; otherwise rows 0 to 99 are enough.
      const int32_t lastRow = pageDrawn ? gBackBuffer.heightMinus1 : kBriefSkyRows - 1;
      UiUpdateRect(&gScreenView, 0, 0, gBackBuffer.widthMinus1, lastRow);
    }
    s->pageDirty = false;
    s->silhouetteDirty = false;
  }
  DrawButtons(screen);
}

void BriefShowFaded() {
  // Fading out first hides the change of picture; the buffer is copied while the screen is dark.
  GfxFadeOut(0, 8);
  UiShowBitmap(&gBackBuffer, 0, 0);
  GfxFadeIn(0, 8);
}
