#include "platform/common/FrameMemory.hpp"

#include <cstddef>

#include "platform/common/DrawDamage.hpp"

namespace orv {
namespace {

using Draw = RecordingGraphics::Draw;

bool sameBox(const Letterbox& a, const Letterbox& b) {
  return a.outputWidth == b.outputWidth && a.outputHeight == b.outputHeight && a.scale == b.scale &&
         a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

bool sameRect(const BannerRect& a, const BannerRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

bool FrameMemory::sameSetting(const Letterbox& box, const BannerRect* banner) const {
  if (!known_ || !sameBox(box, box_) || (banner != nullptr) != banner_) return false;
  return banner == nullptr || sameRect(*banner, bannerRect_);
}

bool FrameMemory::differs(const RecordingGraphics& frame, const Letterbox& box,
                          const BannerRect* banner) const {
  if (!sameSetting(box, banner)) return true;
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
