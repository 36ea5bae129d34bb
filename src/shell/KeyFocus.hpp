#pragma once
// The keyboard's focus: which place of the screen's description a press of Enter or Space
// lands on, and the ring the game draws around it. None at the start and after every change
// of screen; a player who never presses a key never sees it.

#include <optional>
#include <string>

#include "engine/Platform.hpp"
#include "shell/ScreenDescription.hpp"

namespace orv {

class KeyFocus {
 public:
  // The ring's thickness and its gap from the place's box, layout pixels.
  static constexpr double kRingWidth = 12;
  static constexpr double kRingGap = 4;

  // Moves `moves` pressable places along the reading order, wrapping at both ends; from no
  // focus, +1 is the first place and -1 the last.
  void move(const ScreenDescription& d, int moves);
  void clear() { id_.clear(); }
  // The focused place, if it is still on the screen (else the focus is gone).
  const Place* focused(const ScreenDescription& d);
  const std::string& id() const { return id_; }

  // A rectangle of kRingWidth around `p`, kRingGap outside its box.
  static void drawRing(Graphics& g, const Place& p);

 private:
  std::string id_;
};

}  // namespace orv
