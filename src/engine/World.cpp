#include "engine/World.hpp"

#include <algorithm>
#include <cmath>

namespace orv {

// [SECTION] Entity --------------------------------------------------------------------------

Platform& Entity::platform() const {
  return world_->platform();
}

bool Entity::onImage(double px, double py) const {
  if (sprite == SpriteId::none) return false;
  const Box b = imageBox();
  return px >= b.x && px < b.x + b.w && py >= b.y && py < b.y + b.h;
}

Entity::Box Entity::imageBox() const {
  if (sprite == SpriteId::none) return {};
  const SpriteInfo& info = spriteInfo(sprite);
  const double left = mirrored ? x - (info.width - info.originX) : x - info.originX;
  return {left, y - info.originY, static_cast<double>(info.width),
          static_cast<double>(info.height)};
}

int Entity::frameIndex() const {
  if (sprite == SpriteId::none) return 0;
  const int frames = spriteInfo(sprite).frames;
  const int index = static_cast<int>(std::floor(frame));
  // The % of a negative index is negative or zero, so frames is added before the second one: index
  // -1 of 4 frames becomes 3.
  return ((index % frames) + frames) % frames;
}

void Entity::drawSelf(Graphics& g) const {
  if (!visible || sprite == SpriteId::none) return;
  // Every front end is handed an opacity from 0 to 1, whatever the entity's has come to
  // (NaN draws nothing).
  const double opacity = alpha > 0 ? (alpha < 1 ? alpha : 1) : 0;
  g.drawImage(sprite, frameIndex(), x, y, opacity, mirrored);
}

void Entity::setTimer(int timer, double steps) {
  timers_.at(timer).set(world_->now(), steps);
}
void Entity::stopTimer(int timer) {
  timers_.at(timer).stop();
}
bool Entity::timerRunning(int timer) const {
  return timers_.at(timer).running();
}
StepCount Entity::timerLeft(int timer) const {
  return timers_.at(timer).left(world_->now());
}

// [SECTION] EntityPool --------------------------------------------------------------------------

EntityPool::~EntityPool() {
  for (auto& blocks : free_) {
    for (void* block : blocks) ::operator delete(block);
  }
}

void* EntityPool::take(std::size_t size) {
  const std::size_t c = sizeClass(size);
  if (c < kClasses && !free_[c].empty()) {
    void* block = free_[c].back();
    free_[c].pop_back();
    return block;
  }
  // A kept block gets the full size of its class, so any later entity of that class fits it: 100
  // bytes take 128, and so would 65. Larger sizes are allocated exactly and never recycled.
  return ::operator new(c < kClasses ? c * kGrain : size);
}

void EntityPool::give(void* block, std::size_t size) {
  const std::size_t c = sizeClass(size);
  if (c < kClasses) {
    if (free_[c].capacity() == 0) free_[c].reserve(64);
    free_[c].push_back(block);
  } else {
    ::operator delete(block);
  }
}

// [SECTION] World -----------------------------------------------------------------------------

// Room for a busy screen (a jackpot's 23 popups, a caught thief's 15, the tickets), so the
// lists do not grow while playing.
World::World(Platform& platform, Random& random) : platform_(platform), random_(random) {
  entities_.reserve(256);
  drawOrder_.reserve(256);
}

World::~World() = default;

void World::defineScreen(ScreenId id, std::string_view name, std::function<void(World&)> populate) {
  if (id < 0) return;
  // Ids skipped over become screens without a populate function, which performMoves checks for.
  if (static_cast<std::size_t>(id) >= screens_.size()) screens_.resize(id + 1);
  screens_[id] = Screen{name, std::move(populate)};
}

std::string_view World::screenName(ScreenId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= screens_.size()) return "none";
  return screens_[id].name;
}

void World::begin(ScreenId first) {
  goTo(first);
  if (handlerDepth_ == 0) performMoves();
}

void World::goTo(ScreenId screen) {
  // The last request before the move wins, and a negative id withdraws it.
  pendingScreen_ = screen;
}

void World::endProgram() {
  if (ended_) return;
  ended_ = true;
  platform_.system.quit();
}

void World::announce(std::string line) {
  if (announcements_.size() == kMaxAnnouncements) announcements_.erase(announcements_.begin());
  announcements_.push_back(std::move(line));
}

std::vector<std::string> World::takeAnnouncements() {
  return std::exchange(announcements_, {});
}

