// Without a display the game says so and exits, unless a driver without one is asked for.

#include <gtest/gtest.h>

#include "platform/sdl/NoDisplay.hpp"

namespace orv::desktop {
namespace {

TEST(NoDisplay, OnlyADriverWithoutADisplayThatNobodyAskedForStopsTheGame) {
  struct Case {
    const char* driver;
    const char* asked;
    bool stops;
  };
  const Case cases[] = {
      {"x11", nullptr, false},      {"wayland", nullptr, false},       {"KMSDRM", nullptr, false},
      {"offscreen", nullptr, true}, {"dummy", nullptr, true},          {"offscreen", "", true},
      {nullptr, nullptr, true},     {"offscreen", "offscreen", false}, {"dummy", "dummy", false},
      {"x11", "x11", false},
  };
  for (const Case& c : cases) {
    const std::string message = noDisplayMessage(c.driver, c.asked);
    EXPECT_EQ(!message.empty(), c.stops) << (c.driver ? c.driver : "(none)");
    if (c.stops) {
      EXPECT_NE(message.find("no display"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace orv::desktop
