#include "platform/common/RecordingGraphics.hpp"

namespace orv {

// The entry may still hold an earlier draw's values, so the caller must set every field its kind
// uses. The reference is good only until the next call, which may grow the vector.
RecordingGraphics::Draw& RecordingGraphics::next() {
  if (used_ == draws_.size()) draws_.emplace_back();
  return draws_[used_++];
}

void RecordingGraphics::drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                                  bool mirrored) {
  Draw& d = next();
  d.kind = Draw::Kind::image;
  d.sprite = sprite;
  d.frame = frame;
  d.x = x;
  d.y = y;
  d.alpha = alpha;
  d.mirrored = mirrored;
  if (inner_) inner_->drawImage(sprite, frame, x, y, alpha, mirrored);
}

void RecordingGraphics::drawImagePart(SpriteId sprite, int frame, double width, double x,
                                      double y) {
  Draw& d = next();
  d.kind = Draw::Kind::imagePart;
  d.sprite = sprite;
  d.frame = frame;
  d.width = width;
  d.x = x;
  d.y = y;
  if (inner_) inner_->drawImagePart(sprite, frame, width, x, y);
}

void RecordingGraphics::drawText(int slot, TextAlign align, double x, double y,
                                 std::string_view text) {
  Draw& d = next();
  d.kind = Draw::Kind::text;
  d.slot = slot;
  d.align = align;
  d.x = x;
  d.y = y;
  // Copies the characters, reusing the entry's string memory where it is large enough.
  d.text.assign(text);
  if (inner_) inner_->drawText(slot, align, x, y, text);
}

void RecordingGraphics::replay(Graphics& target) const {
  replay(begin(), end(), target);
}

void RecordingGraphics::replay(const Draw* from, const Draw* to, Graphics& target) {
  for (const Draw* at = from; at != to; ++at) {
    const Draw& d = *at;
    switch (d.kind) {
      case Draw::Kind::image:
        target.drawImage(d.sprite, d.frame, d.x, d.y, d.alpha, d.mirrored);
        break;
      case Draw::Kind::imagePart:
        target.drawImagePart(d.sprite, d.frame, d.width, d.x, d.y);
        break;
      case Draw::Kind::text:
        target.drawText(d.slot, d.align, d.x, d.y, d.text);
        break;
    }
  }
}

}  // namespace orv
