// The window and presenting: MSCREEN (and MESWI when shown) uploaded to textures and drawn at a
// whole factor, centred, with the menu bar above; full screen letter-boxes the same way.
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/event_log.h"
#include "platform/screens.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/window_gone.h"

namespace {

constexpr Long PresentEveryMs = 10;

// Taken when the program is loaded, to report how long the first picture took.
const auto ProgramLoaded = std::chrono::steady_clock::now();
bool FirstPresentDone = false;
Long LastPresent = -PresentEveryMs;
bool FullScreen = false;
bool SmoothScaling = false;  // full screen on a screen smaller than the layout
int Scale = 1;               // the factor the picture is drawn at now
int WindowedScale = 1;       // the window's factor, kept through full screen

SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
SDL_Texture* PictureTexture = nullptr;
SDL_Texture* MessageTexture = nullptr;

// What the window shows now, to present only when something changed.
uint64_t ShownPicture = 0;
uint64_t ShownMessage = 0;
bool ShownMessageVisible = false;
bool WindowEvents = true;
bool PresentSoon = false;

// The picture's place in the window: below the menu bar, at the largest whole factor that fits,
// centred; in full screen on a 640 x 480 layout (picture at x = 80). Only a screen smaller than
// the layout at 1x scales it smoothly.
SDL_Rect PictureRect() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(Renderer, &w, &h);
  const int layoutW = FullScreen ? FullScreenLayoutWidth : PictureSize;
  const int whole = PictureScaleFor(w, h, layoutW);
  SmoothScaling = false;
  int scale256 = 256 * whole;
  if (FullScreen && (w < layoutW || h < PictureSize + MenuBarHeight)) {
    SmoothScaling = true;
    scale256 = std::max(1, std::min(256 * w / layoutW, 256 * (h - MenuBarHeight) / PictureSize));
  }
  if (whole != Scale) {
    Scale = whole;
    SetDialogScale(Scale);
    LogEvent("window", "w=" + std::to_string(w) + " h=" + std::to_string(h) + " scale=" + std::to_string(Scale));
  }
  const int bar = MenuBarHeight * Scale;
  const int side = PictureSize * scale256 / 256, layout = layoutW * scale256 / 256;
  const int left = (w - layout) / 2 + (layoutW - PictureSize) / 2 * scale256 / 256;
  const int top = bar + std::max(0, (h - bar - side) / 2);
  return SDL_Rect{left, top, side, side};
}

void Upload(SDL_Texture* texture, const Surface& s) { SDL_UpdateTexture(texture, nullptr, s.Pixels.data(), s.Width * 4); }

