#include "audio/NoteStore.hpp"

#include <algorithm>
#include <limits>

namespace orv {

namespace {

constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

struct Held {
  std::size_t offset, samples;
  std::uint32_t sound;
  std::size_t nextUse;  // the index of the note's next use, kNever for none
};

// Notes held in one stretch of memory, `capacity` samples long.
struct Room {
  std::vector<Held> held;
  std::size_t capacity;

  Held* find(std::uint32_t sound) {
    for (Held& h : held) {
      if (h.sound == sound) return &h;
    }
    return nullptr;
  }
  void drop(const Held* h) { held.erase(held.begin() + (h - held.data())); }

  // The start of the smallest free stretch of at least `samples` that begins at `lowest` or
  // later, or kNever.
  std::size_t fit(std::size_t samples, std::size_t lowest) {
    std::sort(held.begin(), held.end(),
              [](const Held& a, const Held& b) { return a.offset < b.offset; });
    std::size_t best = kNever, bestSize = kNever, from = lowest;
    for (std::size_t i = 0; i <= held.size(); ++i) {
      const std::size_t to = i < held.size() ? held[i].offset : capacity;
      if (to > from && to - from >= samples && to - from < bestSize) {
        best = from;
        bestSize = to - from;
      }
      if (i < held.size()) from = std::max(from, held[i].offset + held[i].samples);
    }
    return best;
  }

  // The note that comes back last, or none.
  Held* latest() {
    auto it = std::max_element(held.begin(), held.end(),
                               [](const Held& a, const Held& b) { return a.nextUse < b.nextUse; });
    return it == held.end() ? nullptr : &*it;
  }
};

}  // namespace

NotePlan planNotes(std::span<const NoteUse> uses, std::size_t capacity, std::size_t spare) {
  std::uint32_t sounds = 0;
  for (const NoteUse& u : uses) sounds = std::max(sounds, u.sound + 1);
  std::vector<std::size_t> nextUse(uses.size(), kNever), later(sounds, kNever);
  for (std::size_t i = uses.size(); i-- > 0;) {
    nextUse[i] = later[uses[i].sound];
    later[uses[i].sound] = i;
  }
  Room store{{}, capacity}, waiting{{}, spare};
  NotePlan plan;
  plan.slots.reserve(uses.size());
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const NoteUse& use = uses[i];
    const std::size_t next = nextUse[i];
    if (Held* h = store.find(use.sound)) {
      plan.slots.push_back({NoteSlot::Where::stored, h->offset});
      h->nextUse = next;
      if (next == kNever) store.drop(h);
      continue;
    }
    if (Held* h = waiting.find(use.sound)) {
      plan.slots.push_back({NoteSlot::Where::spare, h->offset});
      h->nextUse = next;
      // It stays only if the output will not have reached it by the next use.
      if (next == kNever || 2 * h->offset < uses[next].start) waiting.drop(h);
      continue;
    }
    std::size_t at = store.fit(use.samples, 0);
    while (at == kNever) {
      // Out goes the note that comes back last: Belady's rule, the best there is when the
      // future is known.
      const Held out = *store.latest();
      store.drop(store.latest());
      if (out.nextUse != kNever) {
        // To the spare room, clear of where the output will be by its next use, if there is
        // a place there that no note coming back sooner holds.
        const std::size_t lowest = (uses[out.nextUse].start + 1) / 2;
        std::size_t to = waiting.fit(out.samples, lowest);
        while (to == kNever && !waiting.held.empty() && waiting.latest()->nextUse > out.nextUse) {
          waiting.drop(waiting.latest());
          to = waiting.fit(out.samples, lowest);
        }
        if (to != kNever) {
          plan.moves.push_back({i, out.offset, to, out.samples});
          waiting.held.push_back({to, out.samples, out.sound, out.nextUse});
        }
      }
      at = store.fit(use.samples, 0);
    }
    plan.slots.push_back({NoteSlot::Where::rendered, at});
    if (next != kNever) store.held.push_back({at, use.samples, use.sound, next});
  }
  return plan;
}

}  // namespace orv
