#include "shell/KeyFocus.hpp"

#include <algorithm>
#include <vector>

namespace orv {

void KeyFocus::move(const ScreenDescription& d, int moves) {
  std::vector<const Place*> order;
  for (const Place& p : d.places) {
    if (p.pressable()) order.push_back(&p);
  }
  if (order.empty() || moves == 0) return;
  const int n = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < n; ++i) {
    if (order[static_cast<std::size_t>(i)]->id == id_) at = i;
  }
  int next = 0;
  if (at < 0) {
    // The first step from nowhere lands on an end; the rest go on from there.
    next = moves > 0 ? moves - 1 : n + moves;
  } else {
    next = at + moves;
  }
  next = ((next % n) + n) % n;
  id_ = order[static_cast<std::size_t>(next)]->id;
}

const Place* KeyFocus::focused(const ScreenDescription& d) {
  if (id_.empty()) return nullptr;
  const Place* p = d.find(id_);
  if (p == nullptr || !p->pressable()) id_.clear();
  return id_.empty() ? nullptr : p;
}

void KeyFocus::drawRing(Graphics& g, const Place& p) {
  // Kept on the screen: around a place at its edge (the quit button, the thief coming in)
  // the ring closes along that edge instead.
  const double out = kRingGap + kRingWidth;
  const double left = std::max(p.x - out, 0.0);
  const double top = std::max(p.y - out, 0.0);
  const double width = std::min(p.x + p.w + out, static_cast<double>(kLayoutWidth)) - left;
  const double height = std::min(p.y + p.h + out, static_cast<double>(kLayoutHeight)) - top;
  // Top and bottom: the left part of a bar as long as the screen is wide.
  g.drawImagePart(SpriteId::spr_focusH, 0, width, left, top);
  g.drawImagePart(SpriteId::spr_focusH, 0, width, left, top + height - kRingWidth);
  // The sides: short pieces down the height, the last one flush with the bottom.
  const double piece = spriteInfo(SpriteId::spr_focusV).height;
  for (double y = top;; y += piece) {
    const double at = y + piece > top + height ? top + height - piece : y;
    g.drawImage(SpriteId::spr_focusV, 0, left, at, 1, false);
    g.drawImage(SpriteId::spr_focusV, 0, left + width - kRingWidth, at, 1, false);
    if (at != y || y + piece >= top + height) break;
  }
}

}  // namespace orv
