#pragma once
// The recording platform: services that remember what the game did, for the script
// runner's texts, images, sounds and questions commands. Each can pass its calls on to a
// real service (the desktop window runs scripts this way) or stand alone (headless).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.hpp"

namespace orv {

// Remembers every draw of the last step.
class DrawRecorder : public Graphics {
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

  explicit DrawRecorder(Graphics* inner = nullptr) : inner_(inner) { draws_.reserve(256); }

  // Forgets the previous step's draws (keeping their memory for the next ones).
  void beginStep() { used_ = 0; }
  const Draw* begin() const { return draws_.data(); }
  const Draw* end() const { return draws_.data() + used_; }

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

// Remembers sound operations. Standing alone it also keeps time: a sound sounds for its
// length in steps (advanced by step()), so is-playing answers as on a real device.
class SoundRecorder : public Audio {
 public:
  struct Op {
    enum Kind { play, pause, resume, stopAll } kind;
    SoundId sound;
  };

  // Room for the voices of a busy moment (a jackpot's coins over a raid and the music), so
  // that keeping time allocates nothing step after step.
  static constexpr std::size_t kVoicesKept = 64;
  explicit SoundRecorder(Audio* inner = nullptr) : inner_(inner) {
    if (inner_ == nullptr) voices_.reserve(kVoicesKept);
  }

  // One step of 1/30 s passes for every voice that is not paused.
  void step();
  // The operations since the last call, oldest first.
  std::vector<Op> takeOps();
  // Forgets them, keeping the memory (for long runs that never read them).
  void clearOps() { ops_.clear(); }

  void play(SoundId sound) override;
  void pause(SoundId sound) override;
  void resume(SoundId sound) override;
  void stopAll() override;
  bool isPlaying(SoundId sound) const override;

 private:
  struct Voice {
    SoundId sound;
    long long stepsLeft;
    bool paused;
  };
  Audio* inner_;
  std::vector<Op> ops_;
  std::vector<Voice> voices_;
};

// Answers yes/no questions from a queue (no when it is empty) and remembers them.
class ScriptedQuestion : public Question {
 public:
  struct Asked {
    bool answer;
    std::string text;
  };
  void queueAnswer(bool yes) { answers_.push_back(yes); }
  std::vector<Asked> takeAsked();
  bool ask(std::string_view text) override;

 private:
  std::deque<bool> answers_;
  std::vector<Asked> asked_;
};

// A phone-shaped display of the layout's own size.
class FixedDisplay : public Display {
 public:
  FixedDisplay(int width = kLayoutWidth, int height = kLayoutHeight) : w_(width), h_(height) {}
  int width() const override { return w_; }
  int height() const override { return h_; }

 private:
  int w_, h_;
};

// The banner stand-in: a 320 x 50 banner at `density` display pixels per point.
class StandInBanner : public Banner {
 public:
  explicit StandInBanner(double density = 2) : density_(density) {}
  void init(std::string_view unitId) override { unit_ = unitId; }
  void add(std::string_view unitId, int sizeType) override;
  void addAt(std::string_view unitId, int sizeType, double x, double y) override;
  double width() const override { return 320 * density_; }
  double height() const override { return 50 * density_; }

  // Where the banner stands, display pixels; nothing until one is placed.
  bool placed() const { return placed_; }
  double x() const { return x_; }
  double y() const { return y_; }
  const std::string& unit() const { return unit_; }
  void setDensity(double density) { density_ = density; }

 private:
  double density_;
  std::string unit_;
  bool placed_ = false;
  double x_ = 0, y_ = 0;
};

// Quit flag and entropy. Seeded, the entropy is a fixed sequence, so runs repeat.
class HeadlessSystem : public System {
 public:
  explicit HeadlessSystem(std::optional<std::uint64_t> seed);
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
