// The menu bar and the dialogs over the game picture. While a menu or a dialog is open the game
// stands still: the message pump keeps answering and repainting but holds the scene step.
#pragma once
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

// A blocking OK message box, drawn with the game's own UI and typeface.
void ShowMessageBox(const std::string& title, const std::string& text);
// A one-line input box shown over the game, which stands still meanwhile. `done` gets the text
// typed, or nothing when the box is cancelled; it runs with the menu commands.
void OpenInputBox(const std::string& title, const std::string& prompt, const std::string& initial,
                  std::function<void(const std::string* text)> done);

// The menus and dialogs draw only the characters noted here (and the Latin ones), so their
// typeface is built quickly.
void NoteUiText(const std::string& text);

// The window's side of them (platform only).
// For a dialog's drawing: a key pressed this frame (an ImGuiKey); the OK button centred below the
// dialog, true when it, Enter, Space or Esc was pressed.
bool DialogKeyPressed(int key);
bool DialogOkButton();
void StartDialogs(SDL_Window* window, SDL_Renderer* renderer);
void StopDialogs();
// The menu bar and the dialogs grow with the picture, so they stay readable on a large window.
void SetDialogScale(int scale);
// A menu or a dialog is open.
bool UiActive();
// The keys belong to the menus or a dialog now, not to the game.
bool KeysToUi();
// Builds this frame's menu bar and dialogs; RenderDialogs draws them over the picture.
void DrawDialogs();
void RenderDialogs();
// True when the event was the menus' own (the keyboard's way through the bar).
bool HandleDialogEvent(const SDL_Event& e);
