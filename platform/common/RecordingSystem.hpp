#pragma once
// The recording platform's System: a quit flag and entropy. Seeded, the entropy is a fixed
// sequence, so runs repeat.

#include <cstdint>
#include <optional>

#include "Orvanelle.hpp"

namespace orv {

class RecordingSystem : public System {
 public:
  explicit RecordingSystem(std::optional<std::uint64_t> seed);
  void quit() override { quit_ = true; }
  void setDoubleTapDetection(bool enabled) override { doubleTap_ = enabled; }
  std::uint64_t entropy() override;
  bool quitAsked() const { return quit_; }

 private:
  bool quit_ = false;
  bool doubleTap_ = true;
  bool seeded_;
  std::uint64_t counter_;
};

}  // namespace orv
