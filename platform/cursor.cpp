// The software cursor: its image, show/hide level, tracking and the update
// bracket that keeps it off every screen write. All screen access goes
// through video driver slots 6 (put) and 7 (read).

#include "platform/cursor.h"

#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"

namespace {

// Keeps the cursor image over the screen without spoiling what others draw. Draw saves the block
// under the cursor and puts a merged copy; Erase puts the block back. The image is on the screen
// only while level and heldOff are both 0, and Move, Hide and Show alone decide from these two
// when to draw or erase. A writer sets its rectangle, begins the bracket, writes and ends the
// bracket. All state is in gMouse.cursor, and the Inp functions that can draw or erase set
// gMouse.busy meanwhile.
CursorState& C() { return gMouse.cursor; }

int32_t ScreenWidth() { return gMouse.screen != nullptr ? gMouse.screen->width : GFX_SCREEN_WIDTH; }
int32_t ScreenHeight() { return gMouse.screen != nullptr ? gMouse.screen->height : GFX_SCREEN_HEIGHT; }

// Needs shape, colour and key set first. Uncovered pixels take key, which Draw reads as
// see-through.
void BuildImage() {
  CursorState& c = C();
  const CursorShape& s = gCursorShapes[c.shape];
  for (int32_t r = 0; r < CURSOR_SIZE; ++r) {
    for (int32_t col = 0; col < CURSOR_SIZE; ++col) {
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> col);
      uint8_t v = c.key;
      if ((s.cover[r] & bit) != 0) v = (s.image[r] & bit) != 0 ? c.colour : 0;
      c.image[r * CURSOR_SIZE + col] = v;
    }
  }
}

// The update rectangle widened by the cursor's extent: one pixel more on
// the left and top than the image needs.
void ComputeTestRect() {
  CursorState& c = C();
  // With hotX 3 and an update from 100 to 200, pointer positions 87 to 203 count as overlapping:
  // at 203 the image starts at 200, at 88 it ends at 100. Has to run again after a change of the
  // rectangle or the hot spot.
  int32_t tx0 = c.update[0] + c.hotX - CURSOR_SIZE;
  int32_t ty0 = c.update[1] + c.hotY - CURSOR_SIZE;
  int32_t tx1 = c.update[2] + c.hotX;
  int32_t ty1 = c.update[3] + c.hotY;
  if (tx0 < 0) tx0 = 0;
  if (ty0 < 0) ty0 = 0;
  if (tx1 > ScreenWidth() - 1) tx1 = ScreenWidth() - 1;
  if (ty1 > ScreenHeight() - 1) ty1 = ScreenHeight() - 1;
  c.test[0] = static_cast<int16_t>(tx0);
  c.test[1] = static_cast<int16_t>(ty0);
  c.test[2] = static_cast<int16_t>(tx1);
  c.test[3] = static_cast<int16_t>(ty1);
}

int16_t Overlaps() {
  const CursorState& c = C();
  const int32_t px = gMouse.x, py = gMouse.y;
  const bool in = c.updateActive != 0 && px >= c.test[0] && px <= c.test[2] && py >= c.test[1] && py <= c.test[3];
  return in ? 1 : 0;
}

