#pragma once
// The recording platform's Graphics: remembers every draw of the last step, for the script
// runner's texts and images, for tests, and for the frame comparison that spares a front end
// drawing a picture already on screen. It can pass its draws on to a real Graphics (the
// desktop's script mode) or stand alone.

#include <cstddef>
#include <string>
#include <vector>

#include "Orvanelle.hpp"

namespace orv {

class RecordingGraphics : public Graphics {
 public:
  struct Draw {
    enum class Kind { image, imagePart, text };
    Kind kind = Kind::image;
    SpriteId sprite = SpriteId::none;
    int frame = 0;
    double x = 0, y = 0, alpha = 1, width = 0;
    bool mirrored = false;
    int slot = 0;
    TextAlign align = TextAlign::center;
    std::string text;
  };

  explicit RecordingGraphics(Graphics* inner = nullptr) : inner_(inner) { draws_.reserve(256); }

  // Forgets the previous step's draws (keeping their memory for the next ones).
  void beginStep() { used_ = 0; }
  const Draw* begin() const { return draws_.data(); }
  const Draw* end() const { return draws_.data() + used_; }
  std::size_t size() const { return used_; }

  // Draws the recorded frame again into `target`.
  void replay(Graphics& target) const;
  static void replay(const Draw* from, const Draw* to, Graphics& target);

  void drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                 bool mirrored) override;
  void drawImagePart(SpriteId sprite, int frame, double width, double x, double y) override;
  void drawText(int slot, TextAlign align, double x, double y, std::string_view text) override;

 private:
  Draw& next();
  Graphics* inner_;
  std::vector<Draw> draws_;
  std::size_t used_ = 0;
};

}  // namespace orv
