#pragma once
// The save file in a folder on disk (desktop and headless front ends).
//
// A write never leaves a torn or empty file: the text goes to a temporary file in the same
// folder, is flushed to the disk, and is then renamed over the old file, which the rename
// replaces in one step. A write that fails anywhere leaves the old file as it was.

#include <string>

#include "engine/Platform.hpp"

namespace orv {

class FileStorage : public Storage {
 public:
  // `folder` must exist; the file is folder/orvanelle.ini.
  explicit FileStorage(std::string folder);

  std::optional<std::string> read() override;
  bool write(std::string_view text) override;
  void keepDamagedCopy(std::string_view text) override;

  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
  bool keptDamagedCopy_ = false;  // once per run
};

}  // namespace orv
