// The bounded cache of rendered lines, and the command line.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/LruCache.hpp"
#include "platform/sdl/Options.hpp"

namespace orv::desktop {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedAndReleasesIt) {
  LruCache<std::shared_ptr<int>> cache(3);
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
  cache.insert("소지금 1원", a);
  cache.insert("b", b);
  cache.insert("c", c);
  ASSERT_NE(cache.find("소지금 1원"), nullptr);  // now the most recent; "b" the least
  cache.insert("d", std::make_shared<int>(4));
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(b.use_count(), 1);  // the dropped value is released, not leaked
  EXPECT_EQ(**cache.find("소지금 1원"), 1);
  EXPECT_EQ(**cache.find("c"), 3);
  EXPECT_EQ(**cache.find("d"), 4);
  // Keys are the cache's own copies: the caller's text may go away.
  std::string temporary = "e";
  cache.insert(temporary, std::make_shared<int>(5));
  temporary[0] = 'x';
  EXPECT_NE(cache.find("e"), nullptr);
  cache.clear();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(a.use_count(), 1);
}

TEST(Options, ReadsTheOptionsAndRejectsWhatItCannotUse) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  };
  const Case cases[] = {
      {{"orvanelle"}, true},
      {{"orvanelle", "--save-dir", "/tmp/s", "--assets", "a", "--script", "x", "--screenshot",
        "y.png"},
       true},
      {{"orvanelle", "--save-dir"}, false},             // no value
      {{"orvanelle", "--save-dir", ""}, false},         // an empty one
      {{"orvanelle", "--screenshot", "y.png"}, false},  // nothing to end
      {{"orvanelle", "--fullscreen"}, false},           // unknown
      {{"orvanelle", "game.scr"}, false},               // a script needs --script
      {{"orvanelle", "--quit-after", "2.5", "--first-frame-line", "--frame-log", "f"}, true},
      {{"orvanelle", "--quit-after", "0"}, false},  // would never run
      {{"orvanelle", "--quit-after", "-1"}, false},
      {{"orvanelle", "--quit-after", "3s"}, false},  // not a number
      {{"orvanelle", "--quit-after", "inf"}, false},
      {{"orvanelle", "--quit-after", "1e9"}, true},
      {{"orvanelle", "--quit-after", "1e11"}, false},  // past what the step clock counts
      {{"orvanelle", "--frame-log"}, false},
      // --seed: as the headless runner reads it, and only for a script run.
      {{"orvanelle", "--script", "x", "--seed", "18446744073709551615"}, true},
      {{"orvanelle", "--seed", "5"}, false},  // nothing to seed
      {{"orvanelle", "--script", "x", "--seed", "-1"}, false},
      {{"orvanelle", "--script", "x", "--seed", "+5"}, false},
      {{"orvanelle", "--script", "x", "--seed", " 5"}, false},
      {{"orvanelle", "--script", "x", "--seed", "1.5"}, false},
      {{"orvanelle", "--script", "x", "--seed", "18446744073709551616"}, false},
      {{"orvanelle", "--save-dir", "/tmp/s", "--list-backups"}, true},
      {{"orvanelle", "--restore-backup", "day"}, true},
      {{"orvanelle", "--restore-backup"}, false},  // which one
      {{"orvanelle", "--list-backups", "--restore-backup", "hour"}, false},
  };
  for (const Case& c : cases) {
    Options options;
    std::string error;
    const bool ok = parseOptions(static_cast<int>(c.args.size()), c.args.data(), options, error);
    EXPECT_EQ(ok, c.ok) << (c.args.size() > 1 ? c.args[1] : "no arguments");
    EXPECT_EQ(error.empty(), c.ok);
  }
  Options options;
  std::string error;
  const char* args[] = {"orvanelle", "--save-dir", "/tmp/s",       "--assets", "a",
                        "--script",  "x",          "--screenshot", "y.png"};
  ASSERT_TRUE(parseOptions(9, args, options, error));
  EXPECT_EQ(options.saveDir, "/tmp/s");
  EXPECT_EQ(options.assetsDir, "a");
  EXPECT_EQ(options.script, "x");
  EXPECT_EQ(options.screenshot, "y.png");
  EXPECT_EQ(options.quitAfterSeconds, 0);
  EXPECT_FALSE(options.firstFrameLine);
  EXPECT_FALSE(options.seed.has_value());

  const char* seeded[] = {"orvanelle", "--script", "x", "--seed", "42"};
  ASSERT_TRUE(parseOptions(5, seeded, options, error));
  EXPECT_EQ(options.seed, 42u);

  const char* measured[] = {"orvanelle", "--quit-after", "2.5", "--first-frame-line"};
  ASSERT_TRUE(parseOptions(4, measured, options, error));
  EXPECT_EQ(options.quitAfterSeconds, 2.5);
  EXPECT_TRUE(options.firstFrameLine);
}

}  // namespace
}  // namespace orv::desktop
