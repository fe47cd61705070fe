#include "platform/system.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/input.h"
#include "platform/menu_bar.h"
#include "platform/runner.h"
#include "platform/screens.h"
#include "platform/sound.h"
#include "platform/text_window.h"
#include "platform/window_gone.h"

std::function<void()> CloseHandler;

namespace {

constexpr int PictureSize = 480;
constexpr int MenuBarHeight = 19;
constexpr int FullWidth = 640;  // the full-screen layout centres the picture on a 640-wide area
constexpr Long PresentEveryMs = 10;
constexpr Long TimerMs = 1000;

bool Headless = true;
// Taken when the program is loaded, to report how long the first picture took.
const auto ProgramLoaded = std::chrono::steady_clock::now();
bool FirstPresentDone = false;
Long VirtualClock = 0;
Long LastTimer = 0;
Long LastPresent = -PresentEveryMs;
bool FullScreen = false;
bool SmoothScaling = false;  // full screen without a whole factor that fits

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
// Alt tapped on its own (or F10) takes the keyboard into the menus.
bool AltAlone = false;

// The ImGui font holds only the characters the menus and dialogs use, so building it is quick.
std::set<ImWchar> UiChars;
bool FontDirty = true;

struct InputBox {
  bool Open = false;
  bool JustOpened = false;
  std::string Title, Prompt;
  char Text[64] = {};
  std::function<void(const std::string*)> Done;
} Box;

struct MessageBox {
  bool Open = false;
  bool JustOpened = false;
  std::string Title, Text;
} Message;

}  // namespace

void NoteUiText(const std::string& text) {
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end) {
    unsigned int c = 0;
    int n = ImTextCharFromUtf8(&c, p, end);
    if (n <= 0) break;
    p += n;
    if (c >= 0x80 && UiChars.insert(static_cast<ImWchar>(c)).second) FontDirty = true;
  }
}

namespace {

void NoteMenuTexts(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    NoteUiText(item.Caption);
    NoteMenuTexts(item.Items);
  }
}

void BuildFont() {
  ImGuiIO& io = ImGui::GetIO();
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
  for (ImWchar c : UiChars) builder.AddChar(c);
  static ImVector<ImWchar> ranges;
  ranges.clear();
  builder.BuildRanges(&ranges);
  io.Fonts->Clear();
  ImFontConfig config;
  config.OversampleH = 1;
  config.OversampleV = 1;
  io.Fonts->AddFontFromFileTTF("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 13.0f, &config, ranges.Data);
  io.Fonts->Build();
  ImGui_ImplSDLRenderer_DestroyFontsTexture();
  ImGui_ImplSDLRenderer_CreateFontsTexture();
  FontDirty = false;
}

// Where the picture goes in the window: below the menu bar, centred on a 640 x 480 layout in full
// screen, scaled by the largest whole factor that fits, so every game pixel is as wide as the
// next; only a screen too small for the layout scales it smoothly.
SDL_Rect PictureRect(int& scale256) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(Renderer, &w, &h);
  SmoothScaling = false;
  if (!FullScreen) {
    scale256 = 256;
    return SDL_Rect{0, MenuBarHeight, PictureSize, PictureSize};
  }
  const int areaH = h - MenuBarHeight;
  const int whole = std::min(w / FullWidth, areaH / PictureSize);
  if (whole >= 1) {
    scale256 = 256 * whole;
  } else {
    SmoothScaling = true;
    scale256 = std::max(1, std::min(256 * w / FullWidth, 256 * areaH / PictureSize));
  }
  const int layoutW = FullWidth * scale256 / 256, side = PictureSize * scale256 / 256;
  const int left = (w - layoutW) / 2, top = MenuBarHeight + (areaH - side) / 2;
  return SDL_Rect{left + 80 * scale256 / 256, top, side, side};
}

void Upload(SDL_Texture* texture, const Surface& s) {
  SDL_UpdateTexture(texture, nullptr, s.Pixels.data(), s.Width * 4);
}

// The bar and its menus as the mouse uses them.
void DrawMenuItems(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (!item.Visible) continue;
    if (!item.Items.empty()) {
      if (ImGui::BeginMenu(item.Caption.c_str(), item.Enabled)) {
        DrawMenuItems(item.Items);
        ImGui::EndMenu();
      }
    } else if (ImGui::MenuItem(item.Caption.c_str(), nullptr, item.Checked, item.Enabled)) {
      ChooseMenuItem(item);
    }
  }
}

