// The runtime's contract: timers, the step order, screen moves, taps on images.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "platform/common/RecordingPlatform.hpp"
#include "support/MemoryStorage.hpp"

namespace orv {
namespace {

// Members are built in the order they are declared: the host needs storage, and the world needs
// both the host's platform and random. Moving one up would hand out a reference to something not
// yet built.
struct Harness {
  test::MemoryStorage storage;
  RecordingPlatform host{storage, std::uint64_t{1}};
  RecordingGraphics& draws = host.graphics;
  Random random{1};
  World world{host.platform, random};
  std::vector<std::string> log;

  void step(const InputFrame& in = {}) {
    // The recording is told of the new step before the world draws, so a test can look at that
    // step's draws afterwards.
    draws.beginStep();
    world.step(in);
  }
};

// Logs every handler with the step it ran in.
class Probe : public Entity {
 public:
  static constexpr std::string_view kKind = "probe";
  Probe(Harness& h, std::string name) : Entity(kKind), h_(h), name_(std::move(name)) {}

  std::function<void(Probe&)> whenCreated, whenStepped, whenTapped;
  std::function<void(Probe&, int)> whenTimer;

  using Entity::setTimer;
  using Entity::timerLeft;
  using Entity::timerRunning;
  using Entity::world;

 protected:
  void note(const std::string& what) {
    // Gives lines such as "p.timer0@3": name, handler, number, then the world's step count, which
    // is 1 during the first step.
    h_.log.push_back(name_ + "." + what + "@" + std::to_string(world().now()));
  }
  // Unlike the other handlers it logs nothing, so the expected logs hold no line for a spawn.
  void onCreate() override {
    if (whenCreated) whenCreated(*this);
  }
  void onStep() override {
    // Noted before the callback, so the line is there even if the callback asks for a screen move
    // or destroys an entity.
    note("step");
    if (whenStepped) whenStepped(*this);
  }
  void onTimer(int t) override {
    note("timer" + std::to_string(t));
    if (whenTimer) whenTimer(*this, t);
  }
  void onTap(int p) override {
    note("tap" + std::to_string(p));
    if (whenTapped) whenTapped(*this);
  }
  void onDraw(Graphics& g) override {
    note("draw");
    drawSelf(g);
  }