void Draw() {
  CursorState& c = C();
  int32_t x0 = gMouse.x - c.hotX, y0 = gMouse.y - c.hotY;
  int32_t skipX = 0, skipY = 0;
  int32_t w = CURSOR_SIZE, h = CURSOR_SIZE;
  if (x0 < 0) {
    // Clipped at the left edge, the image starts further in: pointer 2 with hotX 5 gives x0 -3, so
    // three columns are skipped and 13 remain.
    skipX = -x0;
    w += x0;
    x0 = 0;
  }
  if (y0 < 0) {
    skipY = -y0;
    h += y0;
    y0 = 0;
  }
  if (x0 + w > ScreenWidth()) w = ScreenWidth() - x0;
  if (y0 + h > ScreenHeight()) h = ScreenHeight() - y0;
  if (w <= 0 || h <= 0 || !VidDisplayUp()) {
    // Marks that there is nothing to put back, so the next Erase does nothing.
    c.savedX = c.savedY = -1;
    return;
  }
  c.savedX = x0;
  c.savedY = y0;
  c.savedWidth = w;
  c.savedHeight = h;
  c.saveBitmap = Bitmap{c.savePixels, w - 1, h - 1, 0, 0};
  c.compositeBitmap = Bitmap{c.compositePixels, w - 1, h - 1, 0, 0};
  gVidTable.getScreen(&c.saveBitmap, x0, y0, x0 + w - 1, y0 + h - 1);
  for (int32_t r = 0; r < h; ++r) {
    for (int32_t col = 0; col < w; ++col) {
      const uint8_t v = c.image[(r + skipY) * CURSOR_SIZE + col + skipX];
      // The clipped blocks are packed w pixels to a row, while the image keeps its full 16.
      const int32_t i = r * w + col;
      c.compositePixels[i] = v == c.key ? c.savePixels[i] : v;
    }
  }
  gVidTable.putBitmap(&c.compositeBitmap, x0, y0, x0 + w - 1, y0 + h - 1);
}

// The saved place stays: the level and held-off mark decide when an erase
// is due, so an erase never follows another without a draw between.
void Erase() {
  CursorState& c = C();
  if (c.savedX == -1 || !VidDisplayUp()) return;
  gVidTable.putBitmap(&c.saveBitmap, c.savedX, c.savedY, c.savedX + c.savedWidth - 1,
                      c.savedY + c.savedHeight - 1);
}

// After the position (or the overlap) changed, with o the overlap there.
void Move(int16_t o) {
  CursorState& c = C();
  // While hidden, only the mark is kept up to date; drawing is left to Show.
  if (c.level != 0) {
    c.heldOff = o;
    return;
  }
  const int16_t was = c.heldOff;
  c.heldOff = o;
  // Erase has to come first: it needs the saved block of the old place, which Draw replaces.
  if (was == 0) Erase();
  if (o == 0) Draw();
}

void Hide() {
  CursorState& c = C();
  const int16_t was = c.level;
  c.level = static_cast<int16_t>(was - 1);
  // Hides nest: only the first one erases, and two hides need two shows.
  if (was == 0 && c.heldOff == 0) Erase();
}

void Show() {
  CursorState& c = C();
  // A show too many is ignored, so level never rises above 0.
  if (c.level == 0) return;
  const int16_t o = Overlaps();
  const int16_t level = static_cast<int16_t>(c.level + 1);
  if (level == 0 && o == 0 && c.heldOff == 0) Draw();
  c.heldOff = o;
  c.level = level;
}

// The host takes a screenshot between a hide and a show.
void ScreenshotHook(void*, int32_t visible) { InpShowCursor(visible != 0 ? -1 : 0); }

}  // namespace

void CursorReset() {
  CursorState& c = C();
  c.shape = CURSOR_ARROW;
  c.colour = 15;
  c.key = 255;
  c.hotX = gCursorShapes[c.shape].hotX;
  c.hotY = gCursorShapes[c.shape].hotY;
  BuildImage();
  c.level = -1;
  c.tracking = 0;
  c.savedX = c.savedY = -1;
  c.savedWidth = c.savedHeight = 0;
  c.update[0] = c.update[1] = c.update[2] = c.update[3] = 0;
  c.updateActive = 0;
  c.heldOff = 0;
  ComputeTestRect();
}

// gMouse.x and gMouse.y must hold the new position already; the place to erase is still in savedX
// and savedY.
void CursorFollowPointer() { Move(Overlaps()); }

void CursorInstallHooks() {
  if (gHost != nullptr) gHost->setCursorHook(ScreenshotHook, nullptr);
  UiSetCursorBracket(InpSetUpdateRect, InpUpdateBracket);
}

int32_t InpShowCursor(int32_t how) {
  gMouse.busy = -1;
  if (how == -1) {
    Show();
  } else {
    Hide();
  }
  gMouse.busy = 0;
  return -1;
}