void SetIcon() {
  std::vector<uint8_t> bytes;
  if (!ReadContentFile(DataFile("icon.png"), bytes, 1u << 20).empty()) return;
  SDL_Surface* icon = IMG_LoadPNG_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!icon) return;
  SDL_SetWindowIcon(Window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

int PictureScaleFor(int width, int height, int layoutWidth) {
  int n = 1;
  while (layoutWidth * (n + 1) <= width && (PictureSize + MenuBarHeight) * (n + 1) <= height) ++n;
  return n;
}

int WindowScaleFor(int usableWidth, int usableHeight) {
  return PictureScaleFor(usableWidth, usableHeight - TitleBarAllowance, PictureSize);
}

bool OpenWindow(int scale, int remembered) {
  if (scale < 1) {
    SDL_Rect usable{0, 0, PictureSize, PictureSize + MenuBarHeight + TitleBarAllowance};
    SDL_GetDisplayUsableBounds(0, &usable);
    scale = WindowScaleFor(usable.w, usable.h);
    if (remembered > 0) scale = std::min(scale, remembered);
  }
  Scale = WindowedScale = scale;
  LogEvent("window", "scale=" + std::to_string(scale));
  Window = SDL_CreateWindow("VELTRA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureSize * scale,
                            (PictureSize + MenuBarHeight) * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!Window) {
    std::fprintf(stderr, "veltra: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(Window, PictureSize, PictureSize + MenuBarHeight);
  SetIcon();
  Renderer = SDL_CreateRenderer(Window, -1, 0);
  if (!Renderer) {
    std::fprintf(stderr, "veltra: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  WatchWindow(Window);
  PictureTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, PictureSize,
                                     PictureSize);
  MessageTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, 419, 129);
  // Nearest neighbour: every game pixel a crisp square at any whole factor.
  SDL_SetTextureScaleMode(PictureTexture, SDL_ScaleModeNearest);
  SDL_SetTextureScaleMode(MessageTexture, SDL_ScaleModeNearest);
  StartDialogs(Window, Renderer);
  SetDialogScale(Scale);
  return true;
}

void CloseWindow() {
  if (!Window) return;
  StopDialogs();
  SDL_DestroyTexture(PictureTexture);
  SDL_DestroyTexture(MessageTexture);
  SDL_DestroyRenderer(Renderer);
  SDL_DestroyWindow(Window);
  StopWatchingWindow();
  Window = nullptr;
  Renderer = nullptr;
  ShownPicture = ShownMessage = 0;
}

int WindowScale() { return FullScreen ? WindowedScale : Scale; }

void NoteWindowEvent() { WindowEvents = true; }

void Present(bool force) {
  if (!Window) return;
  Long now = ClockMs();
  force |= PresentSoon;
  PresentSoon = false;
  if (!force && now - LastPresent < PresentEveryMs) return;
  bool pictureChanged = ShownPicture != MSCREEN.Version;
  bool messageChanged = MeswiVisible != ShownMessageVisible || (MeswiVisible && ShownMessage != MESWI.Version);
  if (!force && !pictureChanged && !messageChanged && !WindowEvents && !UiActive()) return;
  LastPresent = now;
  WindowEvents = false;
  if (pictureChanged) {
    ShownPicture = MSCREEN.Version;
    Upload(PictureTexture, MSCREEN);
  }
  if (messageChanged) {
    ShownMessageVisible = MeswiVisible;
    if (MeswiVisible) {
      ShownMessage = MESWI.Version;
      Upload(MessageTexture, MESWI);
    }
  }
  const SDL_Rect picture = PictureRect();  // first: it sets the menus' scale
  DrawDialogs();
  SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
  SDL_RenderClear(Renderer);
  const SDL_ScaleMode mode = SmoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_SetTextureScaleMode(PictureTexture, mode);
  SDL_SetTextureScaleMode(MessageTexture, mode);
  SDL_RenderCopy(Renderer, PictureTexture, nullptr, &picture);
  if (MeswiVisible) {
    const int side = picture.w;
    SDL_Rect message{picture.x + 31 * side / PictureSize, picture.y + MeswiTop * side / PictureSize,
                     MESWI.Width * side / PictureSize, MESWI.Height * side / PictureSize};
    SDL_RenderCopy(Renderer, MessageTexture, nullptr, &message);
  }
  RenderDialogs();
  SDL_RenderPresent(Renderer);
  if (!FirstPresentDone) {
    FirstPresentDone = true;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - ProgramLoaded);
    LogEvent("first-frame", "ms=" + std::to_string(ms.count()));
    LoadSoundEffects();  // the audio device opens once the window shows something
  }
}

void ScreenChanged() { PresentSoon = true; }

void SetWindowCaption(const std::string& caption) {
  if (Window) SDL_SetWindowTitle(Window, caption.c_str());
}

void SetFullScreen(bool full) {
  if (full && !FullScreen) WindowedScale = Scale;
  FullScreen = full;
  if (!Window) return;
  if (full) {
    SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(Window, 0);
    SDL_SetWindowSize(Window, PictureSize * WindowedScale, (PictureSize + MenuBarHeight) * WindowedScale);
    SDL_SetWindowPosition(Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(Window);
  Present(true);
}

void ShowMouseCursor(bool show) {
  if (Window) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
