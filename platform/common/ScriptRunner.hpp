#pragma once
// Drives a running game from a script: one command a line, blank lines and lines starting
// with '#' skipped. The commands and their output lines are the project's automation
// interface; keep them stable.
//
//   step [N]            run N steps (default 1)
//   tap X Y [P]         touch point P (0-3) goes down at layout (X, Y) in the next step,
//                       up again after it
//   press X Y [P]       touch point P goes down in the next step and stays down
//   release [P]         touch point P goes up
//   back                the back key goes down in the next step
//   answer yes|no       the answer to the next yes/no question (unqueued ones get no)
//   rig N [N ...]       results of the next whole-number draws
//   set FIELD VALUE     set a GameState field
//   get FIELD           FIELD=VALUE
//   state               every field, FIELD=VALUE one a line
//   room                room=NAME
//   texts               text SLOT ALIGN X Y TEXT, for every text drawn in the last step
//   images              image NAME FRAME X Y ALPHA | imagepart NAME FRAME WIDTH X Y
//   entities            entity NAME X Y, for every live entity
//   sounds              sound play|pause|resume NAME | sound stopall, since the last call
//   questions           question yes|no TEXT, since the last call
//   ended               ended=1 once the program has ended, else ended=0
//   key KEY             a key goes down in the next step: tab, shift-tab, left, right, up,
//                       down (the focus moves), enter, space (the focused place is pressed)
//   press-place ID      the place ID of the screen is pressed in the next step (a tap at its
//                       centre); nothing when the screen has no such place then
//   describe            screen NAME TITLE revision=N, then for every place:
//                       place ID ROLE enabled|disabled X Y W H name=NAME state=STATE
//   announcements       say TEXT, for every line to be said since the last call
//   focus               focus=ID, or focus=none
//
// A line that cannot be read stops the run: "line N: WHAT" on the error stream, exit 2. So
// does a line longer than kMaxLineBytes, which is not read further (a file with no line ends,
// such as a device that never ends, is no script).

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/common/RecordingPlatform.hpp"

namespace orv {

class ScriptRunner {
 public:
  // The game runs on `host`, one step of it at a time (RecordingPlatform::step).
  ScriptRunner(Game& game, RecordingPlatform& host);
  // `stepOnce` runs one step of the game with the given input and whatever the host does
  // around it (rendering a window, say); it calls host.beginStep() itself.
  ScriptRunner(Game& game, RecordingPlatform& host,
               std::function<void(const InputFrame&)> stepOnce);

  // The longest line a script may hold, in bytes.
  static constexpr std::size_t kMaxLineBytes = 4096;

  // Asked before every line and every step: nonzero stops the run at once with that exit
  // code (the host was told to stop; it saves and goes).
  void stopWhen(std::function<int()> stopCode) { stopCode_ = std::move(stopCode); }

  // Runs every line of `script`; 0 when all of it ran, 2 at the first bad line, or the
  // stop code.
  int run(std::istream& script, std::ostream& out, std::ostream& err);
  // Runs one line; an empty string when it ran, else what was wrong with it.
  std::string runLine(const std::string& line, std::ostream& out);

 private:
  using Words = std::vector<std::string>;
  // One command of the script: its name, what it takes (for the error of a line that gives
  // it more), and what it does. `mostArgs` < 0: the command checks its arguments itself.
  struct Command {
    std::string_view name;
    int mostArgs;
    std::string (ScriptRunner::*run)(const Words& w, std::ostream& out);
  };
  static const Command kCommands[];

  void stepGame();

  std::string step(const Words& w, std::ostream& out);
  std::string touch(const Words& w, std::ostream& out);
  std::string release(const Words& w, std::ostream& out);
  std::string back(const Words& w, std::ostream& out);
  std::string answer(const Words& w, std::ostream& out);
  std::string rig(const Words& w, std::ostream& out);
  std::string set(const Words& w, std::ostream& out);
  std::string get(const Words& w, std::ostream& out);
  std::string state(const Words& w, std::ostream& out);
  std::string room(const Words& w, std::ostream& out);
  std::string draws(const Words& w, std::ostream& out);
  std::string entities(const Words& w, std::ostream& out);
  std::string sounds(const Words& w, std::ostream& out);
  std::string questions(const Words& w, std::ostream& out);
  std::string ended(const Words& w, std::ostream& out);
  std::string key(const Words& w, std::ostream& out);
  std::string pressPlace(const Words& w, std::ostream& out);
  std::string describe(const Words& w, std::ostream& out);
  std::string announcements(const Words& w, std::ostream& out);
  std::string focus(const Words& w, std::ostream& out);

  Game& game_;
  RecordingPlatform& host_;
  std::function<void(const InputFrame&)> stepOnce_;
  std::function<int()> stopCode_;

  // Input waiting for the next step.
  InputFrame next_{};
  bool releaseAfterStep_[kTouchPoints] = {};
};

}  // namespace orv