int32_t InpSetCursor(int32_t shape, int32_t colour) {
  if (shape < 0 || shape >= CURSOR_SHAPES) return 0;
  CursorState& c = C();
  gMouse.busy = -1;
  // Taken off before the image changes and shown after; the pair leaves level as it was, so a
  // hidden cursor stays hidden.
  Hide();
  c.shape = shape;
  c.colour = static_cast<uint8_t>(colour);
  // The colour itself is never see-through.
  c.key = (colour & 0xFF) == 255 ? 254 : 255;
  c.hotX = gCursorShapes[shape].hotX;
  c.hotY = gCursorShapes[shape].hotY;
  BuildImage();
  ComputeTestRect();
  Show();
  gMouse.busy = 0;
  return -1;
}

int32_t InpGetCursor(int32_t* shape, int32_t* colour) {
  *shape = C().shape;
  *colour = C().colour;
  return -1;
}

int32_t InpEnableCursor(int32_t on) {
  if (gMouse.present == 0) return 0;
  if (on == -1) {
    // The pair redraws a shown cursor at the current pointer position, which may have changed
    // while tracking was off.
    InpShowCursor(0);
    C().tracking = -1;
    InpShowCursor(-1);
  } else {
    C().tracking = 0;
  }
  return -1;
}

int32_t InpSetUpdateRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  CursorState& c = C();
  gMouse.busy = -1;
  c.update[0] = static_cast<int16_t>(x0 < x1 ? x0 : x1);
  c.update[1] = static_cast<int16_t>(y0 < y1 ? y0 : y1);
  c.update[2] = static_cast<int16_t>(x0 < x1 ? x1 : x0);
  c.update[3] = static_cast<int16_t>(y0 < y1 ? y1 : y0);
  ComputeTestRect();
  // Inside a bracket the new rectangle counts at once and can take the cursor off or bring it
  // back.
  if (c.updateActive != 0) Move(Overlaps());
  gMouse.busy = 0;
  return -1;
}

int32_t InpGetUpdateRect(int32_t* x0, int32_t* y0, int32_t* x1, int32_t* y1) {
  const CursorState& c = C();
  *x0 = c.update[0];
  *y0 = c.update[1];
  *x1 = c.update[2];
  *y1 = c.update[3];
  return -1;
}

int32_t InpUpdateBracket(int32_t begin) {
  CursorState& c = C();
  gMouse.busy = -1;
  const int32_t previous = c.updateActive;
  if (begin == -1) {
    c.updateActive = -1;
    if (Overlaps() != 0) Move(1);
  } else {
    c.updateActive = 0;
    // Only a cursor that was held off is redrawn; one clear of the rectangle was never erased.
    if (c.heldOff != 0) Move(0);
  }
  gMouse.busy = 0;
  return previous;
}

int32_t InpGetCursorShape(int32_t n, int32_t* hotX, int32_t* hotY, uint16_t* image, uint16_t* cover) {
  if (n < 0 || n >= CURSOR_SHAPES) return 0;
  const CursorShape& s = gCursorShapes[n];
  *hotX = s.hotX;
  *hotY = s.hotY;
  for (int32_t r = 0; r < CURSOR_SIZE; ++r) {
    image[r] = s.image[r];
    cover[r] = s.cover[r];
  }
  return -1;
}

int32_t InpSetCursorShape(int32_t n, int32_t hotX, int32_t hotY, const uint16_t* image, const uint16_t* cover) {
  if (n < 0 || n >= CURSOR_SHAPES) return 0;
  // Changes the table only: the cursor in use keeps its built image and hot spot until
  // InpSetCursor or CursorReset builds them again.
  CursorShape& s = gCursorShapes[n];
  s.hotX = static_cast<int16_t>(hotX);
  s.hotY = static_cast<int16_t>(hotY);
  for (int32_t r = 0; r < CURSOR_SIZE; ++r) {
    s.image[r] = image[r];
    s.cover[r] = cover[r];
  }
  return -1;
}
