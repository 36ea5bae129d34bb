#include "format/Bignum.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orv {
namespace {

constexpr std::string_view kUnitWords[kUnitWordCount] = {
    "",   "만", "억", "조", "경",     "해",     "자",     "양",       "구",
    "간", "정", "재", "극", "항하사", "아승기", "나유타", "불가사의", "무량대수"};

// 10000^g as the literal nearest each power, so an amount that is exactly such a literal
// opens its group (1e24 * 1e4 would not land on 1e28 exactly).
constexpr double kGroupPower[kUnitWordCount] = {1,    1e4,  1e8,  1e12, 1e16, 1e20,
                                                1e24, 1e28, 1e32, 1e36, 1e40, 1e44,
                                                1e48, 1e52, 1e56, 1e60, 1e64, 1e68};
constexpr int kTopGroup = kUnitWordCount - 1;

// Amounts a hair below 10^40 have always shown as 9999간9999구 rather than rounding up into
// 정, and a player's purse that showed so goes on showing so.
constexpr double kFirstJeong = 1e40;
constexpr double kLargestBelowJeong = 99999999.0 * 1e32;

// From 10^72, past the last unit word, amounts are written with a power of ten.
constexpr double kPastUnitWords = 1e72;

// `value` to two decimals as text, then read back: a hair below a whole number becomes it.
double toTwoDecimals(double value, char (&buf)[48]) {
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return std::strtod(buf, nullptr);
}

// An amount from 0 up to, not including, 10000 as plain decimal text: the fraction cut (not
// rounded) to two decimals, so the text never shows more than the amount, and trailing
// zeros dropped. Digits from the seventh decimal on are floating-point residue (a purse of
// 2000 less a price of 1610.5100000000009 holds 389.4899999999991, meant as 389.49) and are
// rounded away before the cut; an amount that then reaches 10000 lies just below it, and
// its cut is 9999.99.
std::string_view belowTenThousand(double amount, char (&buf)[48]) {
  std::snprintf(buf, sizeof buf, "%.6f", amount);
  std::string_view text(buf);
  if (text.starts_with("10000")) return "9999.99";
  text = text.substr(0, text.find('.') + 3);
  while (text.ends_with('0')) text.remove_suffix(1);
  if (text.ends_with('.')) text.remove_suffix(1);
  return text;
}

// An amount of 10^72 or more (finite) as "1.234×10^72": four digits, cut like the groups'
// (a hair below the next digit counts as it, anything else is dropped), and always three
// decimals, so two amounts compare by their power first and then digit by digit.
void appendPowerOfTen(AmountText& out, double amount, char (&buf)[48]) {
  std::snprintf(buf, sizeof buf, "%.6e", amount);  // d.dddddde+XXX
  const std::string_view text(buf);
  const std::size_t e = text.find('e');
  out.append(text.substr(0, 5)).append("×10^").appendWhole(std::atoi(buf + e + 1));
}

}  // namespace

void fillBignum(GameState& gs) {
  for (std::size_t g = 0; g < gs.Bignum.size(); ++g) gs.Bignum[g] = std::string(kUnitWords[g]);
}

AmountText formatBignum(const GameState& gs, double amount) {
  AmountText out;
  if (std::isnan(amount) || amount == 0) return out.append("0"), out;  // -0 too
  char buf[48];
  // A negative amount is not one the game makes; it is shown with a sign rather than
  // hidden, and one whose text is 0 is plain 0.
  const char* sign = amount < 0 ? "-" : "";
  amount = std::fabs(amount);
  if (amount < 10000) {
    // Whole amounts as bare digits; a fraction (market prices after a rise, the purse after
    // trading them) cut to two decimals. Never a unit word: 9999.999 is 9999.99.
    const std::string_view text = belowTenThousand(amount, buf);
    if (text == "0") return out.append(text), out;
    return out.append(sign).append(text), out;
  }
  out.append(sign);
  if (std::isinf(amount)) return out.append("무한"), out;  // no amount the game holds
  if (amount < kFirstJeong && amount > kLargestBelowJeong) amount = kLargestBelowJeong;
  if (amount >= kPastUnitWords) return appendPowerOfTen(out, amount, buf), out;

  int g = 1;
  while (g < kTopGroup && amount >= kGroupPower[g + 1]) ++g;
  // The quotient lies from 10000 up to 100000000. Two decimals in text, read back, fraction
  // dropped: a quotient a hair below a whole number counts as that number, one a hair above
  // is cut to it.
  long long t = static_cast<long long>(std::floor(toTwoDecimals(amount / kGroupPower[g - 1], buf)));
  if (t >= 100000000) {
    // Rounded up to the next power of 10000 (9999억9999.9999만): that power opens the next
    // group, 1조0억, as the exact power itself does, rather than "10000억0만".
    if (g == kTopGroup) return appendPowerOfTen(out, kPastUnitWords, buf), out;
    ++g;
    t /= 10000;
  }
  const auto word = [&](int index) -> std::string_view { return gs.Bignum[index]; };
  out.appendWhole(t / 10000).append(word(g)).appendWhole(t % 10000).append(word(g - 1));
  return out;
}

}  // namespace orv
