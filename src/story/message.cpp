/*
 * Types a message into the story window one character per frame, then waits for the fire button
 * before letting the script move on. TypeMessage is a phase machine kept in WorkInt(0): phase 0
 * clears the surface and resets the pen and colour, phase 2 hands the character at MessageCursor
 * to TypeCharacter, which either obeys a mark-up code or prints and moves the pen, and phase 3
 * runs Wait. MessageX, MessageY and MessageColour carry the pen between frames, so the caller must
 * pass the same text on every frame until the phase is back at 0.
 */
#include "story/message.h"

#include "game/state.h"
#include "game/controls.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/text.h"

double MessageX, MessageY;
int MessageColour = 15;

Integer& MessagePhase() { return WorkInt(0); }
Integer& MessageCursor() { return WorkInt(3); }
Integer& CursorBlink() { return WorkInt(9); }

namespace {

constexpr int White = 15;
constexpr int LightCyan = 11;
constexpr int DarkBlue = 1;

// Moving MessageX by the character's own width puts the next character straight after it.
void Print(Surface& surface, const std::string& character) {
  PrintText(surface, character, MessageTextSize, MessageColour, MessageX, MessageY, 0);
  MessageX += TextWidth(character, MessageTextSize, 0);
}

// Ends the line; every line after a break starts with one half-width space.
void NewLine(Surface& surface) {
  MessageX = 0;
  MessageY += TextLineHeight(MessageTextSize);
  Print(surface, " ");
}

void TypeCharacter(Surface& surface, const std::string& c) {
  if (c == "&") {
    NewLine(surface);
  } else if (c == "B") {
    MessageColour = LightCyan;
  } else if (c == "W") {
    MessageColour = White;
  } else if (c != "K") {
    bool hangs = c == "、" || c == "。";
    // The margin test uses the pen after this character: it breaks when MessageX plus its width
    // reaches surface.Width - 10.
    if (!hangs && MessageX + TextWidth(c, MessageTextSize, 0) >= surface.Width - 10) NewLine(surface);
    Print(surface, c);
  }
}

void Wait(Surface& surface) {
  // After the increment the counter runs 1..11: 1..5 draw the filled cursor, 6..11 the hollow one,
  // and 11 resets it to 0.
  CursorBlink() = static_cast<Integer>(CursorBlink() + 1);
  // Painting the box first erases the previous cursor glyph.
  FillBox(surface, 200, 105, 220, 125, PaletteColour(DarkBlue));
  MessageX = 200;
  MessageY = 105;
  PrintText(surface, CursorBlink() <= 5 ? "▼" : "▽", MessageTextSize, MessageColour, MessageX, MessageY, 0);
  if (CursorBlink() > 10) CursorBlink() = 0;
  if (FreshPress(10)) {
    ClearSurface(surface);
    PlaySoundEffect(9);
    MessagePhase() = 0;
    WorkDbl(0) += 1;
    // Left at 0, so a button still held advances the next message as soon as it is typed out.
    Button(10) = 0;
    ButtonPrev(10) = 0;
  } else {
    ButtonPrev(10) = Button(10);
  }
}

}  // namespace

void TypeMessage(Surface& surface, const std::string& text) {
  switch (MessagePhase()) {
    case 0:
      ClearSurface(surface);
      MessageColour = White;
      MessageX = MessageY = 0;
      // The first line starts with the same half-width space that NewLine gives later lines.
      Print(surface, " ");
      MessageCursor() = 1;
      MessagePhase() = 2;
      break;
    case 2:
      // Past the last character this frame only switches to waiting.
      if (MessageCursor() > CharacterCount(text)) {
        MessagePhase() = 3;
        break;
      }
      TypeCharacter(surface, CharacterAt(text, MessageCursor()));
      MessageCursor() = static_cast<Integer>(MessageCursor() + 1);
      break;
    case 3:
      Wait(surface);
      break;
    default: break;
  }
}

void DrawMessageFrame() {
  ClearSurface(MASTER(0));
  FillBox(MASTER(0), 30, 300, 450, 430, PaletteColour(DarkBlue));
  DrawBox(MASTER(0), 30, 300, 450, 430, PaletteColour(White));
  BitBlt(DISPLAY, 0, 0, 480, 480, MASTER(0), 0, 0, SRCCOPY);
}
