// The credits roll (scene 13): fourteen cards slide in from the right, stay, and slide out to the
// left; the last one stays until the fire button is pressed. Then the ranking and the hint screen.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/state.h"
#include "persist/ranking.h"
#include "game/controls.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "game/audio.h"
#include "platform/text.h"
#include "game/wipe.h"
#include "stages/state.h"
#include "story/scenes.h"
#include "story/script.h"
#include "story/texts.h"

namespace {

// The roll borrows the ship's position and the area clock, idle outside the game.
double& CardX() { return PlayerX; }
double& CardDirX() { return PlayerDirX; }
double& CardPhase() { return PlayerY; }  // 0 sliding in, 1 holding, 2 sliding out, 3 waiting
Integer& CardHold() { return AreaFrame; }
double& CardNo() { return WorkDbl(1); }

constexpr int Roll = 1;
constexpr int Leave = 50;
constexpr int LastCard = 13;
constexpr int CardSpeed = 16;

const SpecArray<std::string, 1, 3> ShipNames = {{"BURNING RED", "SHINE BLUE", "WILD GREEN"}};
// The other two pilots of a game, in the order their card shows them.
const SpecArray<std::array<Integer, 2>, 1, 3> OtherPilots = {{{2, 3}, {1, 3}, {2, 1}}};

struct Position {
  char Align = 'l';  // l: x is the left edge, c: the centre, r: the right edge
  int X = 0;
  int Y = 0;
};

struct CardItem {
  enum Kind { Text, Face, Picture } Is = Text;
  int Size = 0;
  Position At;
  std::string What;  // the text, the portrait (a number, pilot, other1, other2) or the picture's name
};

using Card = std::vector<CardItem>;

// The credits' own pictures among the story's: the maker's emblem and the last card's picture.
int StoryPictureOf(const std::string& name) { return name == "emblem" ? 20 : name == "end" ? 21 : 0; }

bool ParsePosition(const std::string& x, const std::string& y, Position& at) {
  std::string digits = x;
  if (!x.empty() && (x[0] == 'c' || x[0] == 'r')) {
    at.Align = x[0];
    digits = x.substr(1);
  }
  char* end = nullptr;
  at.X = static_cast<int>(std::strtol(digits.c_str(), &end, 10));
  if (digits.empty() || *end != '\0') return false;
  at.Y = static_cast<int>(std::strtol(y.c_str(), &end, 10));
  return !y.empty() && *end == '\0';
}

bool ParseItem(const std::string& line, CardItem& item) {
  std::istringstream in(line);
  std::string kind, x, y;
  in >> kind;
  if (kind == "text") {
    item.Is = CardItem::Text;
    if (!(in >> item.Size >> x >> y)) return false;
    std::getline(in >> std::ws, item.What);
  } else if (kind == "face" || kind == "picture") {
    item.Is = kind == "face" ? CardItem::Face : CardItem::Picture;
    if (!(in >> item.What >> x >> y)) return false;
    bool known = item.Is == CardItem::Picture ? StoryPictureOf(item.What) != 0
                                              : item.What == "pilot" || item.What == "other1" ||
                                                    item.What == "other2" || std::atoi(item.What.c_str()) > 0;
    if (!known) return false;
  } else {
    return false;
  }
  return ParsePosition(x, y, item.At) && !item.What.empty();
}

// "[card N]" starts a card; the lines under it are its items.
bool ParseCredits(const std::string& text, std::vector<Card>& cards, std::string& error) {
  std::istringstream in(text);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line == "[card " + std::to_string(cards.size()) + "]") {
      cards.emplace_back();
      continue;
    }
    CardItem item;
    if (cards.empty() || !ParseItem(line, item)) {
      error = "line " + std::to_string(lineNo) + ": not a card item or the next card: " + line;
      return false;
    }
    cards.back().push_back(item);
  }
  if (cards.size() != LastCard + 1) error = "there are " + std::to_string(cards.size()) + " cards";
  return error.empty();
}

const std::vector<Card>& Cards() {
  static std::vector<Card> cards;
  if (!cards.empty()) return cards;
  std::string error;
  if (!ParseCredits(CreditsText, cards, error)) {
    std::fprintf(stderr, "veltra: assets/story/credits.txt, %s\n", error.c_str());
    std::abort();
  }
  return cards;
}

// The pilot a card names: the game's own, one of the other two, or 0.
Integer PilotNamed(const std::string& who, Integer pilot) {
  if (who == "pilot") return pilot;
  if (who == "other1") return OtherPilots(pilot)[0];
  if (who == "other2") return OtherPilots(pilot)[1];
  return 0;
}

