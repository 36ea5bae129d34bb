#include "format/Bignum.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orv {
namespace {

constexpr std::string_view kUnitWords[10] = {"", "만", "억", "조", "경", "해", "자", "양", "구", "간"};

// 10000^g as the literal nearest each power, so an amount that is exactly such a literal
// opens its group (1e24 * 1e4 would not land on 1e28 exactly).
constexpr double kGroupPower[10] = {1, 1e4, 1e8, 1e12, 1e16, 1e20, 1e24, 1e28, 1e32, 1e36};

// The largest amount the ten unit words can write.
constexpr double kLargestShown = 99999999.0 * 1e32;

void appendSmall(AmountText& out, double amount) {
  // Below 10000: whole amounts as digits; a fraction (market prices after a rise, and the
  // purse after trading them) to two decimals, trailing zeros dropped.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", amount);
  std::string_view text(buf);
  while (text.ends_with('0')) text.remove_suffix(1);
  if (text.ends_with('.')) text.remove_suffix(1);
  out.append(text);
}

}  // namespace

void fillBignum(GameState& gs) {
  for (std::size_t g = 0; g < gs.Bignum.size(); ++g) gs.Bignum[g] = std::string(kUnitWords[g]);
}

AmountText formatBignum(const GameState& gs, double amount) {
  AmountText out;
  if (std::isnan(amount)) return out.append("0"), out;
  if (amount < 0) {
    out.append("-");
    amount = -amount;
  }
  if (amount < 10000) return appendSmall(out, amount), out;
  if (amount > kLargestShown) amount = kLargestShown;

  int g = 1;
  while (g < 9 && amount >= kGroupPower[g + 1]) ++g;
  const double quotient = amount / kGroupPower[g - 1];
  // Two decimals in text, read back, fraction dropped: a quotient a hair below a whole
  // number counts as that number, one a hair above is cut to it.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", quotient);
  long long t = static_cast<long long>(std::floor(std::strtod(buf, nullptr)));
  if (t >= 100000000 && g < 9) {  // rounded up into the next group: 9999.999..만 is 1억
    ++g;
    t /= 10000;
  }
  const auto word = [&](int index) -> std::string_view { return gs.Bignum[index]; };
  out.appendWhole(t / 10000).append(word(g)).appendWhole(t % 10000).append(word(g - 1));
  return out;
}

}  // namespace orv
