// Numbers as text: shortest exact forms, plain forms for people, strict reading.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/FixedText.hpp"
#include "engine/NumberText.hpp"

namespace orv {
namespace {

// The string is cut at what the writer returns, so the buffer needs no terminating zero. It must
// still hold the longest text, which is what kNumberTextMax sizes it for.
std::string shortest(double v) {
  char buf[kNumberTextMax];
  return std::string(buf, writeShortest(v, buf));
}
std::string plain(double v) {
  char buf[kNumberTextMax];
  return std::string(buf, writePlain(v, buf));
}

// Both writers get the same value, so each row shows where the two forms part. 5000000 becomes
// "5e+06" in the shortest form, five characters against seven, while the plain form keeps all its
// digits. At 1e21 the plain form uses an exponent as well.
TEST(NumberText, WritesTheShortestTextThatReadsBackExactly) {
  struct Case {
    double value;
    const char* shortestText;
    const char* plainText;
  };
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: the literal itself rounds to
  // 9007199254740992 before either writer sees it.
  const Case cases[] = {
      {0, "0", "0"},
      {8, "8", "8"},
      {0.1, "0.1", "0.1"},
      {-0.0, "-0", "-0"},
      {13750.000000000002, "13750.000000000002", "13750.000000000002"},
      {5000000, "5e+06", "5000000"},
      {150000000, "1.5e+08", "150000000"},
      {1e16, "1e+16", "10000000000000000"},
      {9007199254740993.0, "9007199254740992", "9007199254740992"},
      {1e21, "1e+21", "1e+21"},
      {1.25e-7, "1.25e-07", "1.25e-07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shortest(c.value), c.shortestText);
    EXPECT_EQ(plain(c.value), c.plainText);
  }
}

TEST(NumberText, EveryWrittenValueReadsBackBitForBit) {
  double autoInterval = 10.1;
  double fiverTime = 5;
  double price = 1000;
  std::vector<double> values = {std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::denorm_min(),
                                1e300,
                                2e-300,
                                9.007199254740993e15,
                                123456789012345678.0};
  // Repeated steps of 0.1, 0.2 and ten percent pile up rounding errors, giving values that need
  // many digits. After 99 rounds autoInterval is near 0.2, still above zero.
  for (int i = 0; i < 99; ++i) {
    values.push_back(autoInterval -= 0.1);
    values.push_back(fiverTime += 0.2);
    values.push_back(price += price * 0.1);
  }
  for (double v : values) {
    for (const std::string& text : {shortest(v), plain(v), shortest(-v), plain(-v)}) {
      const auto back = readNumber(text);
      ASSERT_TRUE(back.has_value()) << text;
      // The sign can be taken from the text because every listed value is positive, so only the
      // two negated texts begin with a minus.
      const double expected = text[0] == '-' ? -v : v;
      // Comparing the bytes is stricter than ==, which takes 0 and -0 as equal.
      EXPECT_EQ(std::memcmp(&*back, &expected, sizeof expected), 0) << text;
    }
  }
}

TEST(NumberText, ReadsOnlyPlainFiniteDecimals) {
  // 1e999 is well formed but too large for a double, and the last entry is made of digits outside
  // ASCII.
  for (const char* bad : {"", "-", ".", "nan", "inf", "-inf", "1e999", "0x10", "12abc", " 1", "1 ",
                          "+1", "1e", "1e+", "--1", "1.2.3", "١٢"}) {
    EXPECT_FALSE(readNumber(bad).has_value()) << bad;
  }
  EXPECT_EQ(readNumber("-0").value(), 0);
  // -0 == 0 holds, so the line above cannot tell whether the sign survived.
  EXPECT_TRUE(std::signbit(readNumber("-0").value()));
  EXPECT_EQ(readNumber("1.5e3").value(), 1500);
  EXPECT_EQ(readNumber(".5").value(), 0.5);
  EXPECT_EQ(readNumber("5.").value(), 5);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Fractions are cut off, not rounded (12.9 gives "12"), and NaN gives "0". Unlike the plain form,
// 1e21 and above stay in digits: 1e30 prints the exact value of its nearest double.
TEST(FixedText, AppendsAmountsOfAnySizeAsDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},
                        {6500000000, "6500000000"},
                        {12.9, "12"},
                        {1e21, "1000000000000000000000"},
                        {1e30, "1000000000000000019884624838656"},
                        {std::nan(""), "0"}};
  for (const Case& c : cases) {
    FixedText<kNumberTextMax> t;
    t.appendDigits(c.value);
    EXPECT_EQ(t.view(), c.text) << c.value;
  }
}

}  // namespace
}  // namespace orv
