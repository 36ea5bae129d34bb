#include "format/AmountFit.hpp"

#include <cmath>

#include "engine/Platform.hpp"

namespace orv {
namespace {

// Advances in em, from NanumGothic (regular and bold advance alike).
constexpr double kHangulEm = 0.94;
constexpr double kDigitEm = 0.61;
constexpr double kNarrowEm = 0.30;  // ':' and '.'
constexpr double kMinusEm = 0.36;
constexpr double kOtherEm = 0.65;  // '^', '×' and anything else

// Smaller bold slots, largest first.
constexpr int kSmallerSlots[] = {1, 2, 5};

}  // namespace

double estimatedTextWidth(std::string_view utf8, int sizePx) {
  double em = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      const char c = utf8[i];
      em += c >= '0' && c <= '9'   ? kDigitEm
            : c == ':' || c == '.' ? kNarrowEm
            : c == '-'             ? kMinusEm
                                   : kOtherEm;
      ++i;
    } else {
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      em += length == 3 ? kHangulEm : kOtherEm;
      i += length;
    }
  }
  return em * sizePx;
}

int slotForAmountLine(std::string_view line, double amount, int usualSlot, double maxWidth) {
  if (!(std::fabs(amount) >= 1e40)) return usualSlot;
  if (estimatedTextWidth(line, kFontSlots[usualSlot].sizePx) <= maxWidth) return usualSlot;
  for (const int slot : kSmallerSlots) {
    if (kFontSlots[slot].sizePx >= kFontSlots[usualSlot].sizePx) continue;
    if (estimatedTextWidth(line, kFontSlots[slot].sizePx) <= maxWidth) return slot;
  }
  return kSmallerSlots[std::size(kSmallerSlots) - 1];
}

}  // namespace orv
