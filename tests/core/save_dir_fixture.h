// A fresh game folder with an empty SAVE folder, made the current
// directory for the test and removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// Changes the working directory of the whole process, so tests built on it cannot run side by side
// in one process.
class SaveDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    temp_.emplace("corvane-save");
    // A failure here leaves SetUp at once, but TearDown still runs; the previous directory is
    // therefore recorded first.
    ASSERT_FALSE(temp_->Path().empty());
    dir_ = temp_->Path();
    std::filesystem::create_directory(dir_ / "SAVE");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    // Step out of the folder before the reset destroys the temporary directory.
    std::filesystem::current_path(previous_);
    temp_.reset();
  }

  void Touch(const std::string& relative, const std::vector<uint8_t>& bytes = {}) {
    // An output stream creates no folders, so missing parents are made first.
    std::filesystem::create_directories((dir_ / relative).parent_path());
    std::ofstream out(dir_ / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> Bytes(const std::string& relative) {
    std::ifstream in(dir_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::optional<support::TempDir> temp_;
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};