 private:
  Harness& h_;
  std::string name_;
};

TEST(StepTimer, FiresOnceNStepsAfterItIsSet) {
  Harness h;
  auto& p = h.world.spawn<Probe>(0, 0, h, "p");
  p.setTimer(0, 3);  // set in step 0
  // Set in step 0 with length 3, the timer fires in step 3. Running on to step 6 would show a
  // second firing if it repeated.
  for (int i = 0; i < 6; ++i) h.step();
  std::vector<std::string> timers;
  for (const auto& line : h.log) {
    if (line.find("timer") != std::string::npos) timers.push_back(line);
  }
  EXPECT_EQ(timers, std::vector<std::string>{"p.timer0@3"});
  EXPECT_FALSE(p.timerRunning(0));
}

TEST(StepTimer, SetInsideItsOwnFiringCountsFromThatStep) {
  Harness h;
  auto& p = h.world.spawn<Probe>(0, 0, h, "p");
  // Set again while firing in step 2, it counts 2 + 2 = 4, then 6. Seven steps end just before the
  // next one, at 8.
  p.whenTimer = [](Probe& self, int t) { self.setTimer(t, 2); };
  p.setTimer(0, 2);
  for (int i = 0; i < 7; ++i) h.step();
  std::vector<std::string> timers;
  for (const auto& line : h.log) {
    if (line.find("timer") != std::string::npos) timers.push_back(line);
  }
  EXPECT_EQ(timers, (std::vector<std::string>{"p.timer0@2", "p.timer0@4", "p.timer0@6"}));
}

TEST(StepTimer, SettingARunningTimerStartsItOver) {
  Harness h;
  auto& p = h.world.spawn<Probe>(0, 0, h, "p");
  p.setTimer(1, 5);
  h.step();
  h.step();
  p.setTimer(1, 5);  // at step 2: fires at 7, not 5
  // These steps run to step 8, past both 5 and 7, so a firing at the old time would be in the log
  // as well.
  for (int i = 0; i < 6; ++i) h.step();
  EXPECT_NE(std::find(h.log.begin(), h.log.end(), "p.timer1@7"), h.log.end());
  EXPECT_EQ(std::find(h.log.begin(), h.log.end(), "p.timer1@5"), h.log.end());
}

TEST(StepTimer, FractionalLengthsRoundToTheNearestStep) {
  EXPECT_EQ(StepTimer::wholeSteps(303.00000000000006), 303);  // 10.1 x 30
  EXPECT_EQ(StepTimer::wholeSteps(155.99999999999997), 156);  // 5.2 x 30
  // A half goes up. In the two cases below, 0.2 would round to 0 and is raised to 1, and a length
  // that is not a number also becomes 1.
  EXPECT_EQ(StepTimer::wholeSteps(1200.5), 1201);
  EXPECT_EQ(StepTimer::wholeSteps(0.2), 1);  // a countdown always fires in a later step
  EXPECT_EQ(StepTimer::wholeSteps(std::nan("")), 1);
}

TEST(World, RunsTimersThenStepsThenTapsThenDraws) {
  Harness h;
  auto& a = h.world.spawn<Probe>(0, 0, h, "a");
  a.sprite = SpriteId::spr_button20;  // 160 x 110 around its origin
  // A length of 1 set before the first step makes the timer fire in step 1, so one step shows all
  // four phases.
  a.setTimer(0, 1);
  InputFrame in;
  // The tap at (0, 0) falls on the entity's own position, well inside its image.
  in.points[0] = {true, true, 0, 0};
  h.step(in);
  EXPECT_EQ(h.log, (std::vector<std::string>{"a.timer0@1", "a.step@1", "a.tap0@1", "a.draw@1"}));
}

TEST(World, AnEntityBornInAStepTakesItsFirstStepAndTapInTheNext) {
  Harness h;
  auto& parent = h.world.spawn<Probe>(0, 0, h, "parent");
  Probe* child = nullptr;
  // The null check lets only the first step spawn a child; without it step 2 would add another.
  parent.whenStepped = [&](Probe&) {
    if (!child) {
      child = &h.world.spawn<Probe>(0, 0, h, "child");
      child->sprite = SpriteId::spr_button20;
    }
  };
  InputFrame in;
  in.points[0] = {true, true, 0, 0};
  h.step(in);  // step 1: child born, draws but neither steps nor takes the tap
  // No tap comes with this step, so the log also shows that the tap of step 1 isn't saved up for
  // the child. The parent is given no sprite and logs no tap either.
  h.step();
  EXPECT_EQ(h.log, (std::vector<std::string>{"parent.step@1", "parent.draw@1", "child.draw@1",
                                             "parent.step@2", "child.step@2", "parent.draw@2",
                                             "child.draw@2"}));
}

TEST(World, AScreenMoveTakesEffectWhenTheAskingHandlerEnds) {
  Harness h;
  std::vector<std::string> seenScreens;
  h.world.defineScreen(0, "first", [&](World& w) {
    auto& asker = w.spawn<Probe>(0, 0, h, "asker");
    asker.whenStepped = [&](Probe& self) {
      // goTo only notes the wish: the name read right after it is still "first", and the move
      // happens once this handler has returned.
      self.world().goTo(1);
      seenScreens.push_back(std::string(self.world().screenName()));  // still the old screen
    };
    w.spawn<Probe>(0, 0, h, "later");  // gone before its step: the move came first
  });
  h.world.defineScreen(1, "second", [&](World& w) { w.spawn<Probe>(0, 0, h, "newcomer"); });
  auto& keeper = h.world.spawn<Probe>(0, 0, h, "keeper");
  // Being persistent takes the keeper through the move: it still draws in step 1, while asker and
  // later are gone.
  keeper.persistent = true;
  h.world.begin(0);
  h.step();
  EXPECT_EQ(seenScreens, std::vector<std::string>{"first"});
  EXPECT_EQ(h.world.screenName(), "second");
  // The move falls in the middle of step 1: "later" never gets its turn, and the newcomer is
  // already drawn in that step but doesn't step in it.
  EXPECT_EQ(h.log, (std::vector<std::string>{"keeper.step@1", "asker.step@1", "keeper.draw@1",
                                             "newcomer.draw@1"}));
}

TEST(World, ADestroyedEntityRunsNothingMore) {
  Harness h;
  auto& a = h.world.spawn<Probe>(0, 0, h, "a");
  auto& b = h.world.spawn<Probe>(0, 0, h, "b");
  b.setTimer(0, 1);
  // Timers run before steps, so b's timer still fires in step 1. Then a, created first, destroys b
  // before b's own step, and b isn't drawn either.
  a.whenStepped = [&](Probe&) { b.destroy(); };
  h.step();
  EXPECT_EQ(h.log, (std::vector<std::string>{"b.timer0@1", "a.step@1", "a.draw@1"}));
  EXPECT_EQ(h.world.liveCount(), 1u);
}

TEST(World, TapsHitImageBoundsAfterOriginAndMirroring) {
  // spr_right0 is 120 x 160 with its origin at (60, 80).
  struct Case {
    bool mirrored;
    double px, py;
    bool hit;
  };
  // At (400, 300) the image covers x from 340 to 460 and y from 220 to 380. The left and top edges
  // belong to it, the right and bottom ones don't: 340 hits, 460 misses.
  const Case cases[] = {
      {false, 400, 300, true},     {false, 340, 220, true},  {false, 339.9, 220, false},
      {false, 459.9, 379.9, true}, {false, 460, 300, false}, {false, 400, 380, false},
  };
  for (const Case& c : cases) {
    Harness h;
    auto& e = h.world.spawn<Probe>(400, 300, h, "e");
    e.sprite = SpriteId::spr_right0;
    e.mirrored = c.mirrored;
    EXPECT_EQ(e.onImage(c.px, c.py), c.hit) << c.px << "," << c.py;
  }
  // An off-centre origin shows mirroring: spr_fiver0 has its origin at its top-left corner.
  Harness h;
  auto& bar = h.world.spawn<Probe>(100, 100, h, "bar");
  bar.sprite = SpriteId::spr_fiver0;  // 600 x 44
  // Unmirrored, the bar covers x from 100 to 700. Mirrored about its origin at 100 it covers -500
  // to 100, so 650 and 50 change places.
  EXPECT_TRUE(bar.onImage(650, 120));
  EXPECT_FALSE(bar.onImage(50, 120));
  bar.mirrored = true;  // now it extends to the left of its origin
  EXPECT_FALSE(bar.onImage(650, 120));
  EXPECT_TRUE(bar.onImage(50, 120));
}

TEST(World, MotionAndAnimationAdvanceAfterTheHandlers) {
  Harness h;
  auto& e = h.world.spawn<Probe>(940, 1020, h, "thiefLike");
  e.sprite = SpriteId::spr_thief;  // 6 frames
  e.hspeed = -12;
  e.frameSpeed = 0.12;
  double seenX = 0;
  e.whenStepped = [&](Probe& self) { seenX = self.x; };
  h.step();
  // The handler still sees the starting place; the speed of -12 is added after it, giving 928 at
  // the end of the step.
  EXPECT_EQ(seenX, 940);
  EXPECT_EQ(e.x, 928);
  for (int i = 0; i < 99; ++i) h.step();
  EXPECT_EQ(e.x, 940 - 12 * 100);
  // 100 steps of 0.12 make 12, two full rounds of the 6 frames. The margin allows for rounding, as
  // 0.12 has no exact binary form.
  EXPECT_NEAR(e.frame, std::fmod(0.12 * 100, 6), 1e-9);
  EXPECT_EQ(e.frameIndex(), 0);  // 12.0 wraps to frame 0
}

TEST(World, DrawsByDepthLargerFirstTiesInCreationOrder) {
  Harness h;
  auto& front = h.world.spawn<Probe>(0, 0, h, "front");
  auto& back = h.world.spawn<Probe>(0, 0, h, "back");
  auto& middle = h.world.spawn<Probe>(0, 0, h, "middle");
  // The creation order differs from the drawing order on purpose of the check: back, made second,
  // comes first with depth 10, and front and middle tie at -5.
  front.depth = -5;
  back.depth = 10;
  middle.depth = -5;
  h.step();
  std::vector<std::string> draws;
  for (const auto& line : h.log) {
    if (line.find(".draw") != std::string::npos) draws.push_back(line);
  }
  EXPECT_EQ(draws, (std::vector<std::string>{"back.draw@1", "front.draw@1", "middle.draw@1"}));
}

// Whatever an entity's opacity has come to, a front end is handed one from 0 to 1.
TEST(World, OpacityHandedToTheRendererStaysWithinZeroAndOne) {
  struct Case {
    double alpha, drawn;
  };
  // Values past an end take that end, infinities included. NAN compares false with both limits, so
  // a plain clamp would pass it on; here it has to come out as 0.
  const Case cases[] = {{0.25, 0.25}, {1, 1},        {0, 0},         {7.5, 1},
                        {-0.5, 0},    {INFINITY, 1}, {-INFINITY, 0}, {NAN, 0}};
  for (const Case& c : cases) {
    Harness h;
    auto& probe = h.world.spawn<Probe>(0, 0, h, "probe");
    probe.sprite = SpriteId::spr_right0;
    probe.alpha = c.alpha;
    h.step();
    // Stops the test unless there is exactly one draw, since the next line reads the first entry.
    ASSERT_EQ(h.draws.end() - h.draws.begin(), 1) << c.alpha;
    EXPECT_EQ(h.draws.begin()->alpha, c.drawn) << c.alpha;
  }
}

TEST(Random, DrawsWholeNumbersInRangeAndHonoursRiggedValues) {
  Random r(42);
  // 301 places because irandom(300) can return both 0 and 300. The range checks in the loop stop
  // the test before a bad value could index past the end.
  std::vector<int> seen(301, 0);
  for (int i = 0; i < 200000; ++i) {
    const long long v = r.irandom(300);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 300);
    ++seen[v];
  }
  // 200000 / 301 is about 664 with a spread of some 26, so 450 lies about eight spreads below: an
  // even generator stays well clear of it.
  for (int count : seen) EXPECT_GT(count, 450);  // about 664 each
  r.rig(7);
  r.rig(1000);
  // Rigged values come back in the order they were given and aren't fitted to the range asked for:
  // irandom(1) returns 1000.
  EXPECT_EQ(r.irandom(300), 7);
  EXPECT_EQ(r.irandom(1), 1000);
  for (int i = 0; i < 1000; ++i) {
    const double d = r.range(900, 3000);
    ASSERT_GE(d, 900);
    ASSERT_LT(d, 3000);
  }
}

TEST(Random, ReseedingWithUnchangedEntropyStillMovesOn) {
  // The entropy source returns 123 each time. A reseed built on that alone would start the same
  // sequence over and give one number 50 times.
  Random r(5, [] { return std::uint64_t{123}; });
  std::vector<long long> draws;
  for (int i = 0; i < 50; ++i) {
    r.reseed();
    draws.push_back(r.irandom(300));
  }
  // unique only folds equal neighbours, so the draws have to be sorted first.
  std::sort(draws.begin(), draws.end());
  // 50 even draws from 301 values give about 46 different ones, so 30 leaves room for chance
  // repeats.
  EXPECT_GT(std::unique(draws.begin(), draws.end()) - draws.begin(), 30);
}

}  // namespace
}  // namespace orv
