// Scratch folders and whole-file reads for the tests of the files the game
// keeps for the player.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// The file's bytes as they stand on disk.
inline std::string czytaj_plik(const std::filesystem::path &p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A folder of the running test's own (name, process and test), not there yet.
inline std::filesystem::path folder_testu(const std::string &nazwa) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              (nazwa + "-" + std::to_string(getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  return dir;
}
