#pragma once
// The game's screen description and its announcements as JSON text, for the page's
// accessible layer (site/js/a11y.js).

#include <string>
#include <vector>

#include "Orvanelle.hpp"

namespace orv {

// { "screen", "title", "revision", "places": [{ "id", "role" ("button", "toggle", "text"),
// "name", "state", "enabled", "x", "y", "w", "h" }] }.
std::string descriptionJson(const ScreenDescription& description);
// ["line", ...].
std::string linesJson(const std::vector<std::string>& lines);

}  // namespace orv
