#pragma once
// The credits: the maker, then the three music tracks with their licence, one column of
// lines on one vertical axis in font slot 3. The track titles come from the track table.

#include "game/GameEntity.hpp"

namespace orv {

class Credit : public GameEntity {
 public:
  static constexpr std::string_view kKind = "credit";
  explicit Credit(GameState& gs) : GameEntity(kKind, gs) {}

 protected:
  void onDraw(Graphics& g) override;
};

}  // namespace orv
