#include "lottery/LottoBoard.hpp"

#include "lottery/LottoLayout.hpp"

namespace orv {

BoardMessage boardMessage(const GameState& gs) {
  BoardMessage m;
  // Tested first because a refused purchase leaves lottoHow at its earlier result.
  if (gs.noGold == 1) {
    m.first = "자금이 부족하십니다.";
    m.second << "다음에 다시 시도해주세요.";
  } else if (gs.lottoHow > 0) {
    // The cost is not deducted: a 1000 won ticket paying 1 x shows 1000.
    m.first = "축하드립니다!";
    m.second << formatBignum(gs, gs.lottoHow).view() << "원 당첨!";
  } else if (gs.lottoHow == 0) {
    m.first = "안타깝네요, 꽝입니다...";
  } else {
    bool anyOpen = false;
    for (int k = 1; k <= kTickets; ++k) anyOpen = anyOpen || lottoOpen(gs, k) == 1;
    if (anyOpen) {
      m.first = "인생역전 절호의 기회!";
      m.second << "지금 당신의 운을 시험하세요.";
    } else {
      m.first = "복권을 준비하는 중입니다.";
      m.second << "잠시만 기다려주세요.";
    }
  }
  return m;
}

std::string boardLine(const GameState& gs) {
  const BoardMessage m = boardMessage(gs);
  std::string line(m.first);
  if (m.second.size() != 0) line.append(" ").append(m.second.view());
  return line;
}

void LottoBoard::onCreate() {
  // A shortage left from just before the player went away stays until its reset fires.
  gs.lottoHow = -1;
  gs.goldLast = 0;
}

void LottoBoard::onDraw(Graphics& g) {
  drawSelf(g);
  const BoardMessage m = boardMessage(gs);
  if (m.second.size() == 0) {
    g.drawText(0, TextAlign::center, x, y, m.first);
    return;
  }
  g.drawText(0, TextAlign::center, x, y - lottolayout::kBoardLineOffset, m.first);
  g.drawText(0, TextAlign::center, x, y + lottolayout::kBoardLineOffset, m.second);
}

}  // namespace orv
