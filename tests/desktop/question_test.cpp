// The desktop's yes/no question on the game's own panel: drawn with the game's art and
// Korean font over the veiled frame (on a software renderer, no window needed), and the
// answers the window's events give: a click or a touch on a button, the keys, a close.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Paths.hpp"
#include "platform/sdl/SdlGraphics.hpp"
#include "platform/sdl/SdlServices.hpp"

namespace orv::desktop {
namespace {

// Half the layout's size: one display pixel is two layout pixels.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// The window the question is asked in: the play screen's background stands for the last
// frame; the events' places are display pixels (mouse) or fractions (fingers).
class PanelWindow : public QuestionWindow {
 public:
  PanelWindow(SdlGraphics& graphics, Letterbox box) : graphics_(graphics), box_(box) {}
  void showQuestion(const QuestionPanel& panel) override {
    ++shown;
    graphics_.beginFrame(box_);
    graphics_.drawImage(SpriteId::spr_bgPlay, 0, 0, 0, 1, false);
    if (veiled) {
      graphics_.drawVeil(
          {QuestionPanel::kVeilRed, QuestionPanel::kVeilGreen, QuestionPanel::kVeilBlue, 255},
          QuestionPanel::kVeilOpacity);
      panel.draw(graphics_);
    }
    graphics_.present();
  }
  Point mouseToLayout(int x, int y) const override { return {x / box_.scale, y / box_.scale}; }
  Point fingerToLayout(float x, float y) const override {
    return {x * kLayoutWidth, y * kLayoutHeight};
  }
  void questionAnswered() override { ++answered; }

  int shown = 0;
  int answered = 0;
  bool veiled = true;

