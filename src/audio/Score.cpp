#include "audio/Score.hpp"

#include <cmath>

namespace orv {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
// Phrase names and loudness marks run on over all such characters, so a space must part them from
// a following note: @riffC4 asks for a phrase named riffC4.
bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_';
}

// Beats of a length letter, or 0 for another character.
double lengthOf(char c) {
  switch (c) {
    case 'w':
      return 4;
    case 'h':
      return 2;
    case 'q':
      return 1;
    case 'e':
      return 0.5;
    case 's':
      return 0.25;
    case 'z':
      return 0.125;
    case 't':
      return 1.0 / 3;
    // Every real length is above 0, so 0 is free to mean that the character is none.
    default:
      return 0;
  }
}

// Semitones above C of a note letter.
int stepOf(char c) {
  constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  // c must be A to G; readPitch checks this before it calls.
  return kSteps[c - 'A'];
}

}  // namespace

// The score is held by reference and the notes as a view, so both must outlive the reader.
NoteReader::NoteReader(const Score& score, std::string_view notes) : score_(score) {
  frames_[0].text = notes;
  depth_ = 1;
}

std::string_view NoteReader::errorText() const {
  if (error_.empty() || depth_ == 0) return {};
  const Frame& f = frames_[depth_ - 1];
  // Limited to the size because substr throws when it starts beyond the end. The text begins where
  // reading stopped, which can be just past the mistake: Cq, with no octave, gives q.
  const std::size_t from = f.at < f.text.size() ? f.at : f.text.size();
  return f.text.substr(from, 40);
}

bool NoteReader::fail(std::string_view message) {
  error_ = message;
  // Without this, next() could hand out keys of a chord that broke off halfway.
  chordCount_ = chordNext_ = 0;
  return false;
}

// The current character, once the finished phrases have been left; 0 at the very end.
char NoteReader::peek() {
  while (depth_ > 0) {
    Frame& f = top();
    while (f.at < f.text.size() && isSpace(f.text[f.at])) ++f.at;
    if (f.at < f.text.size()) return f.text[f.at];
    // A group's text runs to the end of its parent's, so coming to the end here means that the
    // group's ')' was not met.
    if (f.groupStart > 0) {
      fail("a group '(' is never closed");
      return 0;
    }
    if (depth_ == 1) return 0;
    --depth_;  // a phrase has ended: back to where it was called
  }
  return 0;
}

// Adds up tied lengths: q.+e is 1.5 + 0.5 = 2 beats. With no length in the text it returns false
// and leaves length alone, which is how a note takes the last one.
bool NoteReader::readLength(double& length) {
  Frame& f = top();
  double total = 0;
  for (;;) {
    const double beats = f.at < f.text.size() ? lengthOf(f.text[f.at]) : 0;
    if (beats == 0) {
      if (total > 0) fail("'+' must be followed by a length");
      break;
    }
    ++f.at;
    double one = beats;
    if (f.at < f.text.size() && f.text[f.at] == '.') {
      one *= 1.5;
      ++f.at;
    }
    total += one;
    if (f.at < f.text.size() && f.text[f.at] == '+') {
      ++f.at;
      continue;
    }
    break;
  }
  if (total > 0) length = total;
  return total > 0;
}

bool NoteReader::readPitch(int& key) {
  Frame& f = top();
  if (f.at >= f.text.size() || f.text[f.at] < 'A' || f.text[f.at] > 'G') {
    return fail("a note name A to G was expected");
  }
  int semitone = stepOf(f.text[f.at++]);
  if (f.at < f.text.size() && (f.text[f.at] == '#' || f.text[f.at] == 'b')) {
    semitone += f.text[f.at++] == '#' ? 1 : -1;
  }
  if (f.at >= f.text.size() || !isDigit(f.text[f.at])) return fail("a note needs its octave");
  const int octave = f.text[f.at++] - '0';
  // C4 is 12 * 5 + 0 = 60 and A4 is 69. The transposition goes into the key at once, so a later
  // '^' does not move a pitch that percussion steps already repeat.
  key = 12 * (octave + 1) + semitone + f.state.transpose;
  return true;
}

