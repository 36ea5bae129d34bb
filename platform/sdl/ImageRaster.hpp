#pragma once
// Rasterizes the game's SVG images on worker threads and packs their pixels there
// (PackedImage), so that the window's thread only unpacks them into textures (a millisecond
// or two) instead of parsing and rasterizing them (up to tens of milliseconds each).
//
// It is made before the window, so that the first screen's images are rasterized while
// the window and its renderer are still being set up; SdlImages then asks it for every
// image it needs, and hands it every other screen's to do ahead.

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/sdl/PackedImage.hpp"

namespace orv::desktop {

// NAME.svg, or NAME_N.svg for frame N of a sprite with several frames.
std::string imageFileName(SpriteId sprite, int frame);
// The frame's pixel size at `scale` display pixels per layout pixel.
int rasterWidth(SpriteId sprite, double scale);
int rasterHeight(SpriteId sprite, double scale);
// Rasterizes an SVG's text at that size; nullptr when it cannot (SDL_GetError says why).
SDL_Surface* rasterizeSvg(const std::string& svg, int width, int height);

class ImageRaster {
 public:
  struct Job {
    SpriteId sprite = SpriteId::none;
    int frame = 0;
    double scale = 0;
    bool operator==(const Job&) const = default;
  };
  struct Result {
    bool found = false;  // the file could be opened
    std::string svg;     // its text
    PackedImage pixels;  // empty when it could not be rasterized
    std::string error;   // why not
  };

  // Finished images the window's thread has not taken yet, at most, before images wanted
  // later wait for it. Images wanted now never do: the first frame's are all made while
  // the window opens, which takes none of them until it draws.
  static constexpr std::size_t kMostWaiting = 4;
  // Workers at most on images wanted later.
  static constexpr int kAheadAtOnce = 1;

  ImageRaster(std::string folder, int threads);
  ~ImageRaster();
  ImageRaster(const ImageRaster&) = delete;
  ImageRaster& operator=(const ImageRaster&) = delete;

  const std::string& folder() const { return folder_; }

  // Queues a job after those already queued, unless it is queued, running or done.
  void request(const Job& job);
  // The same for an image wanted only later (another screen's): these wait until no other
  // job is queued, and kAheadAtOnce workers at most do them at once, so that the full
  // pixels of only one or two large images are held at a time.
  void requestAhead(const Job& job);
  // The job's result, waiting for it when a worker is on it: true and `out` set. False when
  // no worker has begun it (it is taken off the queue: the caller does it itself).
  bool claim(const Job& job, Result& out);
  // Any one finished job; false when none has finished.
  bool takeFinished(Job& job, Result& out);
  // Forgets every queued and finished job (a new scale); running ones finish and are kept.
  void forget();
  // Waits until the workers have nothing they may begin: every job wanted now done, and
  // those wanted later done too or waiting for the window's thread to take some (a test's
  // clock, in place of waiting a while; needs a worker when anything is queued).
  void waitUntilSettled();

 private:
  void work();
  // Whether the job is queued to be done soon, running or done; mutex_ held.
  bool knownLocked(const Job& job) const;

  std::string folder_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<Job> queue_;
  std::deque<Job> aheadQueue_;  // wanted later
  std::vector<Job> running_;
  int runningAhead_ = 0;
  std::vector<std::pair<Job, Result>> done_;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace orv::desktop
