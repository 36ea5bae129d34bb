#pragma once
// The play screen's four navigation buttons. A tap plays sou_menu and moves to the button's
// screen; none of them saves. Each lights up when something on its screen is affordable,
// chosen again on every step from the prices and flags alone.

#include "game/GameEntity.hpp"

namespace orv {

class NavButton : public GameEntity {
 public:
  // The image by the button's rule, from the state as it is now.
  using ImageRule = SpriteId (*)(const GameState&);

  NavButton(std::string_view kind, GameState& gs, Room target, std::string_view label,
            ImageRule rule)
      : GameEntity(kind, gs), target_(target), label_(label), rule_(rule) {}

  Room target() const { return target_; }

 protected:
  void onCreate() override { sprite = rule_(gs); }
  void onTap(int point) override;
  void onDraw(Graphics& g) override;

 private:
  Room target_;
  std::string_view label_;
  ImageRule rule_;
};

// spr_button22 when the purse covers the collection upgrade, spr_button21 when it covers
// any of the other four, else spr_button20. Caps play no part.
SpriteId goUpgradeImage(const GameState& gs);
// spr_button21 when a property for sale costs no more than the purse.
SpriteId goAuctionImage(const GameState& gs);
// spr_button21 when an open ticket's first-tier price is covered, at either tier.
SpriteId goLottoImage(const GameState& gs);

class GoUpgrade : public NavButton {
 public:
  static constexpr std::string_view kKind = "goUpgrade";
  explicit GoUpgrade(GameState& gs) : NavButton(kKind, gs, room_upgrade, "업 글", goUpgradeImage) {}
};

class GoAuction : public NavButton {
 public:
  static constexpr std::string_view kKind = "goAuction";
  explicit GoAuction(GameState& gs) : NavButton(kKind, gs, room_auction, "경 매", goAuctionImage) {}
};

class GoLotto : public NavButton {
 public:
  static constexpr std::string_view kKind = "goLotto";
  explicit GoLotto(GameState& gs) : NavButton(kKind, gs, room_lotto, "복 권", goLottoImage) {}
};

// Its image never changes.
class GoOther : public NavButton {
 public:
  static constexpr std::string_view kKind = "goOther";
  explicit GoOther(GameState& gs)
      : NavButton(kKind, gs, room_other, "기 타",
                  [](const GameState&) { return SpriteId::spr_button20; }) {}
};

}  // namespace orv
