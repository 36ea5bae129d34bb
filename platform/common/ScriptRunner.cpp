#include "platform/common/ScriptRunner.hpp"

#include <charconv>
#include <sstream>
#include <vector>

#include "Orvanelle.hpp"

namespace orv {
namespace {

// Splits at white space, so indents, repeated blanks and a carriage return before the line end
// vanish, and a blank line gives an empty list.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

std::string shortest(double value) {
  char buf[kNumberTextMax];
  return std::string(buf, static_cast<std::size_t>(writeShortest(value, buf)));
}

std::optional<long long> wholeNumber(const std::string& text) {
  long long value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up, so 12x fails although from_chars reads 12 from it; a value too
  // big for long long fails through ec.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads the optional touch point argument at `index`.
std::string touchPoint(const std::vector<std::string>& w, std::size_t index, int& point) {
  point = 0;
  if (w.size() <= index) return {};
  const auto p = wholeNumber(w[index]);
  if (!p) return "touch point '" + w[index] + "' is not a whole number";
  if (*p < 0 || *p >= kTouchPoints) return "touch point must be 0 to 3, not " + w[index];
  point = static_cast<int>(*p);
  return {};
}

std::string position(const std::vector<std::string>& w, double& x, double& y) {
  if (w.size() < 3) return w[0] + " needs X and Y";
  // Both are read before either is stored, so a bad Y leaves x and y untouched.
  const auto px = readNumber(w[1]);
  const auto py = readNumber(w[2]);
  if (!px) return "X '" + w[1] + "' is not a number";
  if (!py) return "Y '" + w[2] + "' is not a number";
  x = *px;
  y = *py;
  return {};
}

}  // namespace

// The function keeps references to game and host, as the runner itself does, so both must outlive
// it.
ScriptRunner::ScriptRunner(Game& game, RecordingPlatform& host)
    : ScriptRunner(game, host,
                   [&game, &host](const InputFrame& input) { host.step(game, input); }) {}

ScriptRunner::ScriptRunner(Game& game, RecordingPlatform& host,
                           std::function<void(const InputFrame&)> stepOnce)
    : game_(game), host_(host), stepOnce_(std::move(stepOnce)) {}

// The next line of `script` without its line end, as std::getline gives it; false at the end.
// A line over `most` bytes stops being read there and is marked `tooLong`.
static bool nextLine(std::istream& script, std::string& line, std::size_t most, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf& in = *script.rdbuf();
  for (;;) {
    const auto c = in.sbumpc();
    if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
      // A last line without a line end still counts; the call after it finds nothing and returns
      // false.
      return !line.empty();
    }
    if (c == '\n') return true;
    // The line end is tested first, so a line of exactly `most` bytes passes and one byte more is
    // too long.
    if (line.size() == most) {
      tooLong = true;
      return true;
    }
    line.push_back(std::streambuf::traits_type::to_char_type(c));
  }
}

int ScriptRunner::run(std::istream& script, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  bool tooLong = false;
  for (;;) {
    // Also ends a run whose step command broke off: runLine returns no problem then, so stopCode_
    // has to keep giving nonzero until it is asked again here.
    if (const int stop = stopCode_ ? stopCode_() : 0; stop != 0) {
      out.flush();
      return stop;
    }
    if (!nextLine(script, line, kMaxLineBytes, tooLong)) break;
    // Blank and comment lines count too, so the number reported is the line's place in the script.
    ++number;
    const std::string problem =
        tooLong ? "longer than " + std::to_string(kMaxLineBytes) + " bytes" : runLine(line, out);
    if (!problem.empty()) {
      out.flush();
      err << "line " << number << ": " << problem << "\n";
      return 2;
    }
  }
  out.flush();
  return 0;
}

void ScriptRunner::stepGame() {
  if (!game_.ended()) stepOnce_(next_);
  // What went down in this step is no longer new; taps are up again.
  for (int p = 0; p < kTouchPoints; ++p) {
    next_.points[p].pressed = false;
    if (releaseAfterStep_[p]) next_.points[p].down = false;
    releaseAfterStep_[p] = false;
  }
  next_.backPressed = false;
  next_.focusMoves = 0;
  next_.activatePressed = false;
}

// The commands, in the order the header lists them.
const ScriptRunner::Command ScriptRunner::kCommands[] = {
    {"step", 1, &ScriptRunner::step},
    {"tap", 3, &ScriptRunner::touch},
    {"press", 3, &ScriptRunner::touch},
    {"release", 1, &ScriptRunner::release},
    {"back", 0, &ScriptRunner::back},
    {"answer", -1, &ScriptRunner::answer},
    {"rig", -1, &ScriptRunner::rig},
    {"set", -1, &ScriptRunner::set},
    {"get", -1, &ScriptRunner::get},
    {"state", 0, &ScriptRunner::state},
    {"room", 0, &ScriptRunner::room},
    {"texts", 0, &ScriptRunner::draws},
    {"images", 0, &ScriptRunner::draws},
    {"entities", 0, &ScriptRunner::entities},
    {"sounds", 0, &ScriptRunner::sounds},
    {"questions", 0, &ScriptRunner::questions},
    {"ended", 0, &ScriptRunner::ended},
    {"key", -1, &ScriptRunner::key},
    {"press-place", -1, &ScriptRunner::pressPlace},
    {"describe", 0, &ScriptRunner::describe},
    {"announcements", 0, &ScriptRunner::announcements},
    {"focus", 0, &ScriptRunner::focus},
};

std::string ScriptRunner::runLine(const std::string& line, std::ostream& out) {
  const Words w = words(line);
  if (w.empty() || w[0].starts_with('#')) return {};
  for (const Command& command : kCommands) {
    if (command.name != w[0]) continue;
    if (command.mostArgs >= 0 && w.size() > static_cast<std::size_t>(command.mostArgs) + 1) {
      return w[0] + " takes at most " + std::to_string(command.mostArgs) + " argument(s)";
    }
    return (this->*command.run)(w, out);
  }
  return "unknown command '" + w[0] + "'";
}

std::string ScriptRunner::step(const Words& w, std::ostream&) {
  long long n = 1;
  if (w.size() > 1) {
    const auto count = wholeNumber(w[1]);
    if (!count || *count < 0) return "step count '" + w[1] + "' is not a whole number >= 0";
    n = *count;
  }
  // Once the game has ended a step does nothing more; a stop comes between steps too.
  for (long long i = 0; i < n && !game_.ended(); ++i) {
    if (stopCode_ && stopCode_() != 0) break;
    stepGame();
  }
  return {};
}

// tap and press: a tap goes up again after its step, a press stays down.
std::string ScriptRunner::touch(const Words& w, std::ostream&) {
  double x = 0, y = 0;
  int p = 0;
  if (auto e = position(w, x, y); !e.empty()) return e;
  if (auto e = touchPoint(w, 3, p); !e.empty()) return e;
  TouchPoint& point = next_.points[p];
  point.pressed = true;
  point.down = true;
  point.x = x;
  point.y = y;
  releaseAfterStep_[p] = w[0] == "tap";
  return {};
}

std::string ScriptRunner::release(const Words& w, std::ostream&) {
  int p = 0;
  if (auto e = touchPoint(w, 1, p); !e.empty()) return e;
  next_.points[p].down = false;
  next_.points[p].pressed = false;
  releaseAfterStep_[p] = false;
  return {};
}

std::string ScriptRunner::back(const Words&, std::ostream&) {
  next_.backPressed = true;
  return {};
}

std::string ScriptRunner::answer(const Words& w, std::ostream&) {
  if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return "answer needs yes or no";
  host_.question.queueAnswer(w[1] == "yes");
  return {};
}

std::string ScriptRunner::rig(const Words& w, std::ostream&) {
  if (w.size() < 2) return "rig needs at least one number";
  std::vector<long long> values;
  for (std::size_t i = 1; i < w.size(); ++i) {
    const auto v = wholeNumber(w[i]);
    if (!v) return "rig value '" + w[i] + "' is not a whole number";
    values.push_back(*v);
  }
  for (long long v : values) game_.random().rig(v);
  return {};
}

std::string ScriptRunner::set(const Words& w, std::ostream&) {
  if (w.size() != 3) return "set needs FIELD and VALUE";
  const auto field = fieldByName(w[1]);
  if (!field) return "unknown field '" + w[1] + "'";
  const auto value = readNumber(w[2]);
  if (!value) return "value '" + w[2] + "' is not a number";
  game_.state().** field = *value;
  return {};
}

std::string ScriptRunner::get(const Words& w, std::ostream& out) {
  if (w.size() != 2) return "get needs FIELD";
  const auto field = fieldByName(w[1]);
  if (!field) return "unknown field '" + w[1] + "'";
  out << w[1] << "=" << shortest(game_.state().**field) << "\n";
  return {};
}

std::string ScriptRunner::state(const Words&, std::ostream& out) {
  const GameState& gs = game_.state();
  for (const FieldInfo& f : gameStateFields())
    out << f.name << "=" << shortest(gs.*f.member) << "\n";
  return {};
}

std::string ScriptRunner::room(const Words&, std::ostream& out) {
  out << "room=" << game_.world().screenName() << "\n";
  return {};
}

// texts and images: what the last step drew.
std::string ScriptRunner::draws(const Words& w, std::ostream& out) {
  const bool texts = w[0] == "texts";
  for (const RecordingGraphics::Draw& d : host_.graphics) {
    if (texts && d.kind == RecordingGraphics::Draw::Kind::text) {
      out << "text " << d.slot << " " << (d.align == TextAlign::center ? "center" : "left") << " "
          << shortest(d.x) << " " << shortest(d.y) << " " << d.text << "\n";
    } else if (!texts && d.kind == RecordingGraphics::Draw::Kind::image) {
      out << "image " << spriteName(d.sprite) << " " << d.frame << " " << shortest(d.x) << " "
          << shortest(d.y) << " " << shortest(d.alpha) << "\n";
    } else if (!texts && d.kind == RecordingGraphics::Draw::Kind::imagePart) {
      out << "imagepart " << spriteName(d.sprite) << " " << d.frame << " " << shortest(d.width)
          << " " << shortest(d.x) << " " << shortest(d.y) << "\n";
    }
  }
  return {};
}

std::string ScriptRunner::entities(const Words&, std::ostream& out) {
  game_.world().forEachLive([&](const Entity& e) {
    out << "entity " << e.kind() << " " << shortest(e.x) << " " << shortest(e.y) << "\n";
  });
  return {};
}

std::string ScriptRunner::sounds(const Words&, std::ostream& out) {
  static constexpr const char* kOpNames[] = {"play", "pause", "resume", "stopall"};
  for (const RecordingAudio::Op& op : host_.audio.takeOps()) {
    out << "sound " << kOpNames[op.kind];
    if (op.kind != RecordingAudio::Op::stopAll) out << " " << soundName(op.sound);
    out << "\n";
  }
  return {};
}

std::string ScriptRunner::questions(const Words&, std::ostream& out) {
  for (const auto& q : host_.question.takeAsked()) {
    out << "question " << (q.answer ? "yes" : "no") << " " << q.text << "\n";
  }
  return {};
}

std::string ScriptRunner::ended(const Words&, std::ostream& out) {
  out << "ended=" << (game_.ended() ? 1 : 0) << "\n";
  return {};
}

// The keys a script may press: how far each moves the focus, or that it presses.
struct ScriptKey {
  std::string_view name;
  int focusMove;
  bool activates;
};
constexpr ScriptKey kScriptKeys[] = {
    {"tab", 1, false},   {"shift-tab", -1, false}, {"right", 1, false}, {"down", 1, false},
    {"left", -1, false}, {"up", -1, false},        {"enter", 0, true},  {"space", 0, true},
};

std::string ScriptRunner::key(const Words& w, std::ostream&) {
  if (w.size() == 2) {
    for (const ScriptKey& k : kScriptKeys) {
      if (k.name != w[1]) continue;
      next_.focusMoves += k.focusMove;
      next_.activatePressed = next_.activatePressed || k.activates;
      return {};
    }
  }
  return "key needs tab, shift-tab, left, right, up, down, enter or space";
}

std::string ScriptRunner::pressPlace(const Words& w, std::ostream&) {
  if (w.size() != 2) return "press-place needs ID";
  game_.press(w[1]);
  return {};
}

std::string ScriptRunner::describe(const Words&, std::ostream& out) {
  static constexpr const char* kRoles[] = {"button", "toggle", "text"};
  const ScreenDescription d = game_.describe();
  out << "screen " << d.screen << " " << d.title << " revision=" << d.revision << "\n";
  for (const Place& p : d.places) {
    out << "place " << p.id << " " << kRoles[static_cast<int>(p.role)] << " "
        << (p.enabled ? "enabled" : "disabled") << " " << shortest(p.x) << " " << shortest(p.y)
        << " " << shortest(p.w) << " " << shortest(p.h) << " name=" << p.name
        << " state=" << p.state << "\n";
  }
  return {};
}

std::string ScriptRunner::announcements(const Words&, std::ostream& out) {
  for (const std::string& line : game_.takeAnnouncements()) out << "say " << line << "\n";
  return {};
}

std::string ScriptRunner::focus(const Words&, std::ostream& out) {
  const std::string& id = game_.focusedPlace();
  out << "focus=" << (id.empty() ? "none" : id) << "\n";
  return {};
}

}  // namespace orv
