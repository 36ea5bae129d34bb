// Where the desktop keeps the save file when no folder is given.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/Paths.hpp"

namespace orv::desktop {
namespace {

namespace fs = std::filesystem;

// Sets HOME and XDG_DATA_HOME for one case, and puts back what they were.
class Environment {
 public:
  // Both old values are kept before either variable is changed. A null dataHome removes
  // XDG_DATA_HOME, while "" leaves it set but empty; the cases need the two told apart.
  Environment(const std::string& home, const char* dataHome) {
    keep("HOME", home_);
    keep("XDG_DATA_HOME", dataHome_);
    ::setenv("HOME", home.c_str(), 1);
    if (dataHome != nullptr) {
      ::setenv("XDG_DATA_HOME", dataHome, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }
  // Being a destructor, this also runs when a failed ASSERT leaves the test early.
  ~Environment() {
    restore("HOME", home_);
    restore("XDG_DATA_HOME", dataHome_);
  }

 private:
  // The value is copied because a later setenv may invalidate what getenv returned. An unset
  // variable leaves the optional empty, which makes restore unset it again.
  static void keep(const char* name, std::optional<std::string>& into) {
    if (const char* v = std::getenv(name)) into = v;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::optional<std::string> home_, dataHome_;
};

TEST(SaveFolder, AnEmptyOrRelativeDataHomeCountsAsUnset) {
  std::string base = (fs::temp_directory_path() / "orvanelle-paths-XXXXXX").string();
  // mkdtemp replaces the XXXXXX inside base itself, so home and data can be built only after it.
  ASSERT_NE(::mkdtemp(base.data()), nullptr);
  const std::string home = base + "/home";
  const std::string data = base + "/data";
  struct Case {
    const char* dataHome;
    std::string folder;
  };
  const Case cases[] = {
      {nullptr, home + "/.local/share/Vantorek/Orvanelle"},
      {"", home + "/.local/share/Vantorek/Orvanelle"},
      {"relative/data", home + "/.local/share/Vantorek/Orvanelle"},
      {data.c_str(), data + "/Vantorek/Orvanelle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome == nullptr ? "unset" : c.dataHome);
    const Environment env(home, c.dataHome);
    std::string error;
    const std::optional<std::string> folder = saveFolder("", error);
    ASSERT_TRUE(folder.has_value()) << error;
    EXPECT_EQ(*folder, c.folder);
    // The test never creates home or data, so the folder can exist only because saveFolder made
    // it.
    EXPECT_TRUE(fs::is_directory(*folder));
  }
  std::error_code ec;
  // With an error code given, a failed removal doesn't throw.
  fs::remove_all(base, ec);
}

}  // namespace
}  // namespace orv::desktop
