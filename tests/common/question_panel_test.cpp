// The yes/no panel both window front ends show: what it draws (the game's own words), which
// presses answer, and the frame it stands over drawn again from the frame memory.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/common/FrameMemory.hpp"
#include "platform/common/QuestionPanel.hpp"
#include "platform/common/RecordingGraphics.hpp"

namespace orv {
namespace {

std::vector<std::string> textsOf(const RecordingGraphics& g) {
  std::vector<std::string> texts;
  for (const auto& d : g) {
    if (d.kind == RecordingGraphics::Draw::Kind::text) texts.push_back(d.text);
  }
  return texts;
}

const Point kYes{QuestionPanel::kYesX, QuestionPanel::kButtonsY};
const Point kNo{QuestionPanel::kNoX, QuestionPanel::kButtonsY};
const Point kBeside{QuestionPanel::kCentreX, QuestionPanel::kButtonsY};

TEST(QuestionPanel, DrawsTheCardTheQuestionAndTheTwoAnswers) {
  QuestionPanel panel;
  panel.open("떠나시겠습니까?");
  RecordingGraphics g;
  panel.draw(g);
  EXPECT_EQ(textsOf(g), (std::vector<std::string>{"떠나시겠습니까?", "예", "아니오"}));
  ASSERT_GT(g.size(), 0u);
  EXPECT_EQ(g.begin()->sprite, SpriteId::spr_question) << "the card first, under the words";
  // The whole card stands inside the layout, the buttons on it.
  const SpriteInfo& card = spriteInfo(SpriteId::spr_question);
  const double top = QuestionPanel::kCentreY - card.originY;
  EXPECT_GE(QuestionPanel::kCentreX - card.originX, 0);
  EXPECT_LE(QuestionPanel::kCentreX - card.originX + card.width, kLayoutWidth);
  const SpriteInfo& button = spriteInfo(SpriteId::spr_button20);
  EXPECT_GT(QuestionPanel::kButtonsY - button.originY, QuestionPanel::kQuestionY + 30);
  EXPECT_LT(QuestionPanel::kButtonsY - button.originY + button.height, top + card.height);
}

TEST(QuestionPanel, ALetGoOverThePressedButtonAnswers) {
  using Id = TouchInput::PointerId;
  struct Step {
    enum { down, move, up } what;
    Id id;
    Point p;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::optional<bool> answer;  // of the last step
  };
  const Id mouse = TouchInput::kMouse;
  const std::vector<Case> cases = {
      {"yes", {{Step::down, mouse, kYes}, {Step::up, mouse, kYes}}, true},
      {"no", {{Step::down, 3, kNo}, {Step::up, 3, kNo}}, false},
      {"moved off", {{Step::down, 3, kYes}, {Step::move, 3, kBeside}, {Step::up, 3, {}}}, {}},
      {"off and back",
       {{Step::down, 3, kNo}, {Step::move, 3, kBeside}, {Step::move, 3, kNo}, {Step::up, 3, {}}},
       false},
      {"pressed beside", {{Step::down, 3, kBeside}, {Step::up, 3, {}}}, {}},
      // A second finger neither takes the held button nor lets it go.
      {"another finger",
       {{Step::down, 3, kYes}, {Step::down, 4, kNo}, {Step::up, 4, {}}, {Step::up, 3, {}}},
       true},
      {"another finger's release", {{Step::down, 3, kYes}, {Step::up, 4, {}}}, {}},
  };
  for (const Case& c : cases) {
    QuestionPanel panel;
    panel.open("떠나시겠습니까?");
    std::optional<bool> answer;
    for (const Step& s : c.steps) {
      answer.reset();
      if (s.what == Step::down) panel.pointerDown(s.id, s.p);
      if (s.what == Step::move) panel.pointerMove(s.id, s.p);
      if (s.what == Step::up) answer = panel.pointerUp(s.id);
    }
    EXPECT_EQ(answer, c.answer) << c.what;
  }
}

TEST(QuestionPanel, AHeldButtonIsDrawnPushedAndLetGoWhenThePointersGo) {
  QuestionPanel panel;
  panel.open("떠나시겠습니까?");
  EXPECT_TRUE(panel.takeChanged());
  const auto yesButtonY = [&] {
    RecordingGraphics g;
    panel.draw(g);
    for (const auto& d : g) {
      if (d.sprite == SpriteId::spr_button21) return d.y;
    }
    return -1.0;
  };
  const double resting = yesButtonY();
  panel.pointerDown(TouchInput::kMouse, kYes);
  EXPECT_TRUE(panel.takeChanged());
  EXPECT_GT(yesButtonY(), resting);
  panel.releaseAll();
  EXPECT_TRUE(panel.takeChanged());
  EXPECT_EQ(yesButtonY(), resting);
  EXPECT_EQ(panel.pointerUp(TouchInput::kMouse), std::nullopt);
  EXPECT_FALSE(panel.takeChanged());
}

TEST(FrameMemory, DrawsTheKeptFrameAgain) {
  RecordingGraphics frame;
  frame.drawImage(SpriteId::spr_bgPlay, 0, 0, 0, 1, false);
  frame.drawImagePart(SpriteId::spr_fiver1, 0, 120, 60, 140);
  frame.drawText(0, TextAlign::left, 28, 44, "100원");
  FrameMemory memory;
  memory.keep(frame, Letterbox::fit(720, 1280), nullptr);
  frame.beginStep();  // the next step begins: the recorder holds nothing yet
  RecordingGraphics again;
  memory.replay(again);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again.begin()[0].sprite, SpriteId::spr_bgPlay);
  EXPECT_EQ(again.begin()[1].width, 120);
  EXPECT_EQ(again.begin()[2].text, "100원");
  EXPECT_FALSE(memory.differs(again, Letterbox::fit(720, 1280), nullptr));
}

}  // namespace
}  // namespace orv
