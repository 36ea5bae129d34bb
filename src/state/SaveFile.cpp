#include "state/SaveFile.hpp"

#include <optional>
#include <vector>

#include "engine/NumberText.hpp"
#include "state/CollectionTable.hpp"
#include "state/UpgradePrices.hpp"

namespace orv {
namespace {

constexpr SaveKey kSaveKeys[] = {
    {"gold", &GameState::gold},
    {"moneyLv", &GameState::moneyLv},
    {"auto", &GameState::autoInterval},
    {"autoLv", &GameState::autoLv},
    {"lucky", &GameState::lucky},
    {"luckyLv", &GameState::luckyLv},
    {"bouns", &GameState::bouns},
    {"bounsLv", &GameState::bounsLv},
    {"fiverLv", &GameState::fiverLv},
    {"fiverTime", &GameState::fiverTime},
    {"production1", &GameState::production1},
    {"production2", &GameState::production2},
    {"production3", &GameState::production3},
    {"production4", &GameState::production4},
    {"production5", &GameState::production5},
    {"production6", &GameState::production6},
    {"production7", &GameState::production7},
    {"production8", &GameState::production8},
    {"production9", &GameState::production9},
    {"production10", &GameState::production10},
    {"productionPrice1", &GameState::productionPrice1},
    {"productionPrice2", &GameState::productionPrice2},
    {"productionPrice3", &GameState::productionPrice3},
    {"productionPrice4", &GameState::productionPrice4},
    {"productionPrice5", &GameState::productionPrice5},
    {"productionPrice6", &GameState::productionPrice6},
    {"productionPrice7", &GameState::productionPrice7},
    {"productionPrice8", &GameState::productionPrice8},
    {"productionPrice9", &GameState::productionPrice9},
    {"productionPrice10", &GameState::productionPrice10},
};
static_assert(std::size(kSaveKeys) == 30);

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// One line of the file, split the way an INI reader sees it.
struct Line {
  std::string_view raw;      // as in the file, without its line end
  std::string_view section;  // for a section header: its name
  std::string_view key;      // for a key line: the key
  std::string_view value;
  bool isSection = false;
  bool isKey = false;
};

// Splits text into lines (LF or CRLF ends, a leading byte order mark dropped).
std::vector<Line> splitLines(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    Line line{raw, {}, {}, {}};
    const std::string_view t = trim(raw);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      line.isSection = true;
      line.section = trim(t.substr(1, t.size() - 2));
    } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
      const std::size_t eq = t.find('=');
      if (eq != std::string_view::npos) {
        line.isKey = true;
        line.key = trim(t.substr(0, eq));
        line.value = trim(t.substr(eq + 1));
      }
    }
    lines.push_back(line);
  }
  return lines;
}

const SaveKey* knownKey(std::string_view key) {
  for (const SaveKey& k : kSaveKeys) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

}  // namespace

std::span<const SaveKey> saveKeys() { return kSaveKeys; }

LoadReport readSaveText(std::string_view text, GameState& gs) {
  const GameState defaults;
  std::array<std::optional<double>, std::size(kSaveKeys)> found{};
  std::array<bool, std::size(kSaveKeys)> seen{};
  LoadReport report;
  bool inSave = false;
  bool anyContent = false;
  for (const Line& line : splitLines(text)) {
    if (!trim(line.raw).empty()) anyContent = true;
    if (line.isSection) {
      inSave = line.section == kSaveSection;
      continue;
    }
    if (!inSave || !line.isKey) continue;
    const SaveKey* key = knownKey(line.key);
    if (key == nullptr) continue;
    const std::size_t index = static_cast<std::size_t>(key - kSaveKeys);
    if (seen[index]) continue;  // a repeated key: the first one counts
    seen[index] = true;
    found[index] = readNumber(line.value);
    if (found[index]) {
      ++report.keysRead;
    } else {
      ++report.keysInvalid;
    }
  }
  for (std::size_t i = 0; i < std::size(kSaveKeys); ++i) {
    gs.*kSaveKeys[i].member = found[i].value_or(defaults.*kSaveKeys[i].member);
  }
  report.damaged = report.keysInvalid > 0 || (anyContent && report.keysRead == 0);
  return report;
}

std::string writeSaveText(const GameState& gs, std::string_view previous) {
  // Everything the game does not own stays: lines before the first section, the unknown
  // lines of the save section (after the thirty keys), and every other section as it was.
  std::string preamble;
  std::string saveExtras;
  std::string otherSections;
  enum { before, inSave, inOther } where = before;
  for (const Line& line : splitLines(previous)) {
    if (line.isSection) {
      where = line.section == kSaveSection ? inSave : inOther;
      if (where == inOther) otherSections.append(line.raw).push_back('\n');
      continue;
    }
    switch (where) {
      case before:
        preamble.append(line.raw).push_back('\n');
        break;
      case inSave:
        if (!(line.isKey && knownKey(line.key))) saveExtras.append(line.raw).push_back('\n');
        break;
      case inOther:
        otherSections.append(line.raw).push_back('\n');
        break;
    }
  }

  std::string out = preamble;
  out.append("[").append(kSaveSection).append("]\n");
  char number[kNumberTextMax];
  for (const SaveKey& key : kSaveKeys) {
    const int n = writeShortest(gs.*key.member, number);
    out.append(key.key).append("=").append(number, static_cast<std::size_t>(n)).push_back('\n');
  }
  out += saveExtras;
  out += otherSections;
  return out;
}

LoadReport load(GameState& gs, Storage& storage) {
  initLatePrices(gs);
  const std::optional<std::string> text = storage.read();
  const LoadReport report = readSaveText(text ? std::string_view(*text) : std::string_view(), gs);
  if (report.damaged && text) storage.keepDamagedCopy(*text);
  return report;
}

bool save(GameState& gs, Storage& storage) {
  const std::optional<std::string> previous = storage.read();
  const bool written =
      storage.write(writeSaveText(gs, previous ? std::string_view(*previous) : std::string_view()));
  updateMoney(gs);
  updateAutoPrice(gs);
  updateFiverPrice(gs);
  updateBounsPrice(gs);
  updateLuckyPrice(gs);
  return written;
}

}  // namespace orv
