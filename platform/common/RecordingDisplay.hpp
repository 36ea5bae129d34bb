#pragma once
// The recording platform's Display: phone-shaped, by default of the layout's own size.

#include "Orvanelle.hpp"

namespace orv {

class RecordingDisplay : public Display {
 public:
  RecordingDisplay(int width = kLayoutWidth, int height = kLayoutHeight) : w_(width), h_(height) {}
  int width() const override { return w_; }
  int height() const override { return h_; }

 private:
  int w_, h_;
};

}  // namespace orv
