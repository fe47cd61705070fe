// Shared set-up of the saved-file and ranking tests.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/game_test.h"
#include "platform/files.h"

// Each test saves into an empty data folder of its own, never into the built content.
class PersistTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Folder = MakeTempFolder("persist");
    SetDataFolder(Folder);
  }

  void WriteSaved(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(Folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::vector<uint8_t> ReadSaved(const std::string& name) {
    std::ifstream in(Folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string Folder;
};

// The file layouts written by hand, as any other program would write them: little-endian values.
inline void AppendLittleEndian(std::vector<uint8_t>& bytes, int size, int64_t value) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// One score.dat record: score, byte count, the name's bytes, pilot.
inline std::vector<uint8_t> ScoreRecord(int32_t score, const std::string& nameBytes, int16_t pilot) {
  std::vector<uint8_t> bytes;
  AppendLittleEndian(bytes, 4, score);
  AppendLittleEndian(bytes, 2, static_cast<int64_t>(nameBytes.size()));
  bytes.insert(bytes.end(), nameBytes.begin(), nameBytes.end());
  AppendLittleEndian(bytes, 2, pilot);
  return bytes;
}

inline std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
