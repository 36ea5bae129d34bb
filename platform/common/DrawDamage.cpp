#include "platform/common/DrawDamage.hpp"

#include <algorithm>
#include <limits>

namespace orv {
namespace {

using Draw = RecordingGraphics::Draw;

PixelRect joined(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// How many pixels painting a and b as one paints beyond painting each alone.
long long waste(const PixelRect& a, const PixelRect& b) {
  return joined(a, b).area() - a.area() - b.area();
}

}  // namespace

bool sameDraw(const Draw& a, const Draw& b) {
  if (a.kind != b.kind || a.x != b.x || a.y != b.y) return false;
  switch (a.kind) {
    case Draw::Kind::image:
      return a.sprite == b.sprite && a.frame == b.frame && a.alpha == b.alpha &&
             a.mirrored == b.mirrored;
    case Draw::Kind::imagePart:
      return a.sprite == b.sprite && a.frame == b.frame && a.width == b.width;
    case Draw::Kind::text:
      return a.slot == b.slot && a.align == b.align && a.text == b.text;
  }
  return false;
}

void DrawDamage::lineUp(std::span<const Draw> a, std::span<const Draw> b) {
  matchBefore_.assign(a.size(), -1);
  matchAfter_.assign(b.size(), -1);
  std::size_t n = a.size(), m = b.size(), start = 0;
  // The same draws at the start and at the end, as most frames begin and end.
  while (start < n && start < m && sameDraw(a[start], b[start])) {
    matchBefore_[start] = matchAfter_[start] = static_cast<int>(start);
    ++start;
  }
  while (n > start && m > start && sameDraw(a[n - 1], b[m - 1])) {
    --n;
    --m;
    matchBefore_[n] = static_cast<int>(m);
    matchAfter_[m] = static_cast<int>(n);
  }
  const std::size_t rows = n - start, cols = m - start;
  if (rows == 0 || cols == 0 || rows * cols > kMostPairs) return;
  // The longest common run of the middles, from their ends: cell (i, j) holds its length
  // for a[start + i ..] and b[start + j ..] (at most min(rows, cols), well inside 16 bits).
  const std::size_t width = cols + 1;
  table_.assign((rows + 1) * width, 0);
  for (std::size_t i = rows; i-- > 0;) {
    const std::size_t row = i * width, below = row + width;
    for (std::size_t j = cols; j-- > 0;) {
      table_[row + j] = sameDraw(a[start + i], b[start + j])
                            ? static_cast<std::uint16_t>(table_[below + j + 1] + 1)
                            : std::max(table_[below + j], table_[row + j + 1]);
    }
  }
  for (std::size_t i = 0, j = 0; i < rows && j < cols;) {
    if (sameDraw(a[start + i], b[start + j])) {
      matchBefore_[start + i] = static_cast<int>(start + j);
      matchAfter_[start + j] = static_cast<int>(start + i);
      ++i;
      ++j;
    } else if (table_[(i + 1) * width + j] >= table_[i * width + j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
}

bool DrawDamage::gather(std::vector<PixelRect>& places, int width, int height) const {
  // Overlapping or near places are painted as one, as that costs less than two; a place
  // that grew is tried against the others again.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < places.size(); ++i) {
      for (std::size_t j = i + 1; j < places.size(); ++j) {
        if (waste(places[i], places[j]) > kPlaceCost) continue;
        places[i] = joined(places[i], places[j]);
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        j = i;
      }
    }
  }
  while (places.size() > kMostPlaces) {
    std::size_t bestI = 0, bestJ = 1;
    long long least = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < places.size(); ++i) {
      for (std::size_t j = i + 1; j < places.size(); ++j) {
        const long long w = waste(places[i], places[j]);
        if (w < least) least = w, bestI = i, bestJ = j;
      }
    }
    places[bestI] = joined(places[bestI], places[bestJ]);
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
  long long painted = 0;
  for (const PixelRect& p : places) painted += p.area();
  return static_cast<double>(painted) < kMostShare * width * height;
}

bool DrawDamage::places(std::span<const Draw> before, std::span<const DrawBounds> beforeBounds,
                        std::span<const Draw> after, std::span<const DrawBounds> afterBounds,
                        std::span<const PixelRect> keepWhole, int width, int height,
                        std::vector<PixelRect>& places) {
  places.clear();
  if (beforeBounds.size() != before.size() || afterBounds.size() != after.size()) return false;
  lineUp(before, after);
  const auto clamp = [&](const PixelRect& r) {
    return PixelRect{std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width),
                     std::min(r.y1, height)};
  };
  const auto add = [&](const PixelRect& r) {
    const PixelRect p = clamp(r);
    if (!p.empty()) places.push_back(p);
  };
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (matchBefore_[i] < 0) add(beforeBounds[i].rect);
  }
  for (std::size_t j = 0; j < after.size(); ++j) {
    if (matchAfter_[j] < 0) add(afterBounds[j].rect);
  }
  if (!gather(places, width, height)) return false;
  // A place that cuts through a stretched draw takes in all of it; a place that grew may
  // be gathered with another and cut through a further one, so again until none grows.
  for (bool grew = !places.empty(); grew;) {
    grew = false;
    const auto takeIn = [&](const PixelRect& stretched) {
      const PixelRect whole = clamp(stretched);
      for (PixelRect& p : places) {
        if (!p.meets(whole) || p.holds(whole)) continue;
        p = joined(p, whole);
        grew = true;
      }
    };
    for (const DrawBounds& b : afterBounds) {
      if (b.stretched) takeIn(b.rect);
    }
    for (const PixelRect& r : keepWhole) takeIn(r);
    if (grew && !gather(places, width, height)) return false;
  }
  return true;
}

}  // namespace orv
