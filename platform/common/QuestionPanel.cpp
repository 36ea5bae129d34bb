#include "platform/common/QuestionPanel.hpp"

namespace orv {
namespace {

// How far a held button sinks towards its lip (layout pixels).
constexpr double kPushedDown = 5;

const SpriteInfo& buttonInfo() {
  return spriteInfo(SpriteId::spr_button20);
}

bool onButton(Point p, double centreX) {
  const SpriteInfo& b = buttonInfo();
  const double left = centreX - b.originX, top = QuestionPanel::kButtonsY - b.originY;
  return p.x >= left && p.x < left + b.width && p.y >= top && p.y < top + b.height;
}

}  // namespace

void QuestionPanel::open(std::string_view text) {
  open_ = true;
  text_.assign(text);
  holder_.reset();
  over_ = false;
  changed_ = true;
}

void QuestionPanel::close() {
  open_ = false;
  holder_.reset();
  changed_ = true;
}

std::optional<bool> QuestionPanel::buttonAt(Point p) {
  if (onButton(p, kYesX)) return true;
  if (onButton(p, kNoX)) return false;
  return std::nullopt;
}

void QuestionPanel::pointerDown(TouchInput::PointerId id, Point p) {
  if (!open_ || holder_) return;
  const std::optional<bool> button = buttonAt(p);
  if (!button) return;
  holder_ = id;
  heldYes_ = *button;
  over_ = true;
  changed_ = true;
}

void QuestionPanel::pointerMove(TouchInput::PointerId id, Point p) {
  if (!holder_ || *holder_ != id) return;
  const bool over = buttonAt(p) == std::optional<bool>(heldYes_);
  if (over != over_) changed_ = true;
  over_ = over;
}

std::optional<bool> QuestionPanel::pointerUp(TouchInput::PointerId id) {
  if (!holder_ || *holder_ != id) return std::nullopt;
  holder_.reset();
  changed_ = true;
  if (!over_) return std::nullopt;
  return heldYes_;
}

void QuestionPanel::releaseAll() {
  if (holder_) changed_ = true;
  holder_.reset();
}

void QuestionPanel::draw(Graphics& g) const {
  g.drawImage(SpriteId::spr_question, 0, kCentreX, kCentreY, 1, false);
  g.drawText(0, TextAlign::center, kCentreX, kQuestionY, text_);
  for (const bool yes : {true, false}) {
    const double x = yes ? kYesX : kNoX;
    const double y = kButtonsY + (holder_ && over_ && heldYes_ == yes ? kPushedDown : 0);
    g.drawImage(yes ? SpriteId::spr_button21 : SpriteId::spr_button20, 0, x, y, 1, false);
    g.drawText(0, TextAlign::center, x, y - 4, yes ? kYesLabel : kNoLabel);
  }
}

bool QuestionPanel::takeChanged() {
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

}  // namespace orv
