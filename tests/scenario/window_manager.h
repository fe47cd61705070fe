// What a window manager does to a window, for the tests of the real window under Xvfb (which runs
// none).
#pragma once
#include <string>

// Sends the close request a window manager sends when its close box is clicked: a WM_PROTOCOLS
// client message carrying WM_DELETE_WINDOW. False when the display or the window is not there.
bool RequestWindowClose(const std::string& display, unsigned long window);
