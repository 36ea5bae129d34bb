#pragma once
// The yes/no question as the game's own panel, the same on every window front end: a card
// (spr_question) in the middle of the layout with the question in the game's font, "예" on
// a lit button and "아니오" on a plain one. The front end shows it over the last frame it
// painted, under a veil of its own, and hands it the player's pointers and keys until it has
// an answer; no step of the game runs meanwhile.
//
// A press on a button holds it (drawn pushed in); letting go over the same button answers,
// letting go elsewhere answers nothing. Positions are layout pixels.

#include <optional>
#include <string>
#include <string_view>

#include "Orvanelle.hpp"
#include "platform/common/Letterbox.hpp"
#include "platform/common/TouchInput.hpp"

namespace orv {

class QuestionPanel {
 public:
  static constexpr std::string_view kYesLabel = "예";
  static constexpr std::string_view kNoLabel = "아니오";
  // The card's centre, and the answer buttons' centres (layout pixels).
  static constexpr double kCentreX = kLayoutWidth / 2.0;
  static constexpr double kCentreY = 640;
  static constexpr double kQuestionY = kCentreY - 70;
  static constexpr double kButtonsY = kCentreY + 72;
  static constexpr double kYesX = kCentreX - 110;
  static constexpr double kNoX = kCentreX + 110;
  // The veil over the game while the panel shows: the art's ink, at this opacity.
  static constexpr int kVeilRed = 0x2B, kVeilGreen = 0x23, kVeilBlue = 0x40;
  static constexpr double kVeilOpacity = 0.5;

  void open(std::string_view text);
  void close();
  bool isOpen() const { return open_; }
  std::string_view text() const { return text_; }

  void pointerDown(TouchInput::PointerId id, Point p);
  void pointerMove(TouchInput::PointerId id, Point p);
  // The answer, when the pointer that holds a button lets go over it.
  std::optional<bool> pointerUp(TouchInput::PointerId id);
  // The pointer that held a button is gone without a release (focus lost, cancelled).
  void releaseAll();

  // Whether a layout point is on the yes (true) or the no (false) button.
  static std::optional<bool> buttonAt(Point p);

  // The card, the question and the buttons (not the veil, which is the front end's).
  void draw(Graphics& g) const;

  // What the panel shows changed since the last call (opened, a button pushed or let go).
  bool takeChanged();

 private:
  bool open_ = false;
  std::string text_;
  std::optional<TouchInput::PointerId> holder_;  // the pointer holding a button
  bool heldYes_ = false;                         // which button it holds
  bool over_ = false;                            // whether it is over that button now
  bool changed_ = false;
};

}  // namespace orv
