#include "platform/common/FrameMemory.hpp"

#include <cstddef>

namespace orv {
namespace {

using Draw = RecordingGraphics::Draw;

// Only the fields a draw of its kind uses: a recorder reuses its entries, so the others
// hold whatever an earlier draw left there.
bool sameDraw(const Draw& a, const Draw& b) {
  if (a.kind != b.kind || a.x != b.x || a.y != b.y) return false;
  switch (a.kind) {
    case Draw::Kind::image:
      return a.sprite == b.sprite && a.frame == b.frame && a.alpha == b.alpha &&
             a.mirrored == b.mirrored;
    case Draw::Kind::imagePart:
      return a.sprite == b.sprite && a.frame == b.frame && a.width == b.width;
    case Draw::Kind::text:
      return a.slot == b.slot && a.align == b.align && a.text == b.text;
  }
  return false;
}

bool sameBox(const Letterbox& a, const Letterbox& b) {
  return a.outputWidth == b.outputWidth && a.outputHeight == b.outputHeight && a.scale == b.scale &&
         a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

bool sameRect(const BannerRect& a, const BannerRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

bool FrameMemory::differs(const RecordingGraphics& frame, const Letterbox& box,
                          const BannerRect* banner) const {
  if (!known_ || !sameBox(box, box_) || (banner != nullptr) != banner_) return true;
  if (banner != nullptr && !sameRect(*banner, bannerRect_)) return true;
  const auto count = static_cast<std::size_t>(frame.end() - frame.begin());
  if (count != used_) return true;
  for (std::size_t i = 0; i < count; ++i) {
    if (!sameDraw(frame.begin()[i], shown_[i])) return true;
  }
  return false;
}

void FrameMemory::keep(const RecordingGraphics& frame, const Letterbox& box,
                       const BannerRect* banner) {
  const auto count = static_cast<std::size_t>(frame.end() - frame.begin());
  // Assigned into the entries there, so their texts keep their memory; entries past the
  // frame's end stay for a longer frame.
  for (std::size_t i = 0; i < count; ++i) {
    if (i < shown_.size()) {
      shown_[i] = frame.begin()[i];
    } else {
      shown_.push_back(frame.begin()[i]);
    }
  }
  used_ = count;
  box_ = box;
  banner_ = banner != nullptr;
  if (banner != nullptr) bannerRect_ = *banner;
  known_ = true;
}

void FrameMemory::replay(Graphics& target) const {
  RecordingGraphics::replay(shown_.data(), shown_.data() + used_, target);
}

}  // namespace orv