// One open menu of the keyboard's way through the bar, at `pos`, with its highlighted item;
// gives back the highlighted row's top and the menu's right edge, where its own menu opens.
void DrawKeyboardMenu(const std::vector<MenuItem>& items, int highlighted, ImVec2 pos, int level, float& rowTop,
                      float& right) {
  const ImGuiStyle& style = ImGui::GetStyle();
  ImGui::SetNextWindowPos(pos);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, style.Colors[ImGuiCol_PopupBg]);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, style.PopupRounding);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, style.PopupBorderSize);
  const std::string id = "##keyboard menu " + std::to_string(level);
  ImGui::Begin(id.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float left = ImGui::GetWindowPos().x + style.WindowPadding.x - style.ItemSpacing.x / 2;
  const float width = ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x + style.ItemSpacing.x;
  for (size_t k = 0; k < items.size(); ++k) {
    const MenuItem& item = items[k];
    if (!item.Visible) continue;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    if (static_cast<int>(k) == highlighted) {
      rowTop = at.y - style.WindowPadding.y;
      draw->AddRectFilled(ImVec2(left, at.y - style.ItemSpacing.y / 2),
                          ImVec2(left + width, at.y + ImGui::GetFontSize() + style.ItemSpacing.y / 2),
                          ImGui::GetColorU32(ImGuiCol_HeaderHovered));
    }
    const bool opens = !item.Items.empty();
    ImGui::MenuItem(item.Caption.c_str(), opens ? "  " : nullptr, item.Checked, item.Enabled);
    if (opens)
      ImGui::RenderArrow(draw, ImVec2(ImGui::GetItemRectMax().x - ImGui::GetFontSize(), at.y),
                         ImGui::GetColorU32(item.Enabled ? ImGuiCol_Text : ImGuiCol_TextDisabled), ImGuiDir_Right);
  }
  right = ImGui::GetWindowPos().x + ImGui::GetWindowWidth();
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();
}

// The bar as the keyboard uses it: the highlighted item drawn as an open one, with its menus.
void DrawKeyboardBar(const std::vector<int>& path) {
  const ImGuiStyle& style = ImGui::GetStyle();
  float menuLeft = 0;
  for (size_t i = 0; i < MenuBar.size(); ++i) {
    const MenuItem& item = MenuBar[i];
    if (!item.Visible) continue;
    if (static_cast<int>(i) == path[0]) menuLeft = ImGui::GetCursorScreenPos().x - 1 - style.ItemSpacing.x / 2;
    ImGui::MenuItem(item.Caption.c_str(), nullptr, static_cast<int>(i) == path[0], item.Enabled);
  }
  const float barBottom = ImGui::GetWindowPos().y + ImGui::GetWindowHeight();
  ImGui::EndMainMenuBar();
  const std::vector<MenuItem>* items = &MenuBar[path[0]].Items;
  ImVec2 pos(menuLeft, barBottom);
  for (size_t level = 1; level < path.size(); ++level) {
    float rowTop = pos.y, right = pos.x;
    DrawKeyboardMenu(*items, path[level], pos, static_cast<int>(level), rowTop, right);
    items = &(*items)[path[level]].Items;
    pos = ImVec2(right, rowTop);
  }
}

void DrawMenuBar() {
  if (!ImGui::BeginMainMenuBar()) return;
  const std::vector<int>& path = KeyboardMenuPath();
  if (!path.empty()) {
    DrawKeyboardBar(path);
    return;
  }
  DrawMenuItems(MenuBar);
  ImGui::EndMainMenuBar();
}

void CentreNextWindow() {
  ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x / 2, ImGui::GetIO().DisplaySize.y / 2), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
}

bool KeyPressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)); }

