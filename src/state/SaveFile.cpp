#include "state/SaveFile.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/NumberText.hpp"
#include "state/CollectionTable.hpp"
#include "state/UpgradePrices.hpp"
#include "state/Utf16Text.hpp"

namespace orv {
namespace {

// The saved fields of the field list, in its order.
constexpr SaveKey kSaveKeys[] = {
#define ORV_NOT_SAVED(name, initial)
#define ORV_SAVE_KEY(name, initial, key) {#key, &GameState::name},
    ORV_GAME_STATE_FIELDS(ORV_NOT_SAVED, ORV_SAVE_KEY)
#undef ORV_SAVE_KEY
#undef ORV_NOT_SAVED
};
constexpr std::size_t kKeyCount = std::size(kSaveKeys);
static_assert(kKeyCount == kSaveKeyCount);

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Text as people write it: no control character but the tab (so no NUL, no stray CR).
bool isText(std::string_view s) {
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) return false;
  }
  return true;
}

// One line of the file, the way an INI reader sees it.
struct Line {
  enum Kind { blank, comment, header, setting, junk };
  Kind kind = blank;
  std::string_view raw;      // as in the file, without its line end
  std::string_view section;  // for a section header: its name
  std::string_view key;      // for a key line: the key and its value
  std::string_view value;
};

Line classify(std::string_view raw) {
  Line line;
  line.raw = raw;
  // A byte order mark opening a line (files pasted together by an editor) is no part of
  // what the line says, wherever it stands: the same rule as for the file's own mark, so a
  // line reads alike whether a save leaves it at the file's start or not.
  std::string_view unmarked = raw;
  while (unmarked.starts_with(kBom)) unmarked.remove_prefix(kBom.size());
  const std::string_view t = trim(unmarked);
  if (!isText(unmarked)) {
    line.kind = Line::junk;
  } else if (t.empty()) {
    line.kind = Line::blank;
  } else if (t.front() == ';' || t.front() == '#') {
    line.kind = Line::comment;
  } else if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
    line.kind = Line::header;
    line.section = trim(t.substr(1, t.size() - 2));
  } else if (const std::size_t eq = t.find('='); eq != std::string_view::npos) {
    line.kind = Line::setting;
    line.key = trim(t.substr(0, eq));
    line.value = trim(t.substr(eq + 1));
  } else {
    line.kind = Line::junk;  // text that is none of these: most often a line cut short
  }
  return line;
}

// Calls f(Line) for every line of `text`, each ended by LF, CRLF or a lone CR; byte order
// marks at the very start are dropped.
template <class F>
void forEachLine(std::string_view text, F&& f) {
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  while (!text.empty()) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    f(classify(text.substr(0, end)));
    if (end == text.size()) return;
    text.remove_prefix(text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
  }
}

std::optional<std::size_t> knownKey(std::string_view key) {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (kSaveKeys[i].key == key) return i;
  }
  return std::nullopt;
}

// A file taken apart: the values of the known keys of section "save", and the text a
// save carries over (everything else that is text, in three places).
struct ParsedSave {
  std::array<std::optional<double>, kKeyCount> values{};
  std::string preamble;       // lines before the first section
  std::string saveExtras;     // the save section's other lines
  std::string otherSections;  // every other section, headers included
  LoadReport report;
};