bool NoteReader::openGroup() {
  if (depth_ == kMaxDepth) return fail("groups and phrases are nested too deep");
  Frame& parent = top();
  // Find the matching ')' to learn the number of passes before the first one plays.
  std::size_t at = parent.at + 1;
  for (int open = 1; at < parent.text.size(); ++at) {
    if (parent.text[at] == '(') ++open;
    if (parent.text[at] == ')' && --open == 0) break;
  }
  std::size_t digits = at + 1;
  int passes = 0;
  while (digits < parent.text.size() && isDigit(parent.text[digits])) {
    passes = passes * 10 + (parent.text[digits++] - '0');
  }
  if (at >= parent.text.size()) return fail("a group '(' is never closed");
  if (passes < 1) return fail("a group needs its number of passes after ')'");
  // Stack slots are used again, so each field of the frame has to be set here. The parent stays at
  // its '(' until closeGroup moves it on.
  Frame& group = frames_[depth_++];
  group.text = parent.text;
  // At least 1, since a '(' comes before it; so 0 can mark a frame that is not a group.
  group.groupStart = parent.at + 1;
  group.at = group.groupStart;
  group.repeatsLeft = passes - 1;
  group.entry = group.state = parent.state;
  return true;
}

bool NoteReader::closeGroup() {
  Frame& group = top();
  // A phrase has its own frame with groupStart 0, so a ')' inside it cannot close a group of its
  // caller.
  if (group.groupStart == 0) return fail("')' without its '('");
  if (group.repeatsLeft > 0) {
    --group.repeatsLeft;
    group.at = group.groupStart;
    group.state = group.entry;
    return true;
  }
  std::size_t after = group.at + 1;
  while (after < group.text.size() && isDigit(group.text[after])) ++after;
  --depth_;
  // The group and its parent share one text, so the index holds in both. The parent's own state
  // comes back into force with the pop.
  top().at = after;
  return true;
}

bool NoteReader::callPhrase() {
  Frame& caller = top();
  std::size_t end = ++caller.at;
  while (end < caller.text.size() && isNameChar(caller.text[end])) ++end;
  const std::string_view name = caller.text.substr(caller.at, end - caller.at);
  for (const Phrase& phrase : score_.phrases) {
    if (phrase.name != name) continue;
    // This limit also ends a phrase that calls itself, with an error instead of endless reading.
    if (depth_ == kMaxDepth) return fail("groups and phrases are nested too deep");
    // Moved only once the phrase is found, so on a failure errorText() starts with the name.
    // peek() resumes the caller from here.
    caller.at = end;
    Frame& called = frames_[depth_++];
    called.text = phrase.notes;
    called.at = 0;
    called.groupStart = 0;
    called.repeatsLeft = 0;
    called.entry = called.state = caller.state;
    return true;
  }
  return fail("no phrase of that name");
}

bool NoteReader::next(Note& note) {
  if (chordNext_ < chordCount_) {
    note = chordNote_;
    note.key = chordKeys_[chordNext_++];
    return true;
  }
  while (error_.empty()) {
    const char c = peek();
    if (c == 0) return false;
    if (step(note)) return true;
  }
  return false;
}

