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
#include <set>

#include "platform/files.h"
#include "platform/input.h"
#include "platform/runner.h"
#include "platform/screens.h"
#include "platform/sound.h"

std::vector<MenuItem> MenuBar;
std::function<void(int, int)> MenuHandler;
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
// Alt tapped on its own, or F10: the first menu opens and the arrow keys go through the menus.
bool MenuKeyRequest = false;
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
// screen and scaled to the screen.
SDL_Rect PictureRect(float& scale) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(Renderer, &w, &h);
  if (!FullScreen) {
    scale = 1.0f;
    return SDL_Rect{0, MenuBarHeight, PictureSize, PictureSize};
  }
  int areaH = h - MenuBarHeight;
  scale = std::min(static_cast<float>(w) / FullWidth, static_cast<float>(areaH) / PictureSize);
  int layoutW = static_cast<int>(FullWidth * scale), layoutH = static_cast<int>(PictureSize * scale);
  int left = (w - layoutW) / 2, top = MenuBarHeight + (areaH - layoutH) / 2;
  return SDL_Rect{left + static_cast<int>(80 * scale), top, layoutH, layoutH};
}

void Upload(SDL_Texture* texture, const Surface& s) {
  SDL_UpdateTexture(texture, nullptr, s.Pixels.data(), s.Width * 4);
}

void DrawMenuItems(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (!item.Visible) continue;
    if (MenuKeyRequest && !item.Items.empty() && item.Enabled) {
      ImGui::OpenPopup(item.Caption.c_str());  // the same id BeginMenu gives this menu
      MenuKeyRequest = false;
    }
    if (!item.Items.empty()) {
      if (ImGui::BeginMenu(item.Caption.c_str(), item.Enabled)) {
        DrawMenuItems(item.Items);
        ImGui::EndMenu();
      }
    } else if (ImGui::MenuItem(item.Caption.c_str(), nullptr, item.Checked, item.Enabled)) {
      if (MenuHandler) MenuHandler(item.Command, item.Index);
    }
  }
}

void DrawInputBox() {
  if (!Box.Open) return;
  if (Box.JustOpened) {
    ImGui::OpenPopup(Box.Title.c_str());
    Box.JustOpened = false;
  }
  ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x / 2, ImGui::GetIO().DisplaySize.y / 2),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  if (ImGui::BeginPopupModal(Box.Title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::TextUnformatted(Box.Prompt.c_str());
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    bool ok = ImGui::InputText("##value", Box.Text, sizeof Box.Text, ImGuiInputTextFlags_EnterReturnsTrue);
    ok |= ImGui::Button("OK");
    ImGui::SameLine();
    bool cancel = ImGui::Button("キャンセル") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
    if (ok || cancel) {
      ImGui::CloseCurrentPopup();
      Box.Open = false;
      std::string text = Box.Text;
      auto done = std::move(Box.Done);
      ImGui::EndPopup();
      if (done) done(ok ? &text : nullptr);
      return;
    }
    ImGui::EndPopup();
  }
}

bool UiActive() {
  return Box.Open || ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel) ||
         ImGui::GetIO().NavActive;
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
  if (ImGui::BeginMainMenuBar()) {
    DrawMenuItems(MenuBar);
    MenuKeyRequest = false;
    ImGui::EndMainMenuBar();
  }
  DrawInputBox();
  ImGui::Render();
  SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
  SDL_RenderClear(Renderer);
  float scale = 1.0f;
  SDL_Rect picture = PictureRect(scale);
  SDL_RenderCopy(Renderer, PictureTexture, nullptr, &picture);
  if (MeswiVisible) {
    SDL_Rect message{picture.x + static_cast<int>(31 * scale), picture.y + static_cast<int>(MeswiTop * scale),
                     static_cast<int>(MESWI.Width * scale), static_cast<int>(MESWI.Height * scale)};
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

void HandleWindowEvent(const SDL_Event& e) {
  SDL_Event forUi = e;
  // In an open menu, Enter chooses the highlighted item as Space does.
  if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.scancode == SDL_SCANCODE_RETURN && UiActive() &&
      !ImGui::GetIO().WantTextInput) {
    forUi.key.keysym.scancode = SDL_SCANCODE_SPACE;
    forUi.key.keysym.sym = SDLK_SPACE;
  }
  ImGui_ImplSDL2_ProcessEvent(&forUi);
  WindowEvents = true;
  switch (e.type) {
    case SDL_QUIT:
      if (CloseHandler) CloseHandler();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SDL_Keycode sym = e.key.keysym.sym;
      bool alt = sym == SDLK_LALT || sym == SDLK_RALT;
      if (e.type == SDL_KEYDOWN && !e.key.repeat) AltAlone = alt;
      if (!UiActive() && ((e.type == SDL_KEYUP && alt && AltAlone) || (e.type == SDL_KEYDOWN && sym == SDLK_F10)))
        MenuKeyRequest = true;
      // Held keys repeat; the handlers see one press, so holding F2 switches the mode once.
      if (e.key.repeat || (e.type == SDL_KEYDOWN && KeysToUi())) break;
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
  PictureTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, PictureSize,
                                     PictureSize);
  MessageTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, 419, 129);
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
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
  }
  if (ClockMs() - LastTimer >= TimerMs) {
    LastTimer = ClockMs();
    CheckMidiLoop();  // the one-second timer
  }
  if (!Headless) Present(false);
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

bool IsFullScreen() { return FullScreen; }

void ShowMouseCursor(bool show) {
  if (Window) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void ShowMessageBox(const std::string& title, const std::string& text) {
  LogEvent("message", "text=" + text);
  if (!Headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), Window);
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

bool InputBoxOpen() { return Box.Open; }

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
  if (key == VK_SHIFT) return keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT];
  SDL_Scancode code = ScancodeOf(key);
  return code != SDL_SCANCODE_UNKNOWN && keys[code];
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
