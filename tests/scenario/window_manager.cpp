/*
 * Opens its own X connection to the named display, sends the window one client message with no
 * event mask, then flushes and closes the connection.
 */
#include "window_manager.h"

#include <X11/Xlib.h>

bool RequestWindowClose(const std::string& display, unsigned long window) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  // The XSync before XCloseDisplay makes sure the request has reached the server; `sent` only says
  // that XSendEvent accepted it.
  const bool sent = XSendEvent(d, window, False, NoEventMask, &close) != 0;
  XSync(d, False);
  XCloseDisplay(d);
  return sent;
}
