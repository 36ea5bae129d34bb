#pragma once
// A save file kept in memory, with a switch that makes writes fail.

#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.hpp"

namespace orv::test {

class MemoryStorage : public Storage {
 public:
  std::optional<std::string> text;
  std::vector<std::string> damagedCopies;
  int writes = 0;
  bool failWrites = false;
  bool failReads = false;  // the file is there but cannot be read (an I/O error)
  int reads = 0;

  SaveRead read() override {
    ++reads;
    if (failReads) return SaveRead::failed();
    return text ? SaveRead::of(*text) : SaveRead::none();
  }
  bool write(std::string_view t) override {
    if (failWrites) return false;
    ++writes;
    text = std::string(t);
    return true;
  }
  void keepDamagedCopy(std::string_view t) override { damagedCopies.emplace_back(t); }
};

}  // namespace orv::test
