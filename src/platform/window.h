// The game's window: the 480 x 480 picture below the menu bar, drawn at a whole factor of its size.
#pragma once
#include <string>

#include "core/numeric.h"

constexpr int PictureSize = 480;
constexpr int MenuBarHeight = 19;          // at 1x; the bar grows with the picture
constexpr int FullScreenLayoutWidth = 640;  // full screen centres the picture on a 640-wide layout
// Room kept for the window manager's title bar when the first size is chosen.
constexpr int TitleBarAllowance = 40;

// The largest whole factor (at least 1) at which the picture and its menu bar fit `width` x
// `height` on a layout `layoutWidth` wide.
int PictureScaleFor(int width, int height, int layoutWidth);
// The factor a new window opens at on a desktop whose usable area is `usableWidth` x
// `usableHeight`: the largest whose window, title bar included, fits (2x on a 1080-line screen,
// 4x on 2160).
int WindowScaleFor(int usableWidth, int usableHeight);

void SetWindowCaption(const std::string& caption);
// Desktop full screen with the picture on a 640 x 480 layout, letter-boxed at the largest whole
// factor that fits, or back to the window at the factor it had.
void SetFullScreen(bool full);
void ShowMouseCursor(bool show);
// Changes to MSCREEN are found by the pump itself, at most every 10 ms; this asks the next pump to
// show the picture at once.
void ScreenChanged();
// The window's factor now (the one it returns to from full screen), to remember for the next run.
int WindowScale();

// The platform's side.
// Opens the (hidden) window at `scale`; when `scale` < 1, at `remembered` or the factor that fits the
// desktop, whichever is smaller (a remembered 0: the one that fits).
bool OpenWindow(int scale, int remembered);
void CloseWindow();
// Shows the picture with the menu bar when something changed (always when `force`).
void Present(bool force);
// An event came in: the next present redraws even when the picture did not change.
void NoteWindowEvent();