void DrawInputBox() {
  if (!Box.Open) return;
  if (Box.JustOpened) {
    ImGui::OpenPopup(Box.Title.c_str());
    Box.JustOpened = false;
  }
  CentreNextWindow();
  if (ImGui::BeginPopupModal(Box.Title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::TextUnformatted(Box.Prompt.c_str());
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    bool ok = ImGui::InputText("##value", Box.Text, sizeof Box.Text, ImGuiInputTextFlags_EnterReturnsTrue);
    ok |= ImGui::Button("OK");
    ImGui::SameLine();
    const bool cancel = ImGui::Button("キャンセル") || KeyPressed(ImGuiKey_Escape);
    if (ok || cancel) {
      ImGui::CloseCurrentPopup();
      Box.Open = false;
      QueueMenuAction([done = std::move(Box.Done), text = std::string(Box.Text), ok] {
        if (done) done(ok ? &text : nullptr);
      });
    }
    ImGui::EndPopup();
  }
}

void DrawMessageBox() {
  if (!Message.Open) return;
  // The id keeps the box apart from a dialog of the same title.
  const std::string id = Message.Title + "##message";
  if (Message.JustOpened) {
    ImGui::OpenPopup(id.c_str());
    Message.JustOpened = false;
  }
  CentreNextWindow();
  if (ImGui::BeginPopupModal(id.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::TextUnformatted(Message.Text.c_str());
    ImGui::Spacing();
    const float button = 80;
    ImGui::SetCursorPosX((ImGui::GetWindowContentRegionMax().x + ImGui::GetWindowContentRegionMin().x - button) / 2);
    if (ImGui::Button("OK", ImVec2(button, 0)) || KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_Space) ||
        KeyPressed(ImGuiKey_Escape)) {
      ImGui::CloseCurrentPopup();
      Message.Open = false;
    }
    ImGui::EndPopup();
  }
}

// A menu or a dialog is open: the game stands still and the keys go to it.
bool UiActive() {
  return Box.Open || Message.Open || TextWindowOpen() || KeyboardMenuOpen() ||
         ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
}

void Present(bool force) {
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
  NoteMenuTexts(MenuBar);
  if (FontDirty) BuildFont();
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawMenuBar();
  DrawInputBox();
  DrawMessageBox();
  DrawTextWindow();
  ImGui::Render();
  SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
  SDL_RenderClear(Renderer);
  int scale256 = 256;
  SDL_Rect picture = PictureRect(scale256);
  const SDL_ScaleMode mode = SmoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_SetTextureScaleMode(PictureTexture, mode);
  SDL_SetTextureScaleMode(MessageTexture, mode);
  SDL_RenderCopy(Renderer, PictureTexture, nullptr, &picture);
  if (MeswiVisible) {
    SDL_Rect message{picture.x + 31 * scale256 / 256, picture.y + MeswiTop * scale256 / 256,
                     MESWI.Width * scale256 / 256, MESWI.Height * scale256 / 256};
    SDL_RenderCopy(Renderer, MessageTexture, nullptr, &message);
  }
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  SDL_RenderPresent(Renderer);
  if (!FirstPresentDone) {
    FirstPresentDone = true;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - ProgramLoaded);
    LogEvent("first-frame", "ms=" + std::to_string(ms.count()));
    LoadSoundEffects();  // the audio device opens once the window shows something
  }
}

// Keys go to the menus while one is open or a dialog has the keyboard.
bool KeysToUi() { return UiActive() || ImGui::GetIO().WantTextInput; }

Long VirtualKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_p: return VK_P;
    case SDLK_w: return VK_W;
    case SDLK_s: return VK_S;
    case SDLK_h: return VK_H;
    case SDLK_F1: return VK_F1;
    case SDLK_F2: return VK_F2;
    case SDLK_ESCAPE: return VK_ESCAPE;
    default: return 0;
  }
}

// The keys of the keyboard's way through the menus.
bool MenuKeyOf(SDL_Keycode key, MenuKey& out) {
  switch (key) {
    case SDLK_LEFT: out = MenuKey::Left; return true;
    case SDLK_RIGHT: out = MenuKey::Right; return true;
    case SDLK_UP: out = MenuKey::Up; return true;
    case SDLK_DOWN: out = MenuKey::Down; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: out = MenuKey::Enter; return true;
    case SDLK_ESCAPE: out = MenuKey::Back; return true;
    case SDLK_F10: out = MenuKey::Toggle; return true;
    default: return false;
  }
}

// Alt tapped on its own or F10 enters the menus (and leaves them); there the menu keys move.
// True when the event was the menus' own.
bool HandleMenuKey(const SDL_Event& e) {
  const SDL_Keycode sym = e.key.keysym.sym;
  const bool alt = sym == SDLK_LALT || sym == SDLK_RALT;
  if (e.type == SDL_KEYDOWN && !e.key.repeat) AltAlone = alt;
  const bool dialog = Box.Open || Message.Open;
  if (dialog) return false;
  const bool toggle = (e.type == SDL_KEYUP && alt && AltAlone) || (e.type == SDL_KEYDOWN && sym == SDLK_F10);
  if (toggle && !ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel)) {
    if (!e.key.repeat) PressMenuKey(MenuKey::Toggle);
    return true;
  }
  if (!KeyboardMenuOpen()) return false;
  MenuKey key;
  // One item per press: a held arrow does not run on.
  if (e.type == SDL_KEYDOWN && !e.key.repeat && MenuKeyOf(sym, key)) PressMenuKey(key);
  return true;
}

