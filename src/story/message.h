// The story's message window: types one character of a message per frame, obeys the mark-up codes
// and, once the text is complete, waits with a blinking cursor for a fresh press of the fire button.
//
// Mark-up: "&" starts a new, indented line; "B" turns the text light cyan (names and key terms),
// "W" back to white; "K" prints nothing and only takes up its frame. Any other character is printed;
// one that would come within 10 pixels of the right edge starts a new indented line, except "、" and
// "。", which may hang past the margin.
#pragma once
#include <string>

#include "core/numeric.h"
#include "platform/surface.h"

// The window's own text state: the position of the next character and the current colour.
extern double MessageX, MessageY;
extern int MessageColour;

// Height of the window's text in pixels.
constexpr int MessageTextSize = 20;

// The window's phase in WorkInt(0): 0 start a new message, 2 typing, 3 waiting for the button.
Integer& MessagePhase();
// Position (from 1) of the next character to type, in WorkInt(3).
Integer& MessageCursor();
// The wait cursor's blink counter 0..11, in WorkInt(9); it runs on from one message to the next.
Integer& CursorBlink();

// One frame of the window. On the advance it clears the window, plays sound 9, adds 1 to the
// script step in WorkDbl(0) and starts over with the next message.
void TypeMessage(Surface& surface, const std::string& text);

// Draws the message frame on MASTER(0), the composing surface of the story screens (which it clears
// first), and copies MASTER(0) to DISPLAY.
void DrawMessageFrame();
