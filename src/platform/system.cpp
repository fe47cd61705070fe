#include "platform/system.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/devices.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "platform/window_gone.h"

std::function<void()> CloseHandler;
std::function<void()> TimerHandler;

namespace {

constexpr Long PumpStepMs = 10;
constexpr Long TimerMs = 1000;

bool Headless = true;
Long VirtualClock = 0;
Long LastTimer = 0;

void HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_SYSWMEVENT) return NoteWindowSystemEvent(e);
  NoteWindowEvent();
  // Taken before the menus see the key: the Esc that closes the last menu must not also quit.
  const bool keysToGame = !KeysToUi();
  if (HandleDialogEvent(e)) return;
  if (e.type == SDL_QUIT) {
    if (CloseHandler) CloseHandler();
    return;
  }
  HandleDeviceEvent(e, keysToGame);
}

// Window events, the one-second timer and the picture.
void PumpOnce() {
  if (!Headless) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // A window taken away from outside ends the game as the close box does.
    if (WindowGone() && CloseHandler) CloseHandler();
  }
  if (ClockMs() - LastTimer >= TimerMs) {
    LastTimer = ClockMs();
    if (TimerHandler) TimerHandler();
  }
  if (!Headless) Present(false);
}

}  // namespace

bool StartPlatform(const PlatformSetup& setup) {
  Headless = setup.Headless;
  VirtualClock = 0;
  LastTimer = 0;
  SetDataFolder(setup.DataFolder);  // empty: the folder beside the program
  if (TTF_Init() != 0) std::fprintf(stderr, "veltra: text unavailable: %s\n", TTF_GetError());
  if (Headless) {
    SDL_Init(0);
    return true;
  }
  // SDL's own software renderer: it starts at once, where a GL context can take a third of a
  // second to make (on machines without a GPU driver). SDL_RENDER_DRIVER in the environment
  // still chooses another.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "veltra: no display: %s\n", SDL_GetError());
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    std::fprintf(stderr, "veltra: no audio device, playing silently: %s\n", SDL_GetError());
  OpenDevices();
  return OpenWindow(setup.Scale, setup.RememberedScale);
}

void StopPlatform() {
  StopAudio();
  CloseDevices();
  CloseWindow();
  SDL_ShowCursor(SDL_ENABLE);
  SDL_Quit();
}

bool IsHeadless() { return Headless; }

Long ClockMs() { return Headless ? VirtualClock : static_cast<Long>(SDL_GetTicks64()); }

void SleepMs(Long ms) {
  if (ms <= 0) return;
  if (Headless)
    VirtualClock += ms;
  else
    SDL_Delay(static_cast<Uint32>(ms));
}

void WaitMs(Long ms) {
  Long start = ClockMs();
  for (;;) {
    PumpMessages();
    Long waited = ClockMs() - start;
    if (waited > ms) return;
    // Short sleeps keep the window answering without spinning the processor.
    SleepMs(std::min<Long>(ms - waited + 1, PumpStepMs));
  }
}

void PumpMessages() {
  PumpOnce();
  // An open menu or dialog holds the game, as a desktop program's menu loop does; the window
  // keeps answering and repainting.
  while (!Headless && UiActive()) {
    SleepMs(PumpStepMs);
    PumpOnce();
  }
}
