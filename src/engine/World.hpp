#pragma once
// The 2D runtime: screens, the entities they hold, and the fixed step.
//
// One step, in this order:
//   1. timers that run out fire (entities in creation order, timers by number);
//   2. step handlers run, then tap handlers for every touch point that went down;
//   3. motion and animation advance;
//   4. everything draws, by depth (larger first), ties in creation order.
// A screen move asked inside a handler takes effect when that handler has run to its
// end: the old screen's entities are gone at once (persistent ones stay) and the new
// screen's are created, taking their first step and tap in the next step.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Entity.hpp"
#include "engine/Input.hpp"
#include "engine/Platform.hpp"
#include "engine/Random.hpp"
#include "engine/StepTimer.hpp"

namespace orv {

using ScreenId = int;

// Memory for entities, recycled: an entity that goes leaves its block for the next one of
// about the same size, so a burst of effects costs no heap once the first has come and gone.
class EntityPool {
 public:
  EntityPool() = default;
  ~EntityPool();
  EntityPool(const EntityPool&) = delete;
  EntityPool& operator=(const EntityPool&) = delete;

  void* take(std::size_t size);
  void give(void* block, std::size_t size);

 private:
  static constexpr std::size_t kGrain = 64;    // bytes per size class
  static constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB are kept
  static std::size_t sizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }
  std::vector<void*> free_[kClasses];
};

class World {
 public:
  World(Platform& platform, Random& random);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Registers a screen: its name and what it holds, spawned each time it is entered.
  void defineScreen(ScreenId id, std::string_view name, std::function<void(World&)> populate);

  // Enters the first screen; whatever it spawns is created now, in step 0.
  void begin(ScreenId first);
  void step(const InputFrame& input);

  void goTo(ScreenId screen);
  ScreenId screen() const { return screen_; }
  std::string_view screenName() const { return screenName(screen_); }
  std::string_view screenName(ScreenId id) const;

  // The number of the step being run (0 before the first).
  StepCount now() const { return now_; }
  const InputFrame& input() const { return input_; }
  Platform& platform() const { return platform_; }
  Random& random() const { return random_; }

  // Asks the front end to end the program; no further step runs.
  void endProgram();
  bool ended() const { return ended_; }

  // Creates an entity at (x, y) and runs its onCreate.
  template <class T, class... Args>
  T& spawn(double x, double y, Args&&... args) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    T* entity = new (pool_.take(sizeof(T))) T(std::forward<Args>(args)...);
    adopt(Owned(entity, Release{&pool_, sizeof(T)}), x, y);
    return *entity;
  }

  // Calls f(T&) for every live entity of kind T, in creation order.
  template <class T, class F>
  void each(F&& f) {
    for (std::size_t i = 0; i < entities_.size(); ++i) {
      Entity* e = entities_[i].get();
      if (e->alive_ && e->kind_ == T::kKind) f(static_cast<T&>(*e));
    }
  }
  template <class T, class F>
  void each(F&& f) const {
    for (const auto& e : entities_) {
      if (e->alive_ && e->kind_ == T::kKind) f(static_cast<const T&>(*e));
    }
  }
  template <class T>
  T* first() const {
    for (const auto& e : entities_) {
      if (e->alive_ && e->kind_ == T::kKind) return static_cast<T*>(e.get());
    }
    return nullptr;
  }
  template <class T>
  int count() const {
    int n = 0;
    for (const auto& e : entities_) n += (e->alive_ && e->kind_ == T::kKind) ? 1 : 0;
    return n;
  }
  int count(std::string_view kind) const;
  std::size_t liveCount() const;

  // A line a player who cannot see the screen should hear: what just happened ("도둑이
  // 침입했습니다!"). Kept until a front end takes them; a front end that never does keeps
  // only the latest kMaxAnnouncements.
  static constexpr std::size_t kMaxAnnouncements = 16;
  void announce(std::string line);
  std::vector<std::string> takeAnnouncements();

  // Calls f(const Entity&) for every live entity, in creation order.
  template <class F>
  void forEachLive(F&& f) const {
    for (const auto& e : entities_) {
      if (e->alive_) f(static_cast<const Entity&>(*e));
    }
  }

 private:
  friend class Entity;

  struct Screen {
    std::string_view name;
    std::function<void(World&)> populate;
  };
  // Hands an entity's block back to the pool when it goes.
  struct Release {
    EntityPool* pool;
    std::size_t size;
    void operator()(Entity* e) const {
      e->~Entity();
      pool->give(e, size);
    }
  };
  using Owned = std::unique_ptr<Entity, Release>;

  void adopt(Owned entity, double x, double y);
  template <class F>
  void runHandler(F&& handler) {
    ++handlerDepth_;
    handler();
    --handlerDepth_;
    if (handlerDepth_ == 0) performMoves();
  }
  void performMoves();
  void fireTimers();
  void runStepsAndTaps();
  void advanceMotion();
  void drawAll();
  void removeDead();

  Platform& platform_;
  Random& random_;
  std::vector<Screen> screens_;
  EntityPool pool_;  // declared before the entities: it outlives them
  std::vector<Owned> entities_;
  std::vector<Entity*> drawOrder_;  // kept between steps so drawing allocates nothing
  InputFrame input_{};
  StepCount now_ = 0;
  std::uint64_t nextSerial_ = 0;
  ScreenId screen_ = -1;
  ScreenId pendingScreen_ = -1;
  int handlerDepth_ = 0;
  bool ended_ = false;
  std::vector<std::string> announcements_;
};

}  // namespace orv
