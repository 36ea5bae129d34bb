#include "platform/sdl/BackupsList.hpp"

#include <algorithm>

#include "platform/sdl/SdlGraphics.hpp"

namespace orv::desktop {
namespace {

// The web page's colours for the same list: cream on the art's ink.
constexpr SDL_Color kCream{0xFF, 0xF8, 0xE7, 255};
constexpr SDL_Color kInk{0x2B, 0x23, 0x40, 255};
constexpr SDL_Color kRule{0xD8, 0xCD, 0xB4, 255};
constexpr SDL_Color kPushed{0xE8, 0xD9, 0xB4, 255};
constexpr SDL_Color kPicked{0xF4, 0xEA, 0xCF, 255};
constexpr double kFrame = 3;
constexpr int kLabelSlot = 1;      // 30 px bold
constexpr int kSmallBoldSlot = 5;  // 22 px bold
constexpr int kPlainSlot = 3;      // 23 px

// The "되돌리기" button at the right of a row.
BackupsList::Box bringBackBox(const BackupsList::Box& row) {
  return {row.left + row.width - 150, row.top + 16, 140, row.height - 32};
}

void drawButton(SdlGraphics& g, const BackupsList::Box& b, bool pushed, int slot,
                std::string_view label) {
  g.drawBox(b.left, b.top, b.width, b.height, pushed ? kPushed : kCream, kInk, kFrame);
  g.drawText(slot, TextAlign::center, b.left + b.width / 2, b.top + b.height / 2, label);
}

}  // namespace

std::vector<BackupRow> backupRows(std::vector<BackupCopy> copies) {
  std::stable_sort(copies.begin(), copies.end(), [](const BackupCopy& a, const BackupCopy& b) {
    if (a.readable != b.readable) return a.readable;
    return a.made > b.made;
  });
  std::vector<BackupRow> rows;
  for (const BackupCopy& copy : copies) {
    BackupRow row{copy.name, backupKindLabel(copy.kind), "", "", copy.readable};
    if (copy.readable) {
      row.when = localMinute(copy.made);
      row.purse = purseText(copy.gold);
    } else {
      row.when = std::string(BackupsList::kUnreadable);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void BackupsList::setOnSettings(bool on) {
  if (on == onSettings_) return;
  onSettings_ = on;
  changed_ = true;
  if (!on) close();
}

void BackupsList::open(std::vector<BackupRow> rows) {
  open_ = true;
  failed_ = false;
  rows_ = std::move(rows);
  picked_.reset();
  changed_ = true;
}

void BackupsList::close() {
  if (open_) changed_ = true;
  open_ = false;
  failed_ = false;
  holder_.reset();
  picked_.reset();
}

const BackupRow* BackupsList::chosen() const {
  return open_ && chosen_ < rows_.size() ? &rows_[chosen_] : nullptr;
}

void BackupsList::sayFailed() {
  failed_ = true;
  changed_ = true;
}

auto BackupsList::hitAt(Point p) const -> Hit {
  if (!open_) return onSettings_ && kButton.contains(p) ? Hit{Target::button} : Hit{};
  if (kCloseButton.contains(p)) return {Target::close};
  for (std::size_t i = 0; i < shownRows(); ++i) {
    // A copy that cannot be read is listed, not brought back.
    if (rowBox(i).contains(p)) return rows_[i].readable ? Hit{Target::row, i} : Hit{};
  }
  return {};
}

bool BackupsList::holds(Target target, std::size_t row) const {
  return holder_ && over_ && held_ == Hit{target, row};
}

bool BackupsList::pointerDown(TouchInput::PointerId id, Point p) {
  const Hit hit = hitAt(p);
  if (!open_ && hit.target == Target::none) return false;
  if (!holder_ && hit.target != Target::none) {
    holder_ = id;
    held_ = hit;
    over_ = true;
    changed_ = true;
  }
  return true;
}

void BackupsList::pointerMove(TouchInput::PointerId id, Point p) {
  if (!holder_ || *holder_ != id) return;
  const bool over = hitAt(p) == held_;
  if (over != over_) changed_ = true;
  over_ = over;
}

BackupsList::Act BackupsList::pointerUp(TouchInput::PointerId id) {
  if (!holder_ || *holder_ != id) return Act::none;
  holder_.reset();
  changed_ = true;
  if (!over_) return Act::none;
  switch (held_.target) {
    case Target::button:
      return open_ ? Act::none : Act::open;
    case Target::close:
      return Act::close;
    case Target::row:
      chosen_ = held_.row;
      return Act::choose;
    case Target::none:
      break;
  }
  return Act::none;
}

void BackupsList::releaseAll() {
  if (holder_) changed_ = true;
  holder_.reset();
}

bool BackupsList::key(SDL_Keycode key, Act& act) {
  act = Act::none;
  if (!open_) {
    if (!onSettings_) return false;
    // B (백업) opens it: Tab, the arrows and Enter stay the game's own keys for its places.
    if (key == SDLK_b) {
      act = Act::open;
      return true;
    }
    return false;
  }
  const std::size_t count = shownRows();
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      act = Act::close;
      return true;
    case SDLK_DOWN:
      if (count > 0) picked_ = picked_ ? std::min(*picked_ + 1, count - 1) : 0;
      changed_ = true;
      return true;
    case SDLK_UP:
      if (count > 0) picked_ = picked_ && *picked_ > 0 ? *picked_ - 1 : 0;
      changed_ = true;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (picked_ && rows_[*picked_].readable) {
        chosen_ = *picked_;
        act = Act::choose;
      }
      return true;
    default:
      // Every other key is the list's too: the game under it waits.
      return true;
  }
}

void BackupsList::draw(SdlGraphics& g) const {
  if (!onSettings_) return;
  drawButton(g, kButton, holds(Target::button) || open_, kLabelSlot, kButtonLabel);
  if (!open_) return;
  g.drawBox(kCard.left, kCard.top, kCard.width, kCard.height, kCream, kInk, kFrame);
  g.drawText(0, TextAlign::center, kLayoutWidth / 2.0, kTitleY, kTitle);
  if (rows_.empty()) {
    g.drawText(kPlainSlot, TextAlign::center, kLayoutWidth / 2.0, kRowsTop + kRowHeight / 2,
               kEmpty);
  }
  for (std::size_t i = 0; i < shownRows(); ++i) {
    const Box row = rowBox(i);
    const BackupRow& copy = rows_[i];
    if (holds(Target::row, i) || picked_ == i) {
      g.drawBox(row.left, row.top, row.width, row.height, holds(Target::row, i) ? kPushed : kPicked,
                kInk, 0);
    }
    g.drawBox(row.left, row.top, row.width, 2, kRule, kInk, 0);
    g.drawText(kLabelSlot, TextAlign::left, row.left + 12, row.top + 30, copy.kind);
    g.drawText(kSmallBoldSlot, TextAlign::left, row.left + 210, row.top + 30, copy.purse);
    g.drawText(kPlainSlot, TextAlign::left, row.left + 12, row.top + 66, copy.when);
    if (copy.readable) {
      drawButton(g, bringBackBox(row), holds(Target::row, i), kSmallBoldSlot, kBringBack);
    }
  }
  if (failed_) g.drawText(kLabelSlot, TextAlign::center, kLayoutWidth / 2.0, kMessageY, kFailed);
  drawButton(g, kCloseButton, holds(Target::close), kLabelSlot, kClose);
}

bool BackupsList::takeChanged() {
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

}  // namespace orv::desktop
