#include "story/quips.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/state.h"
#include "stages/state.h"
#include "story/script.h"
#include "story/texts.h"

namespace {

constexpr int KeepFace = -1;

struct Quip {
  int Slot = 0;
  int Face = KeepFace;
  std::string Line;
};

// A block of lines of one pilot: the ones every area starts with, or those that replace them on a
// course slot or in an area.
struct QuipBlock {
  int Pilot = 0;
  enum Kind { Base, CourseSlot, Area } When = Base;
  int Value = 0;
  std::vector<Quip> Quips;
};

// "[P]", "[P slot S]" or "[P area A]"
bool ParseHeader(const std::string& line, QuipBlock& block) {
  std::istringstream in(line.substr(1, line.size() - 2));
  std::string kind, extra;
  if (!(in >> block.Pilot) || block.Pilot < 1 || block.Pilot > 3) return false;
  if (!(in >> kind)) return true;
  block.When = kind == "slot" ? QuipBlock::CourseSlot : QuipBlock::Area;
  return (kind == "slot" || kind == "area") && (in >> block.Value) && !(in >> extra);
}

// "SLOT FACE LINE", FACE "-" keeping the face the slot had.
bool ParseQuip(const std::string& line, Quip& quip) {
  std::istringstream in(line);
  std::string face;
  if (!(in >> quip.Slot >> face) || quip.Slot < 0 || quip.Slot > 23) return false;
  if (face != "-") {
    char* end = nullptr;
    quip.Face = static_cast<int>(std::strtol(face.c_str(), &end, 10));
    if (*end != '\0' || quip.Face < 0 || quip.Face > 9) return false;
  }
  std::getline(in >> std::ws, quip.Line);
  return !quip.Line.empty();
}

bool ParseQuips(const std::string& text, std::vector<QuipBlock>& blocks, std::string& error) {
  std::istringstream in(text);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    bool ok;
    if (line.front() == '[' && line.back() == ']') {
      blocks.emplace_back();
      ok = ParseHeader(line, blocks.back());
    } else {
      Quip quip;
      ok = !blocks.empty() && ParseQuip(line, quip);
      if (ok) blocks.back().Quips.push_back(quip);
    }
    if (!ok) {
      error = "line " + std::to_string(lineNo) + ": " + line;
      return false;
    }
  }
  return true;
}

const std::vector<QuipBlock>& Blocks() {
  static std::vector<QuipBlock> blocks;
  static bool read = false;
  if (read) return blocks;
  read = true;
  std::string error;
  if (!ParseQuips(QuipsText, blocks, error)) {
    std::fprintf(stderr, "veltra: assets/story/quips.txt, %s\n", error.c_str());
    std::abort();
  }
  return blocks;
}

void Apply(const QuipBlock& block) {
  for (const Quip& q : block.Quips) {
    MessageText(q.Slot) = q.Line;
    if (q.Face != KeepFace) FaceCell(q.Slot) = static_cast<Integer>(q.Face);
  }
}

}  // namespace

void SetupQuips(Integer pilot) {
  if (pilot < 1 || pilot > 3) return;
  // The pilot's lines, then those of the course slot, then those of the area.
  for (QuipBlock::Kind kind : {QuipBlock::Base, QuipBlock::CourseSlot, QuipBlock::Area})
    for (const QuipBlock& block : Blocks()) {
      if (block.Pilot != pilot || block.When != kind) continue;
      if (kind == QuipBlock::Base || (kind == QuipBlock::CourseSlot && block.Value == CourseSlot) ||
          (kind == QuipBlock::Area && block.Value == AreaId))
        Apply(block);
    }
}