std::string Fill(std::string text, Integer pilot) {
  for (const char* who : {"pilot", "other1", "other2"}) {
    Integer p = PilotNamed(who, pilot);
    ReplaceAll(text, "{" + std::string(who) + "}", PilotFullName(p));
    ReplaceAll(text, "{" + std::string(who) + ".ship}", ShipNames(p));
  }
  return text;
}

int Portrait(const std::string& who, Integer pilot) {
  Integer p = PilotNamed(who, pilot);
  return p != 0 ? p : std::atoi(who.c_str());
}

int Left(const Position& at, int width) {
  return at.Align == 'c' ? at.X - width / 2 : at.Align == 'r' ? at.X - width : at.X;
}

// Draws a card on MASTER(1) (white text with a grey shadow, portraits and pictures, on black) and
// its mask on MASTER(2).
void DrawCard(int number, Integer pilot) {
  Surface& picture = MASTER(1);
  ClearSurface(picture);
  for (const CardItem& item : Cards().at(number)) {
    if (item.Is == CardItem::Text) {
      std::string text = Fill(item.What, pilot);
      int x = Left(item.At, TextWidth(text, item.Size, 1));
      int shadow = item.Size >= 30 ? 3 : 1;
      PrintText(picture, text, item.Size, 8, x + shadow, item.At.Y + shadow, 1);
      PrintText(picture, text, item.Size, 15, x, item.At.Y, 1);
    } else {
      const Surface& source = item.Is == CardItem::Face ? FACE(Portrait(item.What, pilot))
                                                        : PictureImage(PictureFamily::STORY, StoryPictureOf(item.What));
      BitBlt(picture, Left(item.At, source.Width), item.At.Y, source.Width, source.Height, source, 0, 0, SRCCOPY);
    }
  }
  // The mask is black wherever the card has something to show.
  Surface& mask = MASTER(2);
  for (size_t i = 0; i < picture.Pixels.size(); ++i) mask.Pixels[i] = picture.Pixels[i] != 0 ? 0 : RGB(255, 255, 255);
  Touch(mask);
}

// The current card over the background at CardX(): the mask clears the card's shapes, the picture
// fills them.
void ComposeCard() {
  ClearSurface(DISPLAY);
  BitBlt(DISPLAY, CardX(), 0, 480, 480, MASTER(2), 0, 0, SRCAND);
  BitBlt(DISPLAY, CardX(), 0, 480, 480, MASTER(1), 0, 0, SRCINVERT);
}

void RollFrame(Integer pilot) {
  CardX() += CardSpeed * CardDirX();
  ComposeCard();
  PresentFrame();
  switch (Nearest(CardPhase())) {
    case 0:
      if (CardX() < 0) {
        CardX() = 0;
        CardDirX() = 0;
        CardPhase() = 1;
      }
      break;
    case 1:
      CardHold() = static_cast<Integer>(CardHold() + 1);
      if (CardHold() > 200) {
        bool last = Nearest(CardNo()) == LastCard;
        CardPhase() = last ? 3 : 2;
        CardDirX() = last ? 0 : -1;
      }
      break;
    case 2:
      if (CardX() < -500) {
        CardNo() += 1;
        CardX() = 600;
        CardHold() = 0;
        CardPhase() = 0;
        DrawCard(Nearest(CardNo()), pilot);
      }
      break;
    case 3:
      if (FreshPress(10)) ScriptStep() = Leave;
      RecordButtons({10});
      break;
    default: break;
  }
}

}  // namespace

int CreditsCardCount() { return static_cast<int>(Cards().size()); }

void RunCredits(Integer& pilot, Integer) {
  switch (Nearest(ScriptStep())) {
    case 0:
      SelectMusic(20);
      ClearSurface(DISPLAY);
      ScreenWipe(1);
      CardX() = 600;
      CardDirX() = -1;
      CardPhase() = 0;
      CardHold() = 0;
      CardNo() = 0;
      DrawCard(0, pilot);
      // A button held since the ending does not count as a press on the last card.
      ButtonPrev(10) = 1;
      ScriptStep() = Roll;
      break;
    case Roll: RollFrame(pilot); break;
    case Leave:
      SelectMusic(0);
      ScreenWipe(0);
      {
        const bool goOn = EnterRanking();
        ScriptStep() = 0;
        for (int i = 1; i <= 10; ++i) WorkInt(i) = 0;
        if (goOn) SceneNo = SceneInfo;
      }
      break;
    default: break;
  }
}
