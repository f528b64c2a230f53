// The SDL2 host's display: a 640 x 480 window showing the 8-bit screen
// through its palette, scaled by whole steps with nearest-pixel filtering
// and letterboxed.

#include "drivers/sdl/sdl_state.h"

namespace {

// The screen is shown at most this often; a change waits for the next poll.
constexpr int64_t kFrameUs = 1000000 / 70;

const ScreenInfo* Info() { return &gSdl.screen.info; }

// Does nothing while a window exists. The result is 0 on every path; after a failure the pointers
// not yet created stay null, and SdlPresent and SdlCloseWindow test for that.
int32_t EnterMode() {
  if (gSdl.window != nullptr) return 0;
  const int32_t w = gSdl.screen.info.width, h = gSdl.screen.info.height;
  // Must come before the texture is created, because SDL fixes a texture's filtering at creation.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  gSdl.window = SDL_CreateWindow("Corvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE);
  if (gSdl.window == nullptr) return 0;
  gSdl.renderer = SDL_CreateRenderer(gSdl.window, -1, 0);
  if (gSdl.renderer == nullptr) gSdl.renderer = SDL_CreateRenderer(gSdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (gSdl.renderer != nullptr) {
    // SDL also converts mouse event positions to this logical size, so the input code can compare
    // them with screen coordinates directly.
    SDL_RenderSetLogicalSize(gSdl.renderer, w, h);
    SDL_RenderSetIntegerScale(gSdl.renderer, SDL_TRUE);
    gSdl.texture = SDL_CreateTexture(gSdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  // Even a forced SdlPresent returns early while this flag is clear, so it is set to get the first
  // picture out.
  gSdl.screen.changed = true;
  SdlPresent(true, SdlNowUs());
  return 0;
}

int32_t LeaveMode() {
  SdlCloseWindow();
  return 0;
}

int32_t Unused() { return 0; }

int32_t WaitFrame() {
  SdlPresent(true, SdlNowUs());
  // Rounds up to the next multiple of kFrameUs, which is 14285: at 20000 the wait ends at 28570. A
  // call exactly on a multiple waits a whole frame.
  const int64_t next = (SdlNowUs() / kFrameUs + 1) * kFrameUs;
  for (;;) {
    // Polling comes before the time test, so each wait serves the system at least once.
    SdlPoll();
    if (SdlNowUs() >= next) return 0;
    SdlIdleFor(next - SdlNowUs());
  }
}

int32_t PutBitmap(const Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenPutBitmap(gSdl.screen, b, x0, y0, x1, y1);
}
int32_t GetScreen(Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenGetScreen(gSdl.screen, b, x0, y0, x1, y1);
}
int32_t GetColour(int32_t i, uint8_t* rgb) { return HostScreenGetColour(gSdl.screen, i, rgb); }
int32_t SetColour(int32_t i, const uint8_t* rgb) { return HostScreenSetColour(gSdl.screen, i, rgb); }
int32_t PutViewRect(const View* v, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenPutViewRect(gSdl.screen, v, x0, y0, x1, y1);
}

}  // namespace

// Filled by position, so the entries must keep the order of VideoDriverTable's members.
const VideoDriverTable kSdlVideo = {Info,      EnterMode, LeaveMode, Unused, Unused,      WaitFrame, PutBitmap,
                                    GetScreen, GetColour, SetColour, Unused, PutViewRect, Unused};

void SdlPresent(bool force, int64_t now) {
  HostScreen& s = gSdl.screen;
  if (gSdl.texture == nullptr || !s.changed) return;
  // Returns with the changed flag still set, so the change is shown by a later call.
  if (!force && now - gSdl.lastPresentUs < kFrameUs) return;
  gSdl.lastPresentUs = now;
  s.changed = false;
  uint32_t colours[256];
  // The palette is converted once per picture, which leaves a single lookup for each pixel.
  for (int i = 0; i < 256; ++i) {
    const uint8_t* p = s.palette + i * 3;
    colours[i] = 0xFF000000u | uint32_t{HostScreenChannel8(p[0])} << 16 | uint32_t{HostScreenChannel8(p[1])} << 8 |
                 HostScreenChannel8(p[2]);
  }
  gSdl.argb.resize(s.pixels.size());
  for (size_t i = 0; i < s.pixels.size(); ++i) gSdl.argb[i] = colours[s.pixels[i]];
  SDL_UpdateTexture(gSdl.texture, nullptr, gSdl.argb.data(), s.info.width * 4);
  SDL_SetRenderDrawColor(gSdl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(gSdl.renderer);
  SDL_RenderCopy(gSdl.renderer, gSdl.texture, nullptr, nullptr);
  SDL_RenderPresent(gSdl.renderer);
}

// Destroys the texture before the renderer that owns it, and the renderer before its window.
// Clearing the pointers makes a second call harmless and lets EnterMode build everything again.
void SdlCloseWindow() {
  if (gSdl.window == nullptr) return;
  SDL_StopTextInput();
  if (gSdl.texture != nullptr) SDL_DestroyTexture(gSdl.texture);
  if (gSdl.renderer != nullptr) SDL_DestroyRenderer(gSdl.renderer);
  SDL_DestroyWindow(gSdl.window);
  gSdl.texture = nullptr;
  gSdl.renderer = nullptr;
  gSdl.window = nullptr;
  SDL_ShowCursor(SDL_ENABLE);
}

void SdlWarpMouse(int32_t x, int32_t y) {
  x = SDL_clamp(x, 0, gSdl.screen.info.width - 1);
  y = SDL_clamp(y, 0, gSdl.screen.info.height - 1);
  // The motion the warp causes lands where the driver already is.
  gSdl.mouseX = x;
  gSdl.mouseY = y;
  if (gSdl.window == nullptr || gSdl.renderer == nullptr) return;
  int wx = 0, wy = 0;
  // Aims at the middle of the logical pixel, so rounding on the way to window coordinates and back
  // does not land on a neighbour.
  SDL_RenderLogicalToWindow(gSdl.renderer, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, &wx, &wy);
  SDL_WarpMouseInWindow(gSdl.window, wx, wy);
}
