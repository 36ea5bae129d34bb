#pragma once
// The last frame the window showed, to tell whether the next one is worth drawing.
//
// The idle play screen shows the same picture for most of its steps (the jackpot line and
// the gauge change once a second, a coin rises every ten): a frame whose draws, layout and
// banner are those of the frame on screen is not drawn again, which is most of what an
// idle window costs. Draws are compared by what they show: an image by name, frame,
// place, opacity and mirroring; a part by its width too; a text by slot, alignment, place
// and text. Keeping a frame reuses the memory of the last, so a steady run allocates none.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/common/BannerStandIn.hpp"
#include "platform/common/Letterbox.hpp"
#include "platform/common/RecordingGraphics.hpp"

namespace orv {

class FrameMemory {
 public:
  FrameMemory() { shown_.reserve(256); }

  // Whether a frame of these draws, in this letterbox, with this banner (nullptr: none),
  // would show something else than the frame kept; always, when none is kept.
  bool differs(const RecordingGraphics& frame, const Letterbox& box,
               const BannerRect* banner) const;
  // Whether the frame kept was shown in this letterbox with this banner (nullptr: none).
  bool sameSetting(const Letterbox& box, const BannerRect* banner) const;
  // The draws of the frame kept.
  std::span<const RecordingGraphics::Draw> shown() const { return {shown_.data(), used_}; }
  // The frame has been shown.
  void keep(const RecordingGraphics& frame, const Letterbox& box, const BannerRect* banner);
  // Draws the frame kept again into `target` (the yes/no panel stands over it).
  void replay(Graphics& target) const;
  // What the window shows is no longer known (it was uncovered, shown again, resized): the
  // next frame is drawn whatever it holds.
  void forget() { known_ = false; }

 private:
  std::vector<RecordingGraphics::Draw> shown_;
  std::size_t used_ = 0;  // entries of shown_ that belong to the frame kept
  Letterbox box_;
  bool banner_ = false;
  BannerRect bannerRect_;
  bool known_ = false;
};

}  // namespace orv