// A key pressed and released between two passes (a quick tap) still reads as held for the next
// pass, so no tap of the fire button, an arrow or a hot key is lost: the pass its press came in,
// and the keys released early that are held on until a pass has seen them.
std::map<SDL_Scancode, long> PressTick;
std::set<SDL_Scancode> TapHeld;

void HandleWindowEvent(const SDL_Event& e) {
  if (e.type == SDL_SYSWMEVENT) return NoteWindowSystemEvent(e);
  WindowEvents = true;
  const bool keyEvent = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
  // Taken before the menus see the key: the Esc that closes the last menu must not also quit.
  const bool keysToUi = KeysToUi();
  if (keyEvent && HandleMenuKey(e)) return;
  // A click leaves the keyboard's way through the menus; the mouse takes over.
  if (e.type == SDL_MOUSEBUTTONDOWN) CloseKeyboardMenu();
  ImGui_ImplSDL2_ProcessEvent(&e);
  switch (e.type) {
    case SDL_QUIT:
      if (CloseHandler) CloseHandler();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys repeat; the handlers see one press, so holding F2 switches the mode once.
      if (e.key.repeat || (e.type == SDL_KEYDOWN && keysToUi)) break;
      const SDL_Scancode code = e.key.keysym.scancode;
      if (e.type == SDL_KEYDOWN) {
        PressTick[code] = Tick;
      } else if (PressTick.count(code) && PressTick[code] == Tick) {
        TapHeld.insert(code);  // released before any pass saw it: held on for the next one
        break;
      }
      Long key = VirtualKeyOf(e.key.keysym.sym);
      if (key == 0) break;
      if (e.type == SDL_KEYDOWN)
        KeyDown(key);
      else
        KeyUp(key);
      break;
    }
    default: break;
  }
}

// Releases the taps that a pass has now seen.
void EndSeenTaps() {
  for (auto it = TapHeld.begin(); it != TapHeld.end();) {
    if (PressTick[*it] < Tick) {
      if (Long key = VirtualKeyOf(SDL_GetKeyFromScancode(*it))) KeyUp(key);
      it = TapHeld.erase(it);
    } else {
      ++it;
    }
  }
}