int World::count(std::string_view kind) const {
  int n = 0;
  for (const auto& e : entities_) n += (e->alive_ && e->kind_ == kind) ? 1 : 0;
  return n;
}

std::size_t World::liveCount() const {
  std::size_t n = 0;
  for (const auto& e : entities_) n += e->alive_ ? 1 : 0;
  return n;
}

void World::adopt(Owned entity, double x, double y) {
  Entity* e = entity.get();
  e->world_ = this;
  e->x = x;
  e->y = y;
  e->serial_ = nextSerial_++;
  e->born_ = now_;
  entities_.push_back(std::move(entity));
  // The entity is already in the list, so its own onCreate can find it there. Outside any other
  // handler, a goTo made in onCreate is carried out before this returns.
  runHandler([e] { e->onCreate(); });
}

void World::performMoves() {
  while (pendingScreen_ >= 0) {
    const ScreenId target = pendingScreen_;
    pendingScreen_ = -1;
    for (auto& e : entities_) {
      if (!e->persistent) e->alive_ = false;
    }
    screen_ = target;
    if (static_cast<std::size_t>(target) < screens_.size() && screens_[target].populate) {
      // The raised depth keeps the spawns inside populate from starting a move halfway through; a
      // goTo made there is picked up by the next turn of the loop.
      ++handlerDepth_;
      screens_[target].populate(*this);
      --handlerDepth_;
    }
  }
}

void World::step(const InputFrame& input) {
  if (ended_) return;
  ++now_;
  input_ = input;
  fireTimers();
  runStepsAndTaps();
  advanceMotion();
  drawAll();
  removeDead();
}

void World::fireTimers() {
  // Indexes, not iterators: handlers may spawn entities and grow the list.
  for (std::size_t i = 0; i < entities_.size(); ++i) {
    Entity* e = entities_[i].get();
    // alive_ is tested again for each timer, because one timer's handler may end the entity or
    // leave the screen.
    for (int t = 0; t < Entity::kMaxTimers && e->alive_; ++t) {
      if (e->timers_[t].due(now_)) runHandler([e, t] { e->onTimer(t); });
    }
  }
}

void World::runStepsAndTaps() {
  for (std::size_t i = 0; i < entities_.size(); ++i) {
    Entity* e = entities_[i].get();
    if (e->alive_ && e->born_ < now_) runHandler([e] { e->onStep(); });
  }
  for (int p = 0; p < kTouchPoints; ++p) {
    const TouchPoint& point = input_.points[p];
    if (!point.pressed) continue;
    for (std::size_t i = 0; i < entities_.size(); ++i) {
      Entity* e = entities_[i].get();
      // A tap goes to every entity under the point, not just the topmost. If one handler changes
      // the screen, the old entities are dead and the new ones were born in this step, so none of
      // them gets the same tap.
      if (e->alive_ && e->born_ < now_ && e->hitTest(point.x, point.y)) {
        runHandler([e, p] { e->onTap(p); });
      }
    }
  }
}

void World::advanceMotion() {
  for (auto& owned : entities_) {
    Entity& e = *owned;
    if (!e.alive_) continue;
    e.x += e.hspeed;
    e.y += e.vspeed;
    if (e.frameSpeed != 0 && e.sprite != SpriteId::none) {
      const double frames = spriteInfo(e.sprite).frames;
      e.frame = std::fmod(e.frame + e.frameSpeed, frames);
      // fmod keeps the sign, so playing backwards needs this: frame 0.2 at speed -0.5 with 4
      // frames goes to -0.3, then 3.7.
      if (e.frame < 0) e.frame += frames;
    }
  }
}

void World::drawAll() {
  drawOrder_.clear();
  for (auto& e : entities_) {
    if (e->alive_) drawOrder_.push_back(e.get());
  }
  std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Entity* a, const Entity* b) {
    if (a->depth != b->depth) return a->depth > b->depth;
    // std::sort is not stable, so equal depths need the serial to keep creation order.
    return a->serial_ < b->serial_;
  });
  Graphics& g = platform_.graphics;
  for (Entity* e : drawOrder_) {
    // An earlier onDraw may have ended this entity. Drawing does not go through runHandler, so a
    // goTo made here waits for the next handler to finish.
    if (e->alive_) e->onDraw(g);
  }
}

void World::removeDead() {
  std::erase_if(entities_, [](const Owned& e) { return !e->alive_; });
}

}  // namespace orv
