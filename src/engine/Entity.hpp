#pragma once
// An on-screen or timed thing: a small record with handlers, run by the World.
//
// Handlers: onCreate (right when spawned), onTimer (one of its StepTimers ran out),
// onStep (every step), onTap (a touch point went down on its image), onDraw (every step,
// last). An entity spawned during a step runs its first onStep and onTap in the next step;
// it moves and draws already in the step it was born.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Assets.hpp"
#include "engine/Input.hpp"
#include "engine/Platform.hpp"
#include "engine/StepTimer.hpp"

namespace orv {

class World;

class Entity {
 public:
  static constexpr int kMaxTimers = 8;

  explicit Entity(std::string_view kind) : kind_(kind) {}
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // The entity's kind, the game's own name for it ("joystick", "moneyPopup", ...).
  std::string_view kind() const { return kind_; }

  // Position, layout pixels.
  double x = 0;
  double y = 0;
  // Motion in layout pixels per step, applied after every handler of the step has run.
  double hspeed = 0;
  double vspeed = 0;
  // Appearance. `frame` advances by `frameSpeed` per step and wraps at the frame count.
  SpriteId sprite = SpriteId::none;
  double frame = 0;
  double frameSpeed = 0;
  double alpha = 1;
  bool mirrored = false;
  bool visible = true;      // whether the default onDraw draws the image
  int depth = 0;            // a larger depth is drawn earlier, further back
  bool persistent = false;  // lives across screens instead of ending with its screen

  bool alive() const { return alive_; }
  // Removes the entity at once: none of its handlers or timers run again.
  void destroy() { alive_ = false; }

  // Whether a layout point lies on the image's bounds (after origin and mirroring).
  bool onImage(double px, double py) const;
  // Those bounds, layout pixels: left, top, width, height (all 0 without an image).
  struct Box {
    double x = 0, y = 0, w = 0, h = 0;
  };
  Box imageBox() const;
  int frameIndex() const;

 protected:
  virtual void onCreate() {}
  virtual void onStep() {}
  virtual void onTimer(int timer) { (void)timer; }
  virtual void onTap(int point) { (void)point; }
  virtual void onDraw(Graphics& g) { drawSelf(g); }
  // Which points take a tap; the image's bounds unless a kind says otherwise.
  virtual bool hitTest(double px, double py) const { return onImage(px, py); }

  void drawSelf(Graphics& g) const;

  void setTimer(int timer, double steps);
  void stopTimer(int timer);
  bool timerRunning(int timer) const;
  StepCount timerLeft(int timer) const;

  void setMotion(double dx, double dy) {
    hspeed = dx;
    vspeed = dy;
  }
  void stopMotion() { hspeed = vspeed = 0; }

  World& world() const { return *world_; }
  Platform& platform() const;

 private:
  friend class World;

  std::array<StepTimer, kMaxTimers> timers_{};
  World* world_ = nullptr;
  std::string_view kind_;
  std::uint64_t serial_ = 0;  // creation order
  StepCount born_ = 0;        // the step it was spawned in
  bool alive_ = true;
};

}  // namespace orv