// Window events, the one-second timer and the picture.
void PumpOnce() {
  if (!Headless) EndSeenTaps();
  if (Headless) {
    for (auto [key, down] : TakeScriptKeyEvents()) {
      if (down)
        KeyDown(key);
      else
        KeyUp(key);
    }
  } else {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleWindowEvent(e);
    // A window taken away from outside ends the game as the close box does.
    if (WindowGone() && CloseHandler) CloseHandler();
  }
  if (ClockMs() - LastTimer >= TimerMs) {
    LastTimer = ClockMs();
    CheckMidiLoop();  // the one-second timer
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
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // SDL's own software renderer: it starts at once, where a GL context can take a third of a
  // second to make (on machines without a GPU driver). SDL_RENDER_DRIVER in the environment
  // still chooses another.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
    std::fprintf(stderr, "veltra: no display: %s\n", SDL_GetError());
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    std::fprintf(stderr, "veltra: no audio device, playing silently: %s\n", SDL_GetError());
  Window = SDL_CreateWindow("VELTRA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureSize,
                            PictureSize + MenuBarHeight, SDL_WINDOW_HIDDEN);
  if (!Window) {
    std::fprintf(stderr, "veltra: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  Renderer = SDL_CreateRenderer(Window, -1, 0);
  if (!Renderer) {
    std::fprintf(stderr, "veltra: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  WatchWindow(Window);
  PictureTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, PictureSize,
                                     PictureSize);
  MessageTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, 419, 129);
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().FramePadding.y = 3.0f;  // a 13-pixel font makes a 19-pixel menu bar
  ImGui_ImplSDL2_InitForSDLRenderer(Window);
  ImGui_ImplSDLRenderer_Init(Renderer);
  return true;
}

void StopPlatform() {
  StopAudio();
  if (Window) {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_DestroyTexture(PictureTexture);
    SDL_DestroyTexture(MessageTexture);
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    StopWatchingWindow();
    Window = nullptr;
    Renderer = nullptr;
  }
  ShownPicture = ShownMessage = 0;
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
    SleepMs(std::min<Long>(ms - waited + 1, 10));
  }
}

void PumpMessages() {
  PumpOnce();
  // An open menu or dialog holds the game, as a desktop program's menu loop does; the window
  // keeps answering and repainting.
  while (!Headless && UiActive()) {
    SleepMs(PresentEveryMs);
    PumpOnce();
  }
}

void ScreenChanged() { PresentSoon = true; }

void SetWindowCaption(const std::string& caption) {
  if (Window) SDL_SetWindowTitle(Window, caption.c_str());
}

void SetFullScreen(bool full) {
  FullScreen = full;
  if (!Window) return;
  if (full) {
    SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(Window, 0);
    SDL_SetWindowSize(Window, PictureSize, PictureSize + MenuBarHeight);
    SDL_SetWindowPosition(Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(Window);
  Present(true);
}

void ShowMouseCursor(bool show) {
  if (Window) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void ShowMessageBox(const std::string& title, const std::string& text) {
  LogEvent("message", "text=" + text);
  if (Headless) return;
  NoteUiText(title);
  NoteUiText(text);
  Message.Open = true;
  Message.JustOpened = true;
  Message.Title = title;
  Message.Text = text;
  while (Message.Open) PumpMessages();
}

void OpenInputBox(const std::string& title, const std::string& prompt, const std::string& initial,
                  std::function<void(const std::string* text)> done) {
  if (Headless) return;  // nobody could type into it
  NoteUiText(title);
  NoteUiText(prompt);
  NoteUiText("キャンセル");
  Box.Open = true;
  Box.JustOpened = true;
  Box.Title = title;
  Box.Prompt = prompt;
  std::snprintf(Box.Text, sizeof Box.Text, "%s", initial.c_str());
  Box.Done = std::move(done);
}


// Devices. Joystick axes are reported on 0..65535 and SDL's button i is button number i + 1, so
// the thresholds and button numbers of the game hold.
namespace {
SDL_Joystick* OpenJoystick(Long id) {
  static std::vector<SDL_Joystick*> opened;
  if (id < 0 || id >= SDL_NumJoysticks()) return nullptr;
  if (opened.size() <= static_cast<size_t>(id)) opened.resize(id + 1, nullptr);
  if (!opened[id]) opened[id] = SDL_JoystickOpen(id);
  return opened[id];
}

SDL_Scancode ScancodeOf(Long key) {
  switch (key) {
    case VK_LEFT: return SDL_SCANCODE_LEFT;
    case VK_RIGHT: return SDL_SCANCODE_RIGHT;
    case VK_UP: return SDL_SCANCODE_UP;
    case VK_DOWN: return SDL_SCANCODE_DOWN;
    case VK_Z: return SDL_SCANCODE_Z;
    case VK_P: return SDL_SCANCODE_P;
    case VK_W: return SDL_SCANCODE_W;
    case VK_S: return SDL_SCANCODE_S;
    case VK_H: return SDL_SCANCODE_H;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}
}  // namespace

bool KeyIsHeld(Long key) {
  if (Headless) return ScriptKeyHeld(key);
  if (KeysToUi()) return false;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  auto held = [&](SDL_Scancode code) { return keys[code] || TapHeld.count(code) > 0; };
  if (key == VK_SHIFT) return held(SDL_SCANCODE_LSHIFT) || held(SDL_SCANCODE_RSHIFT);
  SDL_Scancode code = ScancodeOf(key);
  return code != SDL_SCANCODE_UNKNOWN && held(code);
}

Long JoystickCount() {
  if (Headless) return TestJoystick.Present ? 1 : 0;
  return SDL_NumJoysticks();
}

bool ReadJoystick(Long id, Long& x, Long& y, Long& buttons) {
  if (Headless) {
    if (id != 0 || !TestJoystick.Present) return false;
    x = TestJoystick.X;
    y = TestJoystick.Y;
    buttons = TestJoystick.Buttons;
    return true;
  }
  SDL_Joystick* joy = Headless ? nullptr : OpenJoystick(id);
  if (!joy || !SDL_JoystickGetAttached(joy)) return false;
  SDL_JoystickUpdate();
  x = SDL_JoystickGetAxis(joy, 0) + 32768;
  y = SDL_JoystickGetAxis(joy, 1) + 32768;
  buttons = 0;
  int count = std::min(SDL_JoystickNumButtons(joy), 32);
  for (int i = 0; i < count; ++i)
    if (SDL_JoystickGetButton(joy, i)) buttons |= static_cast<Long>(1u << i);
  return true;
}

bool ReadJoystickCaps(Long id, Long& xMin, Long& xMax, Long& yMin, Long& yMax, Long& buttons) {
  xMin = yMin = 0;
  xMax = yMax = 65535;
  if (Headless) {
    buttons = 32;
    return id == 0 && TestJoystick.Present;
  }
  SDL_Joystick* joy = OpenJoystick(id);
  if (!joy || SDL_JoystickNumAxes(joy) < 2) return false;
  buttons = SDL_JoystickNumButtons(joy);
  return true;
}
