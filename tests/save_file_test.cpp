// The save file: its keys and their order, exact numbers, what it keeps, and what every
// kind of damaged file yields.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "state/CollectionTable.hpp"
#include "state/SaveFile.hpp"
#include "state/UpgradePrices.hpp"
#include "support/MemoryStorage.hpp"

namespace orv {
namespace {

using test::MemoryStorage;

// Compares the stored bytes, not the values: -0.0 and 0.0 are equal under == but differ here, and
// a NaN matches a NaN of the same bits, which == would refuse.
bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A literal with its NUL bytes.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  // N counts the NUL the compiler adds at the end, so N - 1 drops that one alone. The explicit
  // length keeps the NULs inside the literal; a construction from the pointer alone would stop at
  // the first of them.
  return std::string(literal, N - 1);
}

// A state whose every saved field differs from a new game's.
GameState playedState() {
  GameState gs;
  // Doubles of this size lie 4 apart, so adding 8 gives an exact neighbour that a writer with too
  // few digits would lose.
  gs.gold = 9007199254740992.0 * 3 + 8;  // beyond 2^53
  gs.moneyLv = 57;
  gs.autoLv = 11;
  gs.autoInterval = 10.1;
  for (int i = 0; i < 10; ++i) gs.autoInterval -= 0.1;  // 9.099999999999994, not 9.1
  gs.fiverLv = 14;
  for (int i = 0; i < 13; ++i) gs.fiverTime += 0.2;
  gs.lucky = gs.luckyLv = 23;
  gs.bounsLv = 30;
  gs.bouns = 34;
  for (int k = 1; k <= kProperties; ++k) {
    productionOwned(gs, k) = k % 2;
    // Property k's price rises k + 3 times, so the first is multiplied by 1.1 four times and the
    // second five times. Repeated products gather rounding remainders, which only an exact number
    // format brings back.
    for (int rise = 0; rise < k + 3; ++rise) productionPriceOf(gs, k) *= 1.1;
  }
  return gs;
}

// The thirty keys the game's save file has always had, in their order: a field added later
// is written too (one line a saved field), and these stand as they did.
TEST(SaveFile, WritesTheThirtyKeysInOrderAsPlainNumbers) {
  const std::string thirty =
      "gold=0\nmoneyLv=1\nauto=10.1\nautoLv=1\nlucky=1\nluckyLv=1\nbouns=5\nbounsLv=1\n"
      "fiverLv=1\nfiverTime=5\n"
      "production1=0\nproduction2=0\nproduction3=0\nproduction4=0\nproduction5=0\n"
      "production6=0\nproduction7=0\nproduction8=0\nproduction9=0\nproduction10=0\n"
      "productionPrice1=1000\nproductionPrice2=5000\nproductionPrice3=25000\n"
      "productionPrice4=70000\nproductionPrice5=450000\nproductionPrice6=1800000\n"
      "productionPrice7=5000000\nproductionPrice8=24000000\nproductionPrice9=72000000\n"
      "productionPrice10=150000000\n";
  const std::string text = writeSaveText(GameState{}, "");
  ASSERT_TRUE(text.starts_with("[save]\n"));
  // One line a saved key, in the list's order; of them, the thirty as they were.
  std::string keys, known;
  std::size_t lines = 0;
  for (std::size_t at = 7, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(at, end - at);
    ASSERT_LT(lines, saveKeys().size());
    EXPECT_EQ(line.substr(0, line.find('=')), saveKeys()[lines].key);
    if (("\n" + thirty).find("\n" + line + "\n") != std::string::npos) known += line + "\n";
    ++lines;
  }
  EXPECT_EQ(lines, saveKeys().size());
  EXPECT_EQ(known, thirty);
}

TEST(SaveFile, SaveThenLoadGivesBackEverySavedFieldBitForBit) {
  const GameState played = playedState();
  const double extremes[] = {std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             -0.0,
                             1e-7,
                             1.5e300,
                             123456789012345678901234.0};
  for (double extreme : extremes) {
    GameState gs = played;
    gs.productionPrice10 = extreme;
    MemoryStorage storage;
    ASSERT_TRUE(save(gs, storage));
    GameState back;
    const LoadReport report = load(back, storage);
    EXPECT_EQ(report.keysRead, kSaveKeyCount);
    EXPECT_FALSE(report.damaged);
    for (const SaveKey& key : saveKeys()) {
      EXPECT_TRUE(sameBits(back.*key.member, gs.*key.member))
          << key.key << ": " << back.*key.member << " vs " << gs.*key.member;
    }
    EXPECT_TRUE(storage.damagedCopies.empty());
  }
}

TEST(SaveFile, LoadWithoutAFileGivesANewGameAndComputesNothingDerived) {
  MemoryStorage storage;  // no file
  // Starting from a played state shows that load puts saved fields back to their new-game values
  // when there is no file, and does not simply leave them alone.
  GameState gs = playedState();
  // These numbers are markers: if load computed the derived fields from the levels, they would be
  // overwritten and the checks below would fail.
  gs.money = 777;
  gs.moneyPrice = 778;
  gs.autoPrice = gs.fiverPrice = gs.bounsPrice = gs.luckyPrice = 779;
  const LoadReport report = load(gs, storage);
  const GameState fresh;
  for (const SaveKey& key : saveKeys()) EXPECT_EQ(gs.*key.member, fresh.*key.member) << key.key;
  EXPECT_EQ(gs.price101, 200000000000);  // the late table, filled first
  EXPECT_EQ(gs.price130, 965000000000);
  EXPECT_EQ(gs.money, 777);
  EXPECT_EQ(gs.moneyPrice, 778);
  for (double price : {gs.autoPrice, gs.fiverPrice, gs.bounsPrice, gs.luckyPrice}) {
    EXPECT_EQ(price, 779);
  }
  EXPECT_FALSE(report.damaged);
  EXPECT_TRUE(storage.damagedCopies.empty());
}

TEST(SaveFile, LoadLeavesDerivedFieldsEvenWhenTheFileHoldsOtherLevels) {
  MemoryStorage storage;
  storage.text = "[save]\nmoneyLv=80\nautoLv=50\nfiverLv=50\nbounsLv=50\nluckyLv=50\n";
  GameState gs;
  load(gs, storage);
  EXPECT_EQ(gs.moneyLv, 80);
  // Level 80 has been read, yet money and the prices still hold what a new GameState starts with.
  // They catch up at the next save, which recomputes them.
  EXPECT_EQ(gs.money, 1);
  EXPECT_EQ(gs.moneyPrice, 100);
  EXPECT_EQ(gs.autoPrice, 100);
  EXPECT_EQ(gs.luckyPrice, 100);
}

TEST(SaveFile, SaveRecomputesTheDerivedFieldsAfterWritingEvenWhenTheWriteFails) {
  for (bool fail : {false, true}) {
    MemoryStorage storage;
    storage.failWrites = fail;
    GameState gs;
    gs.moneyLv = 5;
    gs.autoLv = 10;
    gs.fiverLv = 11;
    gs.bounsLv = 130;
    gs.luckyLv = 101;
    // -1 marks every derived field, so one that save forgot to recompute would still show it.
    gs.money = gs.moneyPrice = gs.autoPrice = gs.fiverPrice = gs.bounsPrice = gs.luckyPrice = -1;
    // Levels 130 and 101 take their prices from the late table, so it has to be filled before save
    // recomputes. Here no load has run to fill it.
    initLatePrices(gs);
    EXPECT_EQ(save(gs, storage), !fail);
    EXPECT_EQ(gs.money, 15);
    EXPECT_EQ(gs.moneyPrice, 15 * 300);
    EXPECT_EQ(gs.autoPrice, 9000);
    // The last digit is a rounding remainder and is compared exactly. Reordering the
    // multiplications behind this price could give a plain 13750 and fail here.
    EXPECT_EQ(gs.fiverPrice, 13750.000000000002);
    // The entry for level 130, price130, times 2.5; the lucky price at level 101 is price101
    // unscaled.
    EXPECT_EQ(gs.bounsPrice, 965000000000 * 2.5);
    EXPECT_EQ(gs.luckyPrice, 200000000000);
    // Only a write that succeeded is sure to have left text to look into.
    if (!fail) {
      // The derived values are never written.
      EXPECT_EQ(storage.text->find("money="), std::string::npos);
      // The keys productionPrice1 to productionPrice10 do not match, because a digit stands
      // between Price and the equals sign. Only a derived name such as moneyPrice would be found.
      EXPECT_EQ(storage.text->find("Price="), std::string::npos);
    }
  }
}

TEST(SaveFile, KeepsWhatTheGameDoesNotKnowAsItWas) {
  MemoryStorage storage;
  storage.text =
      "; written by hand\n"
      "[save]\n"
      "gold=5\n"
      "nickname=두꺼비\n"
      "# a note\n"
      "\n"
      "[cloud]\n"
      "token = abc=def\n"
      "gold=99\n";
  GameState gs;
  EXPECT_FALSE(load(gs, storage).damaged);
  EXPECT_EQ(gs.gold, 5);  // not the gold of [cloud]
  gs.gold = 6;
  save(gs, storage);
  const std::string& text = *storage.text;
  EXPECT_TRUE(text.starts_with("; written by hand\n[save]\ngold=6\nmoneyLv=1\n")) << text;
  // After the last saved key's line.
  const std::string keys = writeSaveText(gs, "");
  const std::string lastKey = keys.substr(keys.rfind('\n', keys.size() - 2) + 1);
  EXPECT_TRUE(
      text.ends_with(lastKey + "nickname=두꺼비\n# a note\n\n[cloud]\ntoken = abc=def\ngold=99\n"))
      << text;
  const std::string once = text;
  save(gs, storage);
  EXPECT_EQ(*storage.text, once);  // a save of a save changes nothing
}

TEST(SaveFile, AnInfiniteOrNaNFieldIsWrittenAsAValueThatReadsBack) {
  MemoryStorage storage;
  storage.text = "[save]\nproductionPrice3=123.5\n";
  GameState gs;
  // The reader refuses inf and nan as damage, so save must not write them. Infinity becomes the
  // largest finite double, and a NaN falls back to the value the file already holds, here 123.5.
  gs.gold = std::numeric_limits<double>::infinity();
  gs.productionPrice3 = std::nan("");
  gs.productionPrice4 = std::nan("");  // the file holds none: the new-game price
  save(gs, storage);
  GameState back;
  const LoadReport report = load(back, storage);
  EXPECT_FALSE(report.damaged);
  EXPECT_EQ(back.gold, std::numeric_limits<double>::max());
  EXPECT_EQ(back.productionPrice3, 123.5);
  EXPECT_EQ(back.productionPrice4, 70000);
}

// What each kind of damaged or unusual file yields. Keys not named in `values` must hold
// their new-game value.
struct BadFile {
  const char* what;
  std::string text;
  // Indexed by the key as the file spells it, so autoInterval's value stands under auto.
  std::map<std::string, double> values;
  // Expected both as the report's flag and as the number of copies load makes of the file: one or
  // none.
  bool damaged;
};

// Appends whole lines until the size is reached, so the result can be longer than asked by up to
// one byte less than a line. The line must not be empty, or the loop would not end.
std::string manyMegabytes(std::string_view line, std::size_t size) {
  std::string out;
  while (out.size() < size) out += line;
  return out;
}

// `units` (UTF-16 code units, the mark among them) as bytes in either order.
std::string utf16(std::initializer_list<char16_t> units, bool little) {
  std::string out;
  for (const char16_t u : units) {
    // Splits the unit into its two bytes. The mark 0xFEFF gives FF and FE, written FF FE in
    // little-endian order and FE FF in big-endian.
    const char lo = static_cast<char>(u & 0xFF);
    const char hi = static_cast<char>(u >> 8);
    out += little ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}
std::string utf16(std::u16string_view text, bool little) {
  std::string out;
  // The braces pick the overload above, so the byte order is decided in one place. Surrogate pairs
  // need no care, as each half is a unit of its own.
  for (const char16_t u : text) out += utf16({u}, little);
  return out;
}

// As a Windows editor writes it: the mark, CRLF, a Korean note with a character outside
// the basic plane (a surrogate pair).
constexpr std::u16string_view kUtf16Save =
    u"\uFEFF; 메모 \U0001F4B0\r\n[save]\r\ngold=5\r\nmoneyLv=3\r\n";

TEST(SaveFile, AUtf16FileReadsAndIsKeptAsItsUtf8Text) {
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    MemoryStorage storage;
    storage.text = utf16(kUtf16Save, little);
    GameState gs;
    const LoadReport report = load(gs, storage);
    EXPECT_EQ(gs.gold, 5);
    EXPECT_EQ(gs.moneyLv, 3);
    EXPECT_FALSE(report.damaged);
    ASSERT_TRUE(save(gs, storage));
    EXPECT_TRUE(storage.text->starts_with("; \xEB\xA9\x94\xEB\xAA\xA8 \xF0\x9F\x92\xB0\n[save]\n"));
  }
  // Broken UTF-16: half a surrogate pair is a replacement character (still text), and a
  // last odd byte (a file cut short) goes.
  GameState gs;
  const std::string broken = utf16({0xFEFF, u'[', u's', u'a', u'v', u'e', u']', u'\n', u';', 0xD800,
                                    u'\n', u'g', u'o', u'l', u'd', u'=', u'7', u'\n'},
                                   true) +
                             "g";
  EXPECT_FALSE(readSaveText(broken, gs).damaged);
  EXPECT_EQ(gs.gold, 7);
  EXPECT_NE(writeSaveText(gs, broken).find(";\xEF\xBF\xBD\n"), std::string::npos);

  // A kept line (not the file's start) that opens with the bytes of a UTF-16 mark is no mark,
  // and a save must not turn it into one.
  const std::string notAMark = "\x01\n\xFF\xFEnote\n[save]\ngold=9\n";
  const std::string saved = writeSaveText(gs, notAMark);
  GameState back;
  const LoadReport report = readSaveText(saved, back);
  EXPECT_FALSE(report.damaged);
  EXPECT_EQ(report.keysRead, kSaveKeyCount);
  EXPECT_EQ(writeSaveText(back, saved), saved);  // and from then on nothing changes
}

TEST(SaveFile, EveryKindOfBadFileStartsAGameWithWhatStillReads) {
  const double nan = std::nan("");
  const BadFile cases[] = {
      {"empty", "", {}, false},
      {"only gold", "[save]\ngold=4200\n", {{"gold", 4200}}, false},
      {"truncated mid-line",
       "[save]\ngold=12345\nmoneyLv=7\nauto=9.6\nautoL",
       {{"gold", 12345}, {"moneyLv", 7}, {"auto", 9.6}},
       true},
      {"truncated mid-value", "[save]\ngold=12345\nmoneyLv=1", {{"gold", 12345}}, false},
      {"binary", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=\x01"), {}, true},
      {"binary around a save",
       bytes("\0\x01\x02\n[save]\ngold=5\n\xff\0\x7f\n"),
       {{"gold", 5}},
       true},
      {"no save section", "[other]\ngold=5\nmoneyLv=9\n", {}, true},
      {"keys before any section", "gold=5\n", {}, true},
      {"section name in capitals", "[SAVE]\ngold=5\n", {}, true},
      {"repeated key", "[save]\ngold=5\ngold=7\n", {{"gold", 5}}, true},
      {"repeated key, first bad", "[save]\ngold=abc\ngold=7\n", {{"gold", 7}}, true},
      {"two save sections",
       "[save]\ngold=5\n[x]\ny=1\n[save]\nmoneyLv=3\n",
       {{"gold", 5}, {"moneyLv", 3}},
       false},
      {"CRLF line ends", "[save]\r\ngold=5\r\nmoneyLv=3\r\n", {{"gold", 5}, {"moneyLv", 3}}, false},
      {"CR line ends", "[save]\rgold=5\rmoneyLv=3\r", {{"gold", 5}, {"moneyLv", 3}}, false},
      {"byte order mark", "\xEF\xBB\xBF[save]\ngold=5\n", {{"gold", 5}}, false},
      {"junk, then a line with a byte order mark",
       bytes("\x01\n\xEF\xBB\xBFx=1\n[save]\ngold=5\n"),
       {{"gold", 5}},
       true},
      {"a section header opening with a byte order mark, not at the start",
       "\n\xEF\xBB\xBF[notes]\nkept=1\n[save]\ngold=5\n",
       {{"gold", 5}},
       false},
      {"spaces and tabs", " [ save ] \n\tgold = 5 \t\n", {{"gold", 5}}, false},
      {"nan", "[save]\ngold=nan\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"inf", "[save]\ngold=inf\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"-inf", "[save]\ngold=-inf\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"1e999", "[save]\ngold=1e999\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"1e-999", "[save]\ngold=1e-999\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"0x10", "[save]\ngold=0x10\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"12abc", "[save]\ngold=12abc\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"+5", "[save]\ngold=+5\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"empty value", "[save]\ngold=\nmoneyLv=3\n", {{"moneyLv", 3}}, true},
      {"value with a NUL", bytes("[save]\ngold=5\0\nmoneyLv=3\n"), {{"moneyLv", 3}}, true},
      {"-0", "[save]\ngold=-0\n", {{"gold", -0.0}}, false},
      {"negative purse, kept as read",
       "[save]\ngold=-5\nmoneyLv=0\n",
       {{"gold", -5}, {"moneyLv", 0}},
       false},
      {"exponent", "[save]\ngold=1.5e20\n", {{"gold", 1.5e20}}, false},
      {"several megabytes of notes",
       "[save]\ngold=5\nmoneyLv=3\n[notes]\n" + manyMegabytes("note=0123456789abcdef\n", 5 << 20),
       {{"gold", 5}, {"moneyLv", 3}},
       true},
      {"several megabytes of binary around a save",
       manyMegabytes(bytes("\0\x01\xfe\xff"), 3 << 20) + "\n[save]\ngold=5\n" +
           manyMegabytes(bytes("\x02\x03\n"), 3 << 20),
       {{"gold", 5}},
       true},
  };
  const GameState fresh;
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStorage storage;
    storage.text = c.text;
    GameState gs;
    gs.productionPrice1 = nan;  // every field is written by load, known key or not
    const LoadReport report = load(gs, storage);
    for (const SaveKey& key : saveKeys()) {
      const auto it = c.values.find(std::string(key.key));
      const double expected = it != c.values.end() ? it->second : fresh.*key.member;
      EXPECT_TRUE(sameBits(gs.*key.member, expected))
          << key.key << " = " << gs.*key.member << ", expected " << expected;
    }
    EXPECT_EQ(report.damaged, c.damaged);
    // A damaged file is copied, whole, before the save that replaces it.
    ASSERT_EQ(storage.damagedCopies.size(), c.damaged ? 1u : 0u);
    if (c.damaged) {
      EXPECT_EQ(storage.damagedCopies[0], c.text);
    }

    // The save that follows writes a file that reads whole, to the same values, and small.
    ASSERT_TRUE(save(gs, storage));
    GameState again;
    const LoadReport after = readSaveText(*storage.text, again);
    EXPECT_EQ(after.keysRead, kSaveKeyCount);
    EXPECT_FALSE(after.damaged);
    EXPECT_LE(storage.text->size(), 1000 + kMaxKeptText);
    for (const SaveKey& key : saveKeys()) {
      EXPECT_TRUE(sameBits(again.*key.member, gs.*key.member)) << key.key;
    }
    const std::string once = *storage.text;
    load(again, storage);
    save(again, storage);
    EXPECT_EQ(*storage.text, once);  // from then on, a save changes nothing
    EXPECT_EQ(storage.damagedCopies.size(), c.damaged ? 1u : 0u);
  }
}

TEST(SaveFile, UnknownTextUpToTheLimitIsKeptAndBeyondItDropped) {
  for (std::size_t size : {kMaxKeptText - 100, kMaxKeptText + 100}) {
    // The header takes 8 bytes and the four-byte lines fill the rest. They may overshoot by up to
    // 3 bytes, well inside the 100 on either side of the limit.
    const std::string notes = "[notes]\n" + manyMegabytes("n=1\n", size - 8);
    MemoryStorage storage;
    storage.text = "[save]\ngold=5\n" + notes;
    GameState gs;
    const bool kept = size < kMaxKeptText;
    // Text too long to keep counts as damage, so the original is copied before a save drops the
    // notes.
    EXPECT_EQ(load(gs, storage).damaged, !kept);
    save(gs, storage);
    EXPECT_EQ(storage.text->ends_with(notes), kept) << size;
  }
}

}  // namespace
}  // namespace orv
