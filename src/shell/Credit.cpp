#include "shell/Credit.hpp"

#include "audio/Tracks.hpp"
#include "engine/FixedText.hpp"
#include "shell/OtherLayout.hpp"

namespace orv {
namespace {

constexpr int kCreditSlot = 3;

// Lays lines out top to bottom: 30 px within a group, a wider gap before each new group.
class Column {
 public:
  Column(Graphics& g, double x, double top) : g_(g), x_(x), y_(top) {}
  void line(std::string_view text) {
    // The first line stays at the given top; only later ones step down.
    if (started_) y_ += otherlayout::kCreditLineStep;
    started_ = true;
    g_.drawText(kCreditSlot, TextAlign::center, x_, y_, text);
  }
  // Adds just the difference, because the next line() adds the ordinary step itself.
  void newGroup() { y_ += otherlayout::kCreditGroupStep - otherlayout::kCreditLineStep; }

 private:
  Graphics& g_;
  double x_;
  double y_;
  bool started_ = false;
};

// The credits' lines, top to bottom, to `column` (line(text), newGroup()).
template <class C>
void writeCredits(C& column) {
  column.line("제작");
  column.line("Vantorek");
  bool first = true;
  for (const TrackCredit& track : kTrackCredits) {
    column.newGroup();
    if (first) column.line("BGM");
    first = false;
    FixedText<192> heading;
    heading << "'" << track.title << "' " << track.composer << " (" << track.site << ")";
    column.line(heading);
    column.line("Licensed under Creative Commons:");
    column.line("By Attribution 3.0 License");
    column.line(kLicenceAddress);
  }
}

// The same lines joined, for reading.
struct Joined {
  std::string text;
  void line(std::string_view t) {
    if (!text.empty()) text += ", ";
    text += t;
  }
  void newGroup() {}
};

}  // namespace

void Credit::onDraw(Graphics& g) {
  Column column(g, otherlayout::kCreditAxisX, otherlayout::kCreditTopY);
  writeCredits(column);
}

std::string creditText() {
  Joined joined;
  writeCredits(joined);
  return joined.text;
}

}  // namespace orv
