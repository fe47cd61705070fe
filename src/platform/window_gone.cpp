#include "platform/window_gone.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

Display* WatchedDisplay = nullptr;
::Window Watched = 0;
bool Gone = false;
int (*NextErrorHandler)(Display*, XErrorEvent*) = nullptr;

// Xlib's own handler ends the program at the first error; a watched window that is no window any
// more only means that it is gone.
int OnXError(Display* display, XErrorEvent* error) {
  const bool noWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (Watched != 0 && error->resourceid == Watched && noWindow) {
    Gone = true;
    return 0;
  }
  return NextErrorHandler ? NextErrorHandler(display, error) : 0;
}

}  // namespace

void WatchWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  WatchedDisplay = info.info.x11.display;
  Watched = info.info.x11.window;
  NextErrorHandler = XSetErrorHandler(OnXError);
  // The destruction itself arrives as an X event, also when nothing is drawn afterwards.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void NoteWindowSystemEvent(const SDL_Event& e) {
  if (e.type != SDL_SYSWMEVENT || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == Watched) Gone = true;
}

bool WindowGone() { return Gone; }

void StopWatchingWindow() {
  // The errors of destroying a window that was already gone come in while this handler still
  // holds: SDL puts back Xlib's own when it quits.
  if (WatchedDisplay) XSync(WatchedDisplay, False);
  WatchedDisplay = nullptr;
}
