// Korean large amounts.

#include <gtest/gtest.h>

#include "format/Bignum.hpp"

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
      {123456789, "1억2345만"},      // the last four digits are dropped
      {99999999.999, "1억0만"},      // rounded into the next group, not 10000만0
      {1e36, "1간0구"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.amount), c.text) << c.amount;
}

TEST(FormatBignum, FractionsBelowTenThousandShowAtMostTwoDecimals) {
  EXPECT_EQ(text(1100.0000000000002), "1100");  // 1000 after one rise
  EXPECT_EQ(text(1464.1000000000004), "1464.1");
  EXPECT_EQ(text(0.5), "0.5");
}

}  // namespace
}  // namespace orv
