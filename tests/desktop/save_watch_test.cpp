// The window's view of the save: it knows while writes fail, and says so once per failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/sdl/SaveWatch.hpp"

namespace orv::desktop {
namespace {

// A save file whose writes work or fail as the test says.
class SwitchedStorage : public Storage {
 public:
  bool works = true;
  SaveRead read() override {
    if (!readable) return SaveRead::failed();
    return text ? SaveRead::of(*text) : SaveRead::none();
  }
  bool readable = true;
  bool write(std::string_view t) override {
    if (works) text = std::string(t);
    return works;
  }
  void keepDamagedCopy(std::string_view) override {}
  std::optional<std::string> text;
};

TEST(SaveWatch, FailingUntilAWriteWorksWithOneLineEachTimeItStarts) {
  SwitchedStorage file;
  std::ostringstream log;
  SaveWatch watch(file, "/saves/orvanelle.ini", log);
  EXPECT_TRUE(watch.write("a"));
  EXPECT_FALSE(watch.failing());
  EXPECT_EQ(log.str(), "");

  file.works = false;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(watch.write("b"));
  EXPECT_TRUE(watch.failing());
  EXPECT_EQ(log.str(),
            "orvanelle: cannot write the save file /saves/orvanelle.ini: progress is not being "
            "saved\n");

  file.works = true;
  EXPECT_TRUE(watch.write("c"));
  EXPECT_FALSE(watch.failing());
  EXPECT_EQ(file.text, "c");
  file.works = false;
  watch.write("d");
  const std::string lines = log.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << "a new failure, a new line";
}

TEST(SaveWatch, AReadThatFailsShowsTheNoticeUntilAWriteWorks) {
  SwitchedStorage file;
  std::ostringstream log;
  SaveWatch watch(file, "/saves/orvanelle.ini", log);
  file.readable = false;
  EXPECT_TRUE(watch.read().unreadable());
  EXPECT_TRUE(watch.failing()) << "the game does not write over what it could not read";
  watch.read();
  const std::string lines = log.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
  file.readable = true;
  EXPECT_TRUE(watch.read().found == SaveRead::Found::noFile);
  EXPECT_TRUE(watch.failing()) << "nothing saved yet";
  EXPECT_TRUE(watch.write("a"));
  EXPECT_FALSE(watch.failing());
}

}  // namespace
}  // namespace orv::desktop