bool NoteReader::step(Note& note) {
  Frame& f = top();
  State& s = f.state;
  const char c = f.text[f.at];
  // Called after the length is read, because the staccato mark comes last. The beat moves on once,
  // for a whole chord too.
  auto emit = [&](int key, double length, float velocity) {
    note = Note{beat_, length, key, velocity, false};
    if (f.at < f.text.size() && f.text[f.at] == '\'') {
      note.staccato = true;
      ++f.at;
    }
    beat_ += length;
    return true;
  };
  if (c >= 'A' && c <= 'G') {
    int key = 0;
    if (!readPitch(key)) return false;
    readLength(s.length);
    s.key = key;
    return emit(key, s.length, s.velocity);
  }
  if (c == '[') {
    ++f.at;
    chordCount_ = 0;
    for (;;) {
      while (f.at < f.text.size() && isSpace(f.text[f.at])) ++f.at;
      if (f.at >= f.text.size()) return fail("a chord '[' is never closed");
      if (f.text[f.at] == ']') break;
      if (chordCount_ == 8) return fail("a chord has at most 8 notes");
      if (!readPitch(chordKeys_[chordCount_])) return false;
      ++chordCount_;
    }
    ++f.at;
    if (chordCount_ == 0) return fail("an empty chord");
    readLength(s.length);
    s.key = chordKeys_[0];
    emit(chordKeys_[0], s.length, s.velocity);
    // The first note goes out now; next() copies the rest from this one with other keys, so they
    // share start, length and staccato.
    chordNote_ = note;
    chordNext_ = 1;
    return true;
  }
  if (c == 'x' || c == 'X' || c == 'o') {
    ++f.at;
    readLength(s.length);
    const float accent = c == 'X' ? 1.3f : (c == 'o' ? 0.5f : 1.0f);
    const float v = s.velocity * accent;
    // Capped at full strength: X under !ff would be 1.3. The accent stays out of s.velocity and so
    // ends with this step.
    return emit(s.key, s.length, v < 1 ? v : 1.0f);
  }
  if (c == 'r' || c == '-') {
    ++f.at;
    // Only a rest takes a length of its own. In -q the silence has the old length, and the q then
    // sets the new one.
    if (c == 'r') readLength(s.length);
    beat_ += s.length;
    return false;
  }
  // The '&& false' here and below does the work but reports that no note came of it.
  if (lengthOf(c) > 0) return readLength(s.length) && false;
  switch (c) {
    case '=': {
      ++f.at;
      int key = 0;
      if (readPitch(key)) s.key = key;
      return false;
    }
    case '!': {
      std::size_t end = ++f.at;
      while (end < f.text.size() && isNameChar(f.text[end])) ++end;
      const std::string_view mark = f.text.substr(f.at, end - f.at);
      constexpr std::string_view kMarks[] = {"pp", "p", "mp", "mf", "f", "ff"};
      constexpr float kLevels[] = {0.3f, 0.45f, 0.6f, 0.75f, 0.88f, 1.0f};
      for (std::size_t i = 0; i < 6; ++i) {
        if (mark == kMarks[i]) {
          s.velocity = kLevels[i];
          f.at = end;
          return false;
        }
      }
      return fail("loudness is one of !pp !p !mp !mf !f !ff");
    }
    case '^': {
      ++f.at;
      const bool down = f.at < f.text.size() && f.text[f.at] == '-';
      if (down) ++f.at;
      if (f.at >= f.text.size() || !isDigit(f.text[f.at])) return fail("'^' needs a number");
      int semitones = 0;
      while (f.at < f.text.size() && isDigit(f.text[f.at]))
        semitones = semitones * 10 + (f.text[f.at++] - '0');
      // Counted from the frame's entry, not added to the last '^': in a phrase called under ^5, ^2
      // gives 7 and a later ^0 goes back to 5.
      s.transpose = f.entry.transpose + (down ? -semitones : semitones);
      return false;
    }
    case '@':
      return callPhrase() && false;
    case '(':
      return openGroup() && false;
    case ')':
      return closeGroup() && false;
    case '|': {
      ++f.at;
      const double intoBar = std::fmod(beat_, score_.beatsPerBar);
      // The beat is a sum of fractions such as 1/3, so it may miss the bar by a hair on either
      // side; both are let through. Bars count from the start of the part, not of the phrase.
      if (intoBar > 1e-6 && score_.beatsPerBar - intoBar > 1e-6) {
        return fail("the bar before this bar line is not full");
      }
      return false;
    }
    default:
      return fail("a character the notation does not know");
  }
}

double scoreBeats(const Score& score) {
  double beats = 0;
  for (const Part& part : score.parts) {
    NoteReader reader(score, part.notes);
    Note note;
    while (reader.next(note)) {
    }
    if (reader.beat() > beats) beats = reader.beat();
  }
  return beats;
}

double scoreSeconds(const Score& score) {
  // 8 beats at 120 a minute are 4 seconds, and the tail is added to that.
  return scoreBeats(score) * 60 / score.bpm + score.tailSeconds;
}

}  // namespace orv
