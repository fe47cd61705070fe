// Shared set-up of the tests: a headless platform on the built data folder, and every shared
// variable back at its start value before each test.
#pragma once
#include <gtest/gtest.h>

#include <string>

// Restores all shared state and the headless platform's clock, input script, log and pictures.
void ResetForTest();

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetForTest(); }
};

// A fresh empty folder under the system's temporary folder; point the data folder at one before
// anything saves (SetDataFolder), so tests never write into the built content.
std::string MakeTempFolder(const std::string& tag);