 private:
  SdlGraphics& graphics_;
  Letterbox box_;
};

class SdlQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    graphics_ = std::make_unique<SdlGraphics>(renderer_, ORVANELLE_GAME_IMAGES, findFonts());
    box_ = Letterbox::fit(kWidth, kHeight);
    window_ = std::make_unique<PanelWindow>(*graphics_, box_);
    question_ = std::make_unique<SdlQuestion>(*window_);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    question_.reset();
    window_.reset();
    graphics_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // The brightness (r + g + b) of the pixel at a layout point.
  int brightness(double x, double y) const {
    const int px = static_cast<int>(x * box_.scale), py = static_cast<int>(y * box_.scale);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[px];
    return static_cast<int>(((v >> 16) & 255) + ((v >> 8) & 255) + (v & 255));
  }
  // Of a layout rectangle: the share of near-black pixels, and their left and right edges.
  struct Ink {
    double share;
    double left, right;
  };
  Ink inkIn(double x0, double y0, double x1, double y1) const {
    int dark = 0, all = 0;
    double left = x1, right = x0;
    for (double y = y0; y < y1; y += 1 / box_.scale) {
      for (double x = x0; x < x1; x += 1 / box_.scale) {
        ++all;
        if (brightness(x, y) < 120) {
          ++dark;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return {static_cast<double>(dark) / all, left, right};
  }

  static SDL_Event mouse(Uint32 type, Point layout) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = static_cast<int>(layout.x * 0.5);
    e.button.y = static_cast<int>(layout.y * 0.5);
    return e;
  }
  static SDL_Event motion(Point layout) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(layout.x * 0.5);
    e.motion.y = static_cast<int>(layout.y * 0.5);
    return e;
  }
  static SDL_Event finger(Uint32 type, Point layout) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = static_cast<float>(layout.x / kLayoutWidth);
    e.tfinger.y = static_cast<float>(layout.y / kLayoutHeight);
    return e;
  }
  static SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlGraphics> graphics_;
  Letterbox box_;
  std::unique_ptr<PanelWindow> window_;
  std::unique_ptr<SdlQuestion> question_;
};

const Point kYes{QuestionPanel::kYesX, QuestionPanel::kButtonsY};
const Point kNo{QuestionPanel::kNoX, QuestionPanel::kButtonsY};
const Point kBeside{QuestionPanel::kCentreX, QuestionPanel::kButtonsY};

TEST_F(SdlQuestionTest, ThePanelShowsTheQuestionInHangulOverTheVeiledFrame) {
  window_->veiled = false;
  window_->showQuestion(QuestionPanel{});
  const int unveiled = brightness(360, 250);
  window_->veiled = true;

  SDL_Event no = key(SDLK_n);
  SDL_PushEvent(&no);
  EXPECT_FALSE(question_->ask("지금당장 떠나시겠습니까?"));
  EXPECT_EQ(window_->answered, 1);

  // Black glyphs on the cream card where the line stands, as wide as its twelve glyphs.
  const Ink line = inkIn(150, QuestionPanel::kQuestionY - 22, 570, QuestionPanel::kQuestionY + 22);
  EXPECT_GT(line.share, 0.06);
  EXPECT_LT(line.share, 0.5);
  EXPECT_GT(line.right - line.left, 280);
  EXPECT_LT(line.right - line.left, 440);
  // Each button's label; beside the line, the card is plain.
  EXPECT_GT(inkIn(kYes.x - 40, kYes.y - 30, kYes.x + 40, kYes.y + 20).share, 0.03);
  EXPECT_GT(inkIn(kNo.x - 55, kNo.y - 30, kNo.x + 55, kNo.y + 20).share, 0.05);
  EXPECT_EQ(inkIn(150, QuestionPanel::kQuestionY + 30, 570, QuestionPanel::kQuestionY + 50).share,
            0);
  EXPECT_LT(brightness(360, 250), unveiled * 3 / 4) << "the game under the veil";
}

TEST_F(SdlQuestionTest, ClicksTouchesAndKeysAnswer) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    bool yes;
  };
  const std::vector<Case> cases = {
      {"a click on 예", {mouse(SDL_MOUSEBUTTONDOWN, kYes), mouse(SDL_MOUSEBUTTONUP, kYes)}, true},
      {"a click on 아니오",
       {mouse(SDL_MOUSEBUTTONDOWN, kNo), mouse(SDL_MOUSEBUTTONUP, kNo)},
       false},
      {"a touch on 예", {finger(SDL_FINGERDOWN, kYes), finger(SDL_FINGERUP, kYes)}, true},
      {"a touch on 아니오", {finger(SDL_FINGERDOWN, kNo), finger(SDL_FINGERUP, kNo)}, false},
      {"Enter", {key(SDLK_RETURN)}, true},
      {"Y", {key(SDLK_y)}, true},
      {"N", {key(SDLK_n)}, false},
      {"Escape", {key(SDLK_ESCAPE)}, false},
      // Neither a held key's repeats, nor a press let go off its button, nor a click
      // beside the buttons answers.
      {"a repeat, then N", {key(SDLK_RETURN, 1), key(SDLK_n)}, false},
      {"pressed on 예, let go off it, then N",
       {mouse(SDL_MOUSEBUTTONDOWN, kYes), motion(kBeside), mouse(SDL_MOUSEBUTTONUP, kBeside),
        key(SDLK_n)},
       false},
      {"pressed on 아니오, let go on 예, then Y",
       {mouse(SDL_MOUSEBUTTONDOWN, kNo), mouse(SDL_MOUSEBUTTONUP, kYes), key(SDLK_y)},
       true},
      {"a click beside, then Enter",
       {mouse(SDL_MOUSEBUTTONDOWN, kBeside), mouse(SDL_MOUSEBUTTONUP, kBeside), key(SDLK_RETURN)},
       true},
  };
  for (const Case& c : cases) {
    for (SDL_Event e : c.events) SDL_PushEvent(&e);
    EXPECT_EQ(question_->ask("떠나시겠습니까?"), c.yes) << c.what;
    SDL_Event left;
    EXPECT_EQ(SDL_PollEvent(&left), 0) << c.what << ": events left over";
  }
  EXPECT_EQ(window_->answered, static_cast<int>(cases.size()));
}

TEST_F(SdlQuestionTest, ClosingTheWindowAnswersNoAndTheGameThenCloses) {
  EXPECT_FALSE(question_->closed());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(question_->ask("떠나시겠습니까?"));
  EXPECT_TRUE(question_->closed());
}

}  // namespace
}  // namespace orv::desktop
