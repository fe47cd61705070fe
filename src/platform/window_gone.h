// The window taken away from outside the program: its X window destroyed by another client, which
// is not a close request. The X errors that follow are caught instead of ending the program, and
// the pump hands the loss to the close handler, so the game ends as the close box ends it.
#pragma once

union SDL_Event;
struct SDL_Window;

// Starts watching the window (only an X11 window can be taken away like this).
void WatchWindow(SDL_Window* window);
// The window system's own events, which SDL hands on as SDL_SYSWMEVENT.
void NoteWindowSystemEvent(const SDL_Event& e);
bool WindowGone();
// After the window is destroyed: its last errors are taken in before SDL quits.
void StopWatchingWindow();
