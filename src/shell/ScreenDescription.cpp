#include "shell/ScreenDescription.hpp"

namespace orv {

const Place* ScreenDescription::find(std::string_view id) const {
  for (const Place& p : places) {
    if (p.id == id) return &p;
  }
  return nullptr;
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
