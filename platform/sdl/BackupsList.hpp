#pragma once
// The save's history in the window, on the settings screen: a "백업" button in the band the
// game leaves free under its toggles, and the list it opens over the credits (the bands of
// FrontEndBands.hpp). Each row is a copy beside the save, newest first as the web page lists
// them: its kind, when its save was made, the purse it holds, and "되돌리기". The list takes
// every press while it is open (the game under it gets none), and the back key closes it.
//
// A press on the button, a row or "닫기" holds it (drawn pushed in); letting go over the same
// one acts, letting go elsewhere does nothing. The B key opens the list
// (Tab and Enter move and press the game's own focus); in the list Up and Down pick a row,
// Enter acts on it.
// Positions are layout pixels.

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/common/Letterbox.hpp"
#include "platform/common/TouchInput.hpp"
#include "platform/native/Backups.hpp"

namespace orv::desktop {

class SdlGraphics;

// One copy as the list shows it.
struct BackupRow {
  std::string name;   // its file's name: what restoreBackup takes
  std::string kind;   // "하루 전", as the web page says it
  std::string when;   // "YYYY-MM-DD HH:MM", local time
  std::string purse;  // as the game writes amounts, with 원
  bool readable = true;
};

// The copies as rows, newest first (a copy that cannot be read last).
std::vector<BackupRow> backupRows(std::vector<BackupCopy> copies);

class BackupsList {
 public:
  static constexpr std::string_view kButtonLabel = "백업";
  static constexpr std::string_view kTitle = "백업";
  static constexpr std::string_view kEmpty = "아직 백업이 없습니다";
  static constexpr std::string_view kClose = "닫기";
  static constexpr std::string_view kBringBack = "되돌리기";
  static constexpr std::string_view kUnreadable = "읽을 수 없음";
  static constexpr std::string_view kQuestion = "이 백업으로 되돌릴까요?";
  static constexpr std::string_view kFailed = "되돌리지 못했습니다";

  struct Box {
    double left, top, width, height;
    bool contains(Point p) const {
      return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
  };
  // The button, in the middle of the settings screen's free band.
  static constexpr Box kButton{kLayoutWidth / 2.0 - 110,
                               kSettingsButtonBand.top + (kSettingsButtonBand.height - 64) / 2, 220,
                               64};
  // The list's card: the whole list band.
  static constexpr Box kCard{kSettingsListBand.side, kSettingsListBand.top,
                             kLayoutWidth - 2 * kSettingsListBand.side, kSettingsListBand.height};
  static constexpr double kTitleY = kCard.top + 40;
  static constexpr double kRowsTop = kCard.top + 72;
  static constexpr double kRowHeight = 86;
  // Three slots and two kept copies of each other kind; more that a player put there are
  // not shown.
  static constexpr std::size_t kMostRows = 7;
  static constexpr double kMessageY = kRowsTop + kMostRows * kRowHeight + 22;
  static constexpr Box kCloseButton{kLayoutWidth / 2.0 - 100, kCard.top + kCard.height - 70, 200,
                                    56};
  static_assert(kMessageY + 17 < kCloseButton.top, "the message stays above 닫기");
  static constexpr Box rowBox(std::size_t row) {
    return {kCard.left + 12, kRowsTop + static_cast<double>(row) * kRowHeight, kCard.width - 24,
            kRowHeight};
  }

  // What a press or a key asks of the window.
  enum class Act { none, open, close, choose };

  // On the settings screen or not: the button shows there only, and leaving it closes the
  // list.
  void setOnSettings(bool on);
  bool buttonShown() const { return onSettings_; }

  void open(std::vector<BackupRow> rows);
  void close();
  bool isOpen() const { return open_; }
  const std::vector<BackupRow>& rows() const { return rows_; }
  // The row the last Act::choose was for.
  const BackupRow* chosen() const;
  // A bringing back failed: the list says so until it closes or is opened again.
  void sayFailed();
  bool failedShown() const { return failed_; }

  // Whether the press is the list's (the button's, or anywhere while the list is open); the
  // game gets it otherwise.
  bool pointerDown(TouchInput::PointerId id, Point p);
  void pointerMove(TouchInput::PointerId id, Point p);
  Act pointerUp(TouchInput::PointerId id);
  // The pointer that held something is gone without a release.
  void releaseAll();
  // A key: on the settings screen B opens the list; while the list is open every
  // key (Up, Down, Enter, and the back keys: Escape, Backspace, the back button). Whether it
  // was the list's; the game gets it otherwise.
  bool key(SDL_Keycode key, Act& act);

  // The button and, while open, the list, over the game's frame.
  void draw(SdlGraphics& g) const;

  // What the list or the button shows changed since the last call.
  bool takeChanged();

 private:
  // What a press may hold: the button, "닫기", or a row.
  enum class Target { none, button, close, row };
  struct Hit {
    Target target = Target::none;
    std::size_t row = 0;
    bool operator==(const Hit&) const = default;
  };
  Hit hitAt(Point p) const;
  bool holds(Target target, std::size_t row = 0) const;
  std::size_t shownRows() const { return rows_.size() < kMostRows ? rows_.size() : kMostRows; }

  bool onSettings_ = false;
  bool open_ = false;
  bool failed_ = false;
  std::vector<BackupRow> rows_;
  std::optional<TouchInput::PointerId> holder_;
  Hit held_;
  bool over_ = false;                  // the holder is over what it holds
  std::optional<std::size_t> picked_;  // the row Up and Down picked
  std::size_t chosen_ = 0;
  bool changed_ = false;
};

}  // namespace orv::desktop
