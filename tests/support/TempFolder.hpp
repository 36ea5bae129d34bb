/*
 * Each object creates a folder with a unique name under the system's temporary directory and owns
 * it until it is destroyed, so tests running side by side do not meet. The static read and write
 * go straight to the disk, which lets a test check a storage class without trusting its own
 * answers.
 */
#pragma once
// A fresh folder on disk for one test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace orv::test {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X characters in this buffer, so it must be writable. If it fails,
    // path_ stays empty.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orvanelle-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may leave the folder read-only, and then its entries could not be deleted. The error
    // codes keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // The names in the folder.
  std::set<std::string> names() const {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
      out.insert(entry.path().filename().string());
    }
    return out;
  }

  // A file that is missing or cannot be opened reads as an empty string.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::string path_;
};

}  // namespace orv::test