ParsedSave parse(std::string_view text) {
  // A UTF-16 file is read, and from its next save kept, as its text in UTF-8.
  const std::optional<std::string> decoded = utf16ToUtf8(text);
  if (decoded) text = *decoded;
  ParsedSave p;
  std::array<bool, kKeyCount> seen{};
  enum { before, inSave, inOther } where = before;
  bool anyContent = false;
  bool overflow = false;
  std::size_t kept = 0;
  const auto keep = [&](std::string& into, std::string_view raw) {
    if (overflow) return;
    kept += raw.size() + 1;
    if (kept > kMaxKeptText) {
      overflow = true;  // none of it is kept, counted as one dropped line
      ++p.report.linesDropped;
      p.preamble.clear();
      p.saveExtras.clear();
      p.otherSections.clear();
      return;
    }
    into.append(raw).push_back('\n');
  };
  forEachLine(text, [&](const Line& line) {
    if (line.kind != Line::blank) anyContent = true;
    if (line.kind == Line::junk) {
      ++p.report.linesDropped;
      return;
    }
    if (line.kind == Line::header) {
      where = line.section == kSaveSection ? inSave : inOther;
      if (where == inOther) keep(p.otherSections, line.raw);
      return;
    }
    if (where == inSave && line.kind == Line::setting) {
      if (const auto index = knownKey(line.key)) {
        if (seen[*index]) ++p.report.keysRepeated;
        seen[*index] = true;
        const std::optional<double> value = readNumber(line.value);
        if (!value) {
          ++p.report.keysInvalid;
        } else if (!p.values[*index]) {
          p.values[*index] = value;  // the first line that reads counts
        }
        return;
      }
    }
    std::string& into = where == before   ? p.preamble
                        : where == inSave ? p.saveExtras
                                          : p.otherSections;
    keep(into, line.raw);
  });
  for (const auto& v : p.values) p.report.keysRead += v ? 1 : 0;
  p.report.damaged = p.report.keysInvalid > 0 || p.report.keysRepeated > 0 ||
                     p.report.linesDropped > 0 || (anyContent && p.report.keysRead == 0);
  return p;
}

// The text a field is saved as. No value the file can hold is infinite or NaN, so such a
// field (only an overflow can make one) is written as the nearest value that reads back:
// the largest finite amount for an infinity, and what the file already held for NaN.
double savable(double value, std::optional<double> inFile, double fallback) {
  if (std::isnan(value)) return inFile.value_or(fallback);
  if (std::isinf(value)) {
    const double largest = std::numeric_limits<double>::max();
    return value > 0 ? largest : -largest;
  }
  return value;
}

}  // namespace

std::span<const SaveKey> saveKeys() {
  return kSaveKeys;
}

LoadReport readSaveText(std::string_view text, GameState& gs) {
  const GameState defaults;
  const ParsedSave p = parse(text);
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    gs.*kSaveKeys[i].member = p.values[i].value_or(defaults.*kSaveKeys[i].member);
  }
  return p.report;
}

std::string writeSaveText(const GameState& gs, std::string_view previous) {
  const GameState defaults;
  const ParsedSave p = parse(previous);
  // A kept line that starts with a byte order mark must not open the file, or the next
  // load would take it for the file's own mark and read that line differently.
  std::string_view preamble = p.preamble;
  while (preamble.starts_with(kBom)) preamble.remove_prefix(kBom.size());
  // Nor may one that starts with the bytes of a UTF-16 mark, or the next load would read the
  // whole file as UTF-16: a blank line goes before it (and stays, so this happens once).
  std::string out = startsWithUtf16Mark(preamble) ? "\n" : "";
  out += preamble;
  out.append("[").append(kSaveSection).append("]\n");
  char number[kNumberTextMax];
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    const SaveKey& key = kSaveKeys[i];
    const double value = savable(gs.*key.member, p.values[i], defaults.*key.member);
    const int n = writePlain(value, number);
    out.append(key.key).append("=").append(number, static_cast<std::size_t>(n)).push_back('\n');
  }
  out += p.saveExtras;
  out += p.otherSections;
  return out;
}

LoadReport load(GameState& gs, Storage& storage) {
  initLatePrices(gs);
  const SaveRead file = storage.read();
  if (file.unreadable()) {
    // What the game holds stays as it is: mid-game it is the progress just saved, and a
    // new game's values would be saved over the file at the next save.
    LoadReport report;
    report.unreadable = true;
    return report;
  }
  const LoadReport report = readSaveText(file.text, gs);
  if (report.damaged && file.hasText()) storage.keepDamagedCopy(file.text);
  return report;
}

bool save(GameState& gs, Storage& storage) {
  bool written = false;
  if (!gs.playsUnsaved) {
    // A file that is there but could not be read is not written over: what it holds
    // besides the thirty keys would be lost with it. The next save tries again.
    const SaveRead previous = storage.read();
    if (!previous.unreadable()) written = storage.write(writeSaveText(gs, previous.text));
  }
  updateMoney(gs);
  updateAutoPrice(gs);
  updateFiverPrice(gs);
  updateBounsPrice(gs);
  updateLuckyPrice(gs);
  return written;
}

}  // namespace orv
