#include "platform/web/DescriptionJson.hpp"

#include <cstdio>

namespace orv {
namespace {

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes as it is.
void appendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendNumber(std::string& out, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  out += text;
}

std::string_view roleName(PlaceRole role) {
  switch (role) {
    case PlaceRole::Toggle:
      return "toggle";
    case PlaceRole::Text:
      return "text";
    case PlaceRole::Button:
      break;
  }
  return "button";
}

}  // namespace

std::string descriptionJson(const ScreenDescription& description) {
  std::string out = "{\"screen\":";
  appendString(out, description.screen);
  out += ",\"title\":";
  appendString(out, description.title);
  out += ",\"revision\":";
  appendNumber(out, static_cast<double>(description.revision));
  out += ",\"places\":[";
  bool first = true;
  for (const Place& place : description.places) {
    if (!first) out += ',';
    first = false;
    out += "{\"id\":";
    appendString(out, place.id);
    out += ",\"role\":";
    appendString(out, roleName(place.role));
    out += ",\"name\":";
    appendString(out, place.name);
    out += ",\"state\":";
    appendString(out, place.state);
    out += place.enabled ? ",\"enabled\":true" : ",\"enabled\":false";
    for (const auto& [key, value] : {std::pair{",\"x\":", place.x},
                                     {",\"y\":", place.y},
                                     {",\"w\":", place.w},
                                     {",\"h\":", place.h}}) {
      out += key;
      appendNumber(out, value);
    }
    out += '}';
  }
  out += "]}";
  return out;
}

std::string linesJson(const std::vector<std::string>& lines) {
  std::string out = "[";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ',';
    appendString(out, lines[i]);
  }
  out += ']';
  return out;
}

}  // namespace orv
