// The built pictures against the picture catalogue (assets/art/catalogue.txt): every catalogued
// picture is in the data folder at its size, and every cell the game can draw holds a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/pictures.h"

namespace {

// X and Y are the top-left pixel, measured from the picture's top left; W and H are the width and
// height.
struct Rect {
  int X, Y, W, H;
};

struct Entry {
  std::string Family;
  int Index = 0;
  int Width = 0, Height = 0, CellW = 0, CellH = 0, Cols = 0, Rows = 0;
  std::vector<Rect> Drawn;  // the rectangles the game draws from this picture
  // The whole catalogue line, kept so that each error can quote it.
  std::string Line;
};

// "3" or "1-4" into [lo, hi].
bool ParseRange(const std::string& text, int& lo, int& hi) {
  std::istringstream in(text);
  if (!(in >> lo)) return false;
  hi = lo;
  char dash = 0;
  // For "1-4" the dash and 4 are read, and nothing may follow; for "3" no dash can be read, so hi
  // stays 3; "3x" fails because the character is not a dash.
  if (in >> dash) return dash == '-' && static_cast<bool>(in >> hi) && in.eof() && lo <= hi;
  return true;
}

// Value of a "key=" token in the description, or "" when there is none.
std::string Token(const std::string& line, const std::string& key) {
  size_t at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  // Skips the leading space, the key and the '=': for " rect=0,0,8,8" and key "rect", start is at
  // + 6.
  size_t start = at + key.size() + 2;
  size_t end = line.find(' ', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  // Empty parts are dropped, so "a,,b" gives two parts and a trailing separator adds none.
  while (std::getline(in, part, sep))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// "blank=r1-4,c1-4.r5": whether cell (col, row) is one that no code draws.
bool IsBlank(const std::string& spec, int col, int row, std::string& error) {
  for (const std::string& cell : Split(spec, ',')) {
    // An axis left out covers every index, so "r5" on its own blanks the whole of row 5.
    int clo = 0, chi = 1 << 20, rlo = 0, rhi = 1 << 20;
    for (const std::string& axis : Split(cell, '.')) {
      bool ok = axis.size() > 1 && (axis[0] == 'c' ? ParseRange(axis.substr(1), clo, chi)
                                    : axis[0] == 'r' ? ParseRange(axis.substr(1), rlo, rhi)
                                                     : false);
      if (!ok) error = "bad blank cell \"" + cell + "\"";
    }
    // For the cell "r1-4.c1-4", cell (2,3) matches, while (0,2) misses and the later cells are
    // tried.
    if (col >= clo && col <= chi && row >= rlo && row <= rhi) return true;
  }
  return false;
}

bool ParseSize(const std::string& text, int& a, int& b) {
  char x = 0;
  std::istringstream in(text);
  // "16x8" reads 16, 'x' and 8; "16x" fails, and so does a zero or a trailing space, because the
  // end of input must follow.
  return static_cast<bool>(in >> a >> x >> b) && x == 'x' && in.eof() && a > 0 && b > 0;
}

// Reads the catalogue; a line that does not parse is reported in `errors`.
std::vector<Entry> ReadCatalogue(std::vector<std::string>& errors) {
  std::vector<Entry> entries;
  std::ifstream file(std::string(VELTRA_SOURCE_DIR) + "/assets/art/catalogue.txt");
  // With no file, the loop reads nothing and only this error comes back.
  if (!file) errors.push_back("no catalogue");
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    Entry e;
    e.Line = line;
    std::istringstream in(line);
    std::string size, cell, grid;
    // A line holds the family, the index, the picture size, the cell size and the grid, for
    // example "EN 44 96x48 48x48 2x1".
    if (!(in >> e.Family >> e.Index >> size >> cell >> grid) || !ParseSize(size, e.Width, e.Height) ||
        !ParseSize(cell, e.CellW, e.CellH) || !ParseSize(grid, e.Cols, e.Rows)) {
      errors.push_back("unreadable: " + line);
      continue;
    }
    // The entry is still kept, so the later tests check its picture as well.
    if (e.Width != e.CellW * e.Cols || e.Height != e.CellH * e.Rows)
      errors.push_back("size is not cell size times grid: " + line);
    // A rect= token replaces the grid: only those rectangles are checked, and blank= is then
    // ignored.
    std::string rects = Token(line, "rect"), blank = Token(line, "blank"), error;
    if (!rects.empty()) {
      for (const std::string& r : Split(rects, ';')) {
        Rect rect{};
        char c1 = 0, c2 = 0, c3 = 0;
        std::istringstream rin(r);
        // The three separators are read into chars whose values are never checked; each rectangle
        // must lie wholly inside the picture.
        if (!(rin >> rect.X >> c1 >> rect.Y >> c2 >> rect.W >> c3 >> rect.H) || rect.W <= 0 || rect.H <= 0 ||
            rect.X < 0 || rect.Y < 0 || rect.X + rect.W > e.Width || rect.Y + rect.H > e.Height)
          errors.push_back("bad rect \"" + r + "\": " + line);
        else
          e.Drawn.push_back(rect);
      }
    } else {
      // For a 96x48 picture of 48x48 cells on a 2x1 grid, this gives (0,0) and (48,0), less any
      // cells marked blank.
      for (int row = 0; row < e.Rows; ++row)
        for (int col = 0; col < e.Cols; ++col)
          if (!IsBlank(blank, col, row, error)) e.Drawn.push_back({col * e.CellW, row * e.CellH, e.CellW, e.CellH});
    }
    // IsBlank sets the error on every cell, so a bad blank spec is reported once per line.
    if (!error.empty()) errors.push_back(error + ": " + line);
    entries.push_back(e);
  }
  return entries;
}

std::string PicturePath(const Entry& e) {
  std::string family = e.Family;
  // The family is lowered, so EN 44 is looked for as pic/en_44.png; the unsigned char keeps
  // tolower defined.
  std::transform(family.begin(), family.end(), family.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::string(VELTRA_TEST_DATA) + "/pic/" + family + "_" + std::to_string(e.Index) + ".png";
}

// Pictures copied whole (SRCCOPY) have no transparent parts: a hole would show as black.
bool CopiedWhole(const Entry& e) {
  return e.Family == "WEPTS" || e.Family == "AREGRA" || e.Family == "FACE" || e.Family == "CH" ||
         (e.Family == "STORY" && e.Index < 20);  // 20 and up: the credits' pictures, laid over a card
}
class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reading errors gathered here are reported by the well-formedness test, which adds its own to
    // them.
    entries_ = ReadCatalogue(errors_);
  }
  std::vector<Entry> entries_;
  std::vector<std::string> errors_;
};

TEST_F(ArtTest, CatalogueIsWellFormedAndHasNoDuplicates) {
  std::set<std::pair<std::string, int>> seen;
  const std::set<std::string> families = {"PLG", "EN", "TOKU", "MOJI", "HAI", "WEPTS", "AREGRA", "CH", "FACE", "STORY"};
  for (const Entry& e : entries_) {
    if (!seen.insert({e.Family, e.Index}).second) errors_.push_back("listed twice: " + e.Line);
    if (!families.count(e.Family)) errors_.push_back("unknown family: " + e.Line);
    if (e.Drawn.empty()) errors_.push_back("no cell is drawn: " + e.Line);
  }
  // Guards against a catalogue that stops reading partway.
  EXPECT_GT(entries_.size(), 100u);
  for (const std::string& error : errors_) ADD_FAILURE() << error;
}

TEST_F(ArtTest, EveryPictureIsBuiltAtItsSizeAndEveryDrawnCellHoldsAPicture) {
  for (const Entry& e : entries_) {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    if (!LoadPng(PicturePath(e).c_str(), width, height, argb)) {
      ADD_FAILURE() << "missing " << PicturePath(e);
      continue;
    }
    if (width != e.Width || height != e.Height) {
      ADD_FAILURE() << PicturePath(e) << " is " << width << "x" << height << ", the catalogue says " << e.Line;
      continue;
    }
    for (const Rect& r : e.Drawn) {
      int inside = 0;
      for (int y = r.Y; y < r.Y + r.H; ++y)
        for (int x = r.X; x < r.X + r.W; ++x) inside += (argb[static_cast<size_t>(y) * width + x] >> 24) >= 128;
      // A cell fails only if no pixel reaches the threshold; a picture copied whole must have
      // every pixel of the cell above it.
      if (inside == 0)
        ADD_FAILURE() << PicturePath(e) << ": the cell at " << r.X << "," << r.Y << " (" << r.W << "x" << r.H
                      << ") is empty";
      else if (CopiedWhole(e) && inside != r.W * r.H)
        ADD_FAILURE() << PicturePath(e) << ": the cell at " << r.X << "," << r.Y << " has transparent pixels";
    }
  }
}

}  // namespace
