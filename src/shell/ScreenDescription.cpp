#include "shell/ScreenDescription.hpp"

namespace orv {

const Place* ScreenDescription::find(std::string_view id) const {
  for (const Place& p : places) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

std::string spokenWord(std::string_view label) {
  // Letter-spaced: one Hangul syllable (three bytes of UTF-8, lead byte 0xEA to 0xED), a
  // space, one more, and so on.
  const auto syllableAt = [&](std::size_t i) {
    if (i + 3 > label.size()) return false;
    const auto lead = static_cast<unsigned char>(label[i]);
    return lead >= 0xEA && lead <= 0xED;
  };
  std::string word;
  std::size_t i = 0;
  while (true) {
    if (!syllableAt(i)) return std::string(label);
    word.append(label.substr(i, 3));
    i += 3;
    if (i == label.size()) break;
    if (label[i] != ' ') return std::string(label);
    ++i;
  }
  return word.size() > 3 ? word : std::string(label);
}

Place placeOver(const Entity& e, std::string_view id, PlaceRole role, std::string_view name,
                std::string_view state, bool enabled) {
  const Entity::Box box = e.imageBox();
  Place p;
  p.id = id;
  p.role = role;
  p.name = name;
  p.state = state;
  p.enabled = enabled;
  p.x = box.x;
  p.y = box.y;
  p.w = box.w;
  p.h = box.h;
  return p;
}

Place textPlace(std::string_view id, std::string_view name, double x, double y, double w,
                double h) {
  Place p;
  p.id = id;
  p.role = PlaceRole::Text;
  p.name = name;
  p.x = x;
  p.y = y;
  p.w = w;
  p.h = h;
  return p;
}

}  // namespace orv
