// Korean large amounts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "format/AmountFit.hpp"
#include "format/Bignum.hpp"
#include "support/TestGame.hpp"

namespace orv {
namespace {

std::string text(double amount) {
  GameState gs;
  fillBignum(gs);
  return std::string(formatBignum(gs, amount).view());
}

TEST(FormatBignum, WritesTheTwoHighestGroupsWithTheirUnitWords) {
  struct Case {
    double amount;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {100, "100"},
      {9000, "9000"},
      {9999, "9999"},
      {10000, "1만0"},
      {13750.000000000002, "1만3750"},
      {100000000, "1억0만"},
      {101200000.00000001, "1억120만"},
      {150000000, "1억5000만"},
      {10000000000, "100억0만"},
      {965000000000, "9650억0만"},
      {1000000000000, "1조0억"},
      {10000000000000000, "1경0조"},
      {123456789, "1억2345만"},  // the last four digits are dropped
      {10000005, "1000만5"},
      {99999999, "9999만9999"},
      {99999999.5, "9999만9999"},  // a hair above a whole quotient is cut
      {99999999.999, "1억0만"},    // a hair below rounds into the next group
      {999999990000, "9999억9999만"},
      {999999999999, "1조0억"},  // 9999억9999.9999만 rounds to the power itself
      {1e20, "1해0경"},
      {1e24, "1자0해"},
      {1e28, "1양0자"},
      {1e32, "1구0양"},
      {1e36, "1간0구"},
      {1.2345e39, "1234간5000구"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.amount), c.text) << c.amount;
}

// Below 10000 there is never a unit word, and the fraction is cut to two decimals, not
// rounded, so the purse never shows more than it holds; only a floating-point residue far
// below the last decimal is not taken for a shortfall.
TEST(FormatBignum, AmountsBelowTenThousandArePlainWithTheFractionCutToTwoDecimals) {
  struct Case {
    double amount;
    const char* text;
  };
  const Case cases[] = {
      {1100.0000000000002, "1100"},  // 1000 after one rise
      {1464.1000000000004, "1464.1"},
      {1210.0000000000002, "1210"},
      {0.5, "0.5"},
      {9999.99, "9999.99"},
      {0.004, "0"},
      {0.009, "0"},
      {1234.567, "1234.56"},
      {9999.995, "9999.99"},
      {9999.999, "9999.99"},
      {9999.9999999, "9999.99"},
      {std::nextafter(10000.0, 0.0), "9999.99"},
      {0.3, "0.3"},                           // held as 0.29999999999999998
      {2000 - 1610.51, "389.49"},             // held as 389.49000000000001
      {2000 - 1610.5100000000009, "389.49"},  // 389.4899999999991: a residue, not a shortfall
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.amount), c.text) << c.amount;
}

// From 10^40 on the unit words go on after 간 with the same two groups; past 무량대수 the
// amount is four digits and a power of ten, never capped, so two prices still compare.
TEST(FormatBignum, AmountsFromTenToTheFortyGoOnWithTheLaterUnitWords) {
  struct Case {
    double amount;
    const char* text;
  };
  const Case cases[] = {
      {1e40, "1정0간"},
      {1.2345e43, "1234정5000간"},
      {99999999.5e36, "9999정9999간"},  // cut, not rounded
      {std::nextafter(1e44, 0.0), "1재0정"},
      {1e44, "1재0정"},
      {1e48, "1극0재"},
      {1e50, "100극0재"},
      {1e52, "1항하사0극"},
      {1e56, "1아승기0항하사"},
      {1e60, "1나유타0아승기"},
      {1e64, "1불가사의0나유타"},
      {1e68, "1무량대수0불가사의"},
      {1e70, "100무량대수0불가사의"},
      {99999999e64, "9999무량대수9999불가사의"},   // the longest text
      {std::nextafter(1e72, 0.0), "1.000×10^72"},  // rounds up past the last word
      {1e72, "1.000×10^72"},
      {1.23456e75, "1.234×10^75"},
      {1.2349999999e75, "1.235×10^75"},  // a hair below the next digit counts as it
      {1e100, "1.000×10^100"},
      {std::numeric_limits<double>::max(), "1.797×10^308"},
      {-1e50, "-100극0재"},
      {-1e100, "-1.000×10^100"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.amount), c.text) << c.amount;
}

TEST(FormatBignum, AmountsTheGameNeverHoldsStillGiveAText) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(text(infinity), "무한");
  EXPECT_EQ(text(-infinity), "-무한");
  EXPECT_EQ(text(std::nan("")), "0");
  EXPECT_EQ(text(-0.0), "0");
  EXPECT_EQ(text(-0.001), "0");
  EXPECT_EQ(text(-0.009), "0");
  EXPECT_EQ(text(-5), "-5");
  EXPECT_EQ(text(-9999.999), "-9999.99");
  EXPECT_EQ(text(-12345), "-1만2345");
}

TEST(FormatBignum, ThePurseLineShowsTheFormattedPurse) {
  for (const auto& [gold, line] : {std::pair{0.0, "소지금:0원"},
                                   {13750.000000000002, "소지금:1만3750원"},
                                   {1e16, "소지금:1경0조원"},
                                   {99999999e64, "소지금:9999무량대수9999불가사의원"},
                                   {1e100, "소지금:1.000×10^100원"},
                                   {1234.5, "소지금:1234.5원"}}) {
    test::TestGame t;
    t.start();
    t.gs().gold = gold;
    t.step();
    const std::vector<std::string> texts = t.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
  }
}

// The purse line has 372 px beside the top bar's buttons, the market's price 300 px on its
// button. The widest line below 10^40 measures 371 px in NanumGothic Bold at 34 px.
TEST(AmountFit, OnlyLinesOfAmountsFromTenToTheFortyThatDoNotFitAreDrawnSmaller) {
  EXPECT_NEAR(estimatedTextWidth("소지금:9999억9999만원", 34), 371, 8);
  struct Case {
    double amount;
    int usualSlot;
    double width;
    int slot;
  };
  const Case cases[] = {
      {99999999e8, 0, 372, 0}, {-99999999e32, 0, 372, 0},  // below 10^40: as always
      {1e50, 0, 372, 0},       {99999999e48, 0, 372, 2},  {99999999e64, 0, 372, 5},
      {1e100, 0, 372, 1},      {-1e100, 0, 372, 1},       {99999999e64, 1, 300, 5},
      {1e50, 1, 300, 1},       {1e20, 1, 1, 1},
  };
  for (const Case& c : cases) {
    GameState gs;
    fillBignum(gs);
    FixedText<96> line;
    if (c.usualSlot == 0) line << "소지금:";
    line << formatBignum(gs, c.amount).view() << "원";
    const int slot = slotForAmountLine(line, c.amount, c.usualSlot, c.width);
    EXPECT_EQ(slot, c.slot) << line.view();
    if (c.amount >= 1e40 || c.amount <= -1e40) {
      EXPECT_LE(estimatedTextWidth(line, kFontSlots[slot].sizePx), c.width) << line.view();
    }
  }
}

}  // namespace
}  // namespace orv
