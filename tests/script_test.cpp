// The script runner: its output lines, and bad lines that must stop it cleanly.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/common/ScriptRunner.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

struct ScriptResult {
  int code;
  std::string out;
  std::string err;
};

// Each script plays in a freshly started game of its own, so fields it sets and draws it rigs
// cannot reach the next case.
ScriptResult runScript(const std::string& script) {
  test::TestGame t;
  t.start();
  ScriptRunner runner(t.game, t.host);
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = runner.run(in, out, err);
  return {code, out.str(), err.str()};
}

TEST(ScriptRunner, BadLinesStopWithTheirNumberAndExitCodeTwo) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The messages tell a wrong form from a wrong range: 'x' is no whole number, while 7 and -1 are
  // but name no touch point. Field names match by exact case, so Gold is unknown.
  const Case cases[] = {
      {"jump", "unknown command 'jump'"},
      {"tap 10", "tap needs X and Y"},
      {"tap ten 10", "X 'ten' is not a number"},
      {"tap 10 10 7", "touch point must be 0 to 3, not 7"},
      {"tap 10 10 -1", "touch point must be 0 to 3, not -1"},
      {"press 1 2 x", "touch point 'x' is not a whole number"},
      {"step -3", "step count '-3' is not a whole number >= 0"},
      {"step 2.5", "step count '2.5' is not a whole number >= 0"},
      {"set nothing 1", "unknown field 'nothing'"},
      {"set gold", "set needs FIELD and VALUE"},
      {"set gold 1e999", "value '1e999' is not a number"},
      {"set gold nan", "value 'nan' is not a number"},
      {"get", "get needs FIELD"},
      {"get Gold", "unknown field 'Gold'"},
      {"answer maybe", "answer needs yes or no"},
      {"rig", "rig needs at least one number"},
      {"rig 1 two", "rig value 'two' is not a whole number"},
      {"room now", "room takes at most 0 argument(s)"},
  };
  for (const Case& c : cases) {
    const ScriptResult r =
        runScript("# a comment\n\nstep\n" + std::string(c.line) + "\nget gold\n");
    EXPECT_EQ(r.code, 2) << c.line;
    // The bad line is the fourth because the comment and the blank line before it are counted too.
    EXPECT_EQ(r.err, "line 4: " + std::string(c.message) + "\n") << c.line;
    EXPECT_EQ(r.out.find("gold="), std::string::npos) << "ran past the bad line: " << c.line;
  }
}

TEST(ScriptRunner, ALineOverTheCapStopsTheRunWithoutBeingReadWholeOrEchoed) {
  // The 8 characters of get gold, 4087 spaces and the newline make 4096 bytes.
  const std::string longest(ScriptRunner::kMaxLineBytes - 9, ' ');
  EXPECT_EQ(runScript("get gold" + longest + "\n").code, 0);  // exactly the cap
  // A "line" that never ends (as from a device): stopped at the cap, the rest left unread.
  const std::string endless = "step\nget gold" + longest + "xx" + std::string(1 << 20, 'y');
  test::TestGame t;
  t.start();
  ScriptRunner runner(t.game, t.host);
  std::istringstream in(endless);
  std::ostringstream out, err;
  EXPECT_EQ(runner.run(in, out, err), 2);
  EXPECT_EQ(err.str(), "line 2: longer than 4096 bytes\n");
  EXPECT_EQ(out.str(), "");
  // in_avail gives what is left in the string's buffer. Asking for half of the trailing megabyte
  // lets the runner read ahead a little without failing the test.
  EXPECT_GT(in.rdbuf()->in_avail(), 1 << 19);  // not read on to its end
}

TEST(ScriptRunner, AStopEndsTheRunBetweenStepsAndALongStepEndsWithTheGame) {
  test::TestGame t;
  t.start();
  int steps = 0;
  int stopAfter = 50;
  // This callback performs each step in the runner's place, which lets the test count them.
  ScriptRunner runner(t.game, t.host, [&](const InputFrame& in) {
    ++steps;
    t.stepWith(in);
  });
  // Zero means carry on; another value ends the run and becomes its exit code. Both counters are
  // captured by reference, so the second half can change them and keep the same runner.
  runner.stopWhen([&] { return steps >= stopAfter ? 143 : 0; });
  std::istringstream in("step 1000\nget gold\n");
  std::ostringstream out, err;
  EXPECT_EQ(runner.run(in, out, err), 143);
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(out.str(), "");

  // Quit with a yes: the game ends 30 steps later, and a step count far past that runs
  // no more of them (it would spin for hours before).
  stopAfter = 1 << 30;
  steps = 0;
  // The count is just below the largest signed 64-bit number, so it is accepted as a whole number,
  // and only the game's end can cut it short.
  std::istringstream quit("answer yes\nback\nstep 9000000000000000000\nended\n");
  EXPECT_EQ(runner.run(quit, out, err), 0);
  EXPECT_EQ(out.str(), "ended=1\n");
  // Allows some slack over the 30 steps the game takes to end.
  EXPECT_LE(steps, 40);
}

TEST(ScriptRunner, PrintsFieldsRoomAndNumbersInTheirShortestExactForm) {
  const ScriptResult r = runScript(
      "set gold 13750.000000000002\nget gold\nset gold 1e16\nget gold\nroom\nended\nstep 0\n");
  EXPECT_EQ(r.code, 0);
  // Shortest exact form: the first value needs all 17 digits, while 1e16 is shorter with an
  // exponent. The step of 0 is valid and prints nothing.
  EXPECT_EQ(r.out, "gold=13750.000000000002\ngold=1e+16\nroom=room_play\nended=0\n");
}

TEST(ScriptRunner, TapsOfOneStepGoDownTogetherAndAreUpAfterIt) {
  const ScriptResult r = runScript(
      "set gold 0\nrig 300 300\ntap 100 100 0\ntap 200 200 3\nstep\nget gold\n"
      "step 5\nget gold\n");
  // One rigged draw per press, both too high to be lucky, so each pays 1. A total of 2 shows that
  // points 0 and 3 both counted in the same step.
  EXPECT_EQ(r.out, "gold=2\ngold=2\n");
}

TEST(ScriptRunner, APressIsHeldUntilReleased) {
  // The step between release and the second press lets the game see the point up, so that the new
  // press counts as one.
  const ScriptResult r = runScript(
      "set gold 0\nrig 300 300\npress 100 100\nstep 40\nget gold\n"
      "release\nstep\npress 100 100\nstep\nget gold\n");
  EXPECT_EQ(r.out, "gold=1\ngold=2\n");
}

TEST(ScriptRunner, StateListsEveryFieldOnce) {
  const ScriptResult r = runScript("state\n");
  std::istringstream lines(r.out);
  std::string line;
  std::size_t count = 0;
  for (; std::getline(lines, line); ++count) {
    const std::string name = line.substr(0, line.find('='));
    EXPECT_TRUE(fieldByName(name).has_value()) << line;
  }
  // With each name already checked against the field table, an equal count shows that no line is
  // missing or extra.
  EXPECT_EQ(count, gameStateFields().size());
}

}  // namespace
}  // namespace orv
