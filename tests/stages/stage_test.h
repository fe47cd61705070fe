// Shared set-up of the stage tests: a clean game state, an event log, and data folders of built
// or hand-made maps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/game_test.h"
#include "core/numeric.h"
#include "platform/surface.h"

class StageTest : public GameTest {
 protected:
  std::string Folder;
  std::string LogPath;

  void SetUp() override;
  void TearDown() override;

  // Occurrences of `text` in the event log so far.
  int CountLogged(const std::string& text) const;
  // Makes Folder the data folder, with the built pictures and every map file filled with `fill`.
  void UseMapsOf(uint8_t fill);
  void WriteMap(const std::string& name, const std::vector<uint8_t>& bytes) const;
  // Sets up a layer so that the next ScrollBackground paints a new row: the row pointer one above
  // `row`, the offset about to run out.
  static void DueRow(int layer, Integer row, Integer col = 0);
};

// Whether the 32 x 32 block at (x, y) of `a` equals the block at (sx, sy) of `b`.
bool SameBlock(const Surface& a, int x, int y, const Surface& b, int sx, int sy, int w = 32, int h = 32);
