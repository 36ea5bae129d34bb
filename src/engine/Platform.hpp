#pragma once
// The services the game core imports from a front end (desktop, web, headless).
//
// The core calls these services; it never includes a platform header, never reads a
// clock and never touches a file by itself. A front end implements every interface,
// builds an InputFrame per step and calls Game::step kStepsPerSecond times a second. Front
// ends include Orvanelle.hpp, which gathers this and everything else they may use.
//
// [SECTION] Graphics   [SECTION] Audio   [SECTION] Storage   [SECTION] Question
// [SECTION] Display    [SECTION] Banner  [SECTION] System    [SECTION] Platform

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Assets.hpp"
#include "engine/Steps.hpp"

namespace orv {

// The layout space every position is given in: portrait, y downward. Front ends scale it
// uniformly to their window or canvas, letterboxed, and map touches back into it.
inline constexpr int kLayoutWidth = 720;
inline constexpr int kLayoutHeight = 1280;

// [SECTION] Graphics ---------------------------------------------------------------------

enum class TextAlign { center, left };

// Font slots 0 to 5: a Korean font (NanumGothic) at these layout-pixel sizes. Texts are
// always black.
struct FontSlot {
  int sizePx;
  bool bold;
};
inline constexpr FontSlot kFontSlots[] = {
    {34, true},   // 0: purse line, jackpot line, screen labels, board messages
    {30, true},   // 1: button labels and prices
    {28, true},   // 2: coin popups
    {23, false},  // 3: credits
    {36, true},   // 4: lottery ticket labels
    {22, true},   // 5: lines of the longest amounts, where 28 px does not fit
};
inline constexpr int kFontSlotCount = sizeof(kFontSlots) / sizeof(kFontSlots[0]);

// Image sizes come from the sprite table (spriteInfo), shared by every front end, so the
// core can hit-test taps without asking the platform.
class Graphics {
 public:
  virtual ~Graphics() = default;
  // Frame `frame` (0-based) of `sprite`, its origin at (x, y), opacity `alpha` from 0 to 1
  // (the core clamps it before calling), `mirrored` flipping it horizontally about its
  // origin.
  virtual void drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                         bool mirrored) = 0;
  // The leftmost `width` layout pixels of the frame, full height, fully opaque, its origin
  // at (x, y). The core clamps `width` to 0..image width before calling.
  virtual void drawImagePart(SpriteId sprite, int frame, double width, double x, double y) = 0;
  // Black text in a font slot. `x` is the centre of the line (center) or its left edge
  // (left); `y` is the line's vertical middle.
  virtual void drawText(int slot, TextAlign align, double x, double y, std::string_view text) = 0;
};

// [SECTION] Audio -------------------------------------------------------------------------

class Audio {
 public:
  virtual ~Audio() = default;
  // Starts the sound once from its beginning; an effect already sounding gets a new voice.
  virtual void play(SoundId sound) = 0;
  // Pauses every voice of the sound; nothing happens when it is not sounding.
  virtual void pause(SoundId sound) = 0;
  // Resumes every paused voice of the sound where it stopped.
  virtual void resume(SoundId sound) = 0;
  virtual void stopAll() = 0;
  // True while a voice of the sound is sounding or paused.
  virtual bool isPlaying(SoundId sound) const = 0;
};

// [SECTION] Storage -----------------------------------------------------------------------

inline constexpr std::string_view kSaveFileName = "orvanelle.ini";

// What a read of the save file found: its text, no file at all (a first start), or a file
// that is there but could not be read (an I/O error, no permission, not a plain file).
// Only "no file" may lead to a new game being saved; a file that could not be read is
// never written over on the strength of that read.
struct SaveRead {
  enum class Found { text, noFile, unreadable };
  Found found = Found::noFile;
  std::string text;  // the file's text when found == text

  static SaveRead of(std::string text) { return {Found::text, std::move(text)}; }
  static SaveRead none() { return {Found::noFile, {}}; }
  static SaveRead failed() { return {Found::unreadable, {}}; }
  bool hasText() const { return found == Found::text; }
  bool unreadable() const { return found == Found::unreadable; }
  friend bool operator==(const SaveRead&, const SaveRead&) = default;
};

// The save file "orvanelle.ini" as a whole text.
class Storage {
 public:
  virtual ~Storage() = default;
  // The file's text, or that there is none, or that it is there but could not be read
  // (after any retry the storage makes for an error that may pass). After a write that
  // failed, a storage may give that write's text instead until a write succeeds, so the
  // game goes on as if it had saved.
  virtual SaveRead read() = 0;
  // Replaces the file with `text` in one piece: afterwards the file holds either the old
  // text or the new one, never a mix and never nothing. False when the write failed.
  virtual bool write(std::string_view text) = 0;
  // Keeps `text` (a save file the game could not fully read) in a copy next to the save
  // file, under a name that tells when, before the next write replaces it.
  virtual void keepDamagedCopy(std::string_view text) = 0;
};

// [SECTION] Question ----------------------------------------------------------------------

class Question {
 public:
  virtual ~Question() = default;
  // A modal yes/no question; returns once the player has answered. True means yes.
  virtual bool ask(std::string_view text) = 0;
};

// [SECTION] Display -----------------------------------------------------------------------

class Display {
 public:
  virtual ~Display() = default;
  // The display's size in display pixels (the window's or the canvas's drawable size).
  virtual int width() const = 0;
  virtual int height() const = 0;
};

// [SECTION] Banner ------------------------------------------------------------------------

// The mobile banner-ad service. Here every front end has a local stand-in that draws the
// game's house banner (platform/common/HouseBannerArt.hpp) at the reported size and the
// placed position, in display pixels.
class Banner {
 public:
  virtual ~Banner() = default;
  virtual void init(std::string_view unitId) = 0;
  virtual void add(std::string_view unitId, int sizeType) = 0;
  virtual void addAt(std::string_view unitId, int sizeType, double x, double y) = 0;
  virtual double width() const = 0;   // display pixels
  virtual double height() const = 0;  // display pixels
};

// [SECTION] System ------------------------------------------------------------------------

class System {
 public:
  virtual ~System() = default;
  // Ends the program. The front end stops its loop after the current step.
  virtual void quit() = 0;
  // Two quick presses normally may be merged into a double tap; the game switches that off.
  virtual void setDoubleTapDetection(bool enabled) = 0;
  // 64 unpredictable bits for reseeding the game's random source.
  virtual std::uint64_t entropy() = 0;
};

// [SECTION] Platform ----------------------------------------------------------------------

struct Platform {
  Graphics& graphics;
  Audio& audio;
  Storage& storage;
  Question& question;
  Display& display;
  Banner& banner;
  System& system;
};

}  // namespace orv
