// The menu bar and the dialogs, drawn with Dear ImGui in the game's Japanese typeface. The
// menus' tree and what their items do belong to the game (menu_bar.h); this file draws them and
// takes the mouse and the keys while one is open.
#include "platform/dialogs.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdio>
#include <set>

#include "platform/menu_bar.h"
#include "platform/event_log.h"
#include "platform/system.h"
#include "platform/text_window.h"

namespace {

// The ImGui font holds only the characters the menus and dialogs use, so building it is quick.
std::set<ImWchar> UiChars;
bool FontDirty = true;
int UiScale = 1;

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
  io.Fonts->AddFontFromFileTTF("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 13.0f * UiScale, &config,
                               ranges.Data);
  io.Fonts->Build();
  ImGui_ImplSDLRenderer_DestroyFontsTexture();
  ImGui_ImplSDLRenderer_CreateFontsTexture();
  FontDirty = false;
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

}  // namespace

void CentreNextWindow() {
  ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x / 2, ImGui::GetIO().DisplaySize.y / 2), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
}

bool DialogKeyPressed(int key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(static_cast<ImGuiKey>(key))); }

bool DialogOkButton() {
  const float button = 80;
  ImGui::SetCursorPosX((ImGui::GetWindowContentRegionMax().x + ImGui::GetWindowContentRegionMin().x - button) / 2);
  return ImGui::Button("OK", ImVec2(button, 0)) || DialogKeyPressed(ImGuiKey_Enter) ||
         DialogKeyPressed(ImGuiKey_Space) || DialogKeyPressed(ImGuiKey_Escape);
}

namespace {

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
    const bool cancel = ImGui::Button("キャンセル") || DialogKeyPressed(ImGuiKey_Escape);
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
    if (DialogOkButton()) {
      ImGui::CloseCurrentPopup();
      Message.Open = false;
    }
    ImGui::EndPopup();
  }
}

// A menu or a dialog is open: the game stands still and the keys go to it.
bool AnyUiOpen() {
  return Box.Open || Message.Open || TextWindowOpen() || KeyboardMenuOpen() ||
         ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
}

// Alt tapped on its own (or F10) takes the keyboard into the menus.
bool AltAlone = false;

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

}  // namespace

void StartDialogs(SDL_Window* window, SDL_Renderer* renderer) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
  SetDialogScale(1);
}

void StopDialogs() {
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void SetDialogScale(int scale) {
  UiScale = scale;
  ImGuiStyle& style = ImGui::GetStyle();
  style = ImGuiStyle();
  ImGui::StyleColorsDark(&style);
  style.FramePadding.y = 3.0f;  // a 13-pixel font makes a 19-pixel menu bar
  style.ScaleAllSizes(static_cast<float>(scale));
  FontDirty = true;
}

// Without a window there are no menus or dialogs.
bool UiActive() { return ImGui::GetCurrentContext() && AnyUiOpen(); }

bool KeysToUi() { return UiActive() || (ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput); }

void DrawDialogs() {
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
}

void RenderDialogs() { ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData()); }

bool HandleDialogEvent(const SDL_Event& e) {
  const bool keyEvent = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
  if (keyEvent && HandleMenuKey(e)) return true;
  // A click leaves the keyboard's way through the menus; the mouse takes over.
  if (e.type == SDL_MOUSEBUTTONDOWN) CloseKeyboardMenu();
  ImGui_ImplSDL2_ProcessEvent(&e);
  return false;
}

void ShowMessageBox(const std::string& title, const std::string& text) {
  LogEvent("message", "text=" + text);
  if (IsHeadless()) return;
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
  if (IsHeadless()) return;  // nobody could type into it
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

