#include "platform/sdl/ImageRaster.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orv::desktop {

std::string imageFileName(SpriteId sprite, int frame) {
  const SpriteInfo& info = spriteInfo(sprite);
  // Appended piece by piece: GCC 12 at -O3 warns falsely about `"_" + std::to_string(...)`.
  std::string name(info.name);
  // A single-frame sprite ignores `frame`; with 3 frames, frame 2 adds "_2".
  if (info.frames > 1) name.append("_").append(std::to_string(frame));
  return name.append(".svg");
}

// Rounded to the nearest pixel but never to zero: a width of 5 gives 8 at scale 1.5 (7.5), and 1
// at scale 0.05 (0.25).
int rasterWidth(SpriteId sprite, double scale) {
  return std::max(1, static_cast<int>(std::lround(spriteInfo(sprite).width * scale)));
}

int rasterHeight(SpriteId sprite, double scale) {
  return std::max(1, static_cast<int>(std::lround(spriteInfo(sprite).height * scale)));
}

SDL_Surface* rasterizeSvg(const std::string& svg, int width, int height) {
  // Reads the text in place, so `svg` must live until the load is done. Empty text gives no stream
  // and ends in nullptr.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

// Workers start in the body, once every member they use is built. With no threads, jobs just stay
// queued until claim gives them back to the caller.
ImageRaster::ImageRaster(std::string folder, int threads) : folder_(std::move(folder)) {
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ImageRaster::~ImageRaster() {
  {
    // Set under the lock so that a worker about to sleep cannot miss it. A worker finishes the job
    // in hand first; jobs still queued are left undone.
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  queued_.notify_all();
  for (std::thread& t : workers_) t.join();
}

// Leaves out aheadQueue_, so that request can move a job up from it; requestAhead searches that
// queue itself.
bool ImageRaster::knownLocked(const Job& job) const {
  if (std::find(running_.begin(), running_.end(), job) != running_.end()) return true;
  for (const auto& d : done_) {
    if (d.first == job) return true;
  }
  return std::find(queue_.begin(), queue_.end(), job) != queue_.end();
}

void ImageRaster::request(const Job& job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Wanted later before, wanted soon now.
    const auto later = std::find(aheadQueue_.begin(), aheadQueue_.end(), job);
    if (later != aheadQueue_.end()) aheadQueue_.erase(later);
    if (knownLocked(job)) return;
    queue_.push_back(job);
  }
  queued_.notify_one();
}

void ImageRaster::requestAhead(const Job& job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (knownLocked(job)) return;
    if (std::find(aheadQueue_.begin(), aheadQueue_.end(), job) != aheadQueue_.end()) return;
    aheadQueue_.push_back(job);
  }
  queued_.notify_one();
}

bool ImageRaster::claim(const Job& job, Result& out) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (std::deque<Job>* queue : {&queue_, &aheadQueue_}) {
    const auto queued = std::find(queue->begin(), queue->end(), job);
    if (queued != queue->end()) {
      queue->erase(queued);
      return false;
    }
  }
  // Every finished job wakes this wait, so each pass looks for its own again. A job neither done
  // nor running was never requested, or was forgotten, and waiting for it would never end.
  for (;;) {
    for (auto it = done_.begin(); it != done_.end(); ++it) {
      if (it->first == job) {
        out = std::move(it->second);
        done_.erase(it);
        queued_.notify_one();  // room for one more
        return true;
      }
    }
    if (std::find(running_.begin(), running_.end(), job) == running_.end()) return false;
    finished_.wait(lock);
  }
}

bool ImageRaster::takeFinished(Job& job, Result& out) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (done_.empty()) return false;
    job = done_.front().first;
    out = std::move(done_.front().second);
    done_.erase(done_.begin());
  }
  queued_.notify_one();  // room for one more
  return true;
}

void ImageRaster::waitUntilSettled() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] {
    return running_.empty() && queue_.empty() &&
           (aheadQueue_.empty() || done_.size() >= kMostWaiting);
  });
}

void ImageRaster::forget() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    aheadQueue_.clear();
    done_.clear();
  }
  queued_.notify_all();
}

void ImageRaster::work() {
  for (;;) {
    Job job;
    bool ahead = false;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Images wanted later come after every other, one at a time, and no more than a few
      // are made ahead of the window's thread taking them.
      const auto later = [this] {
        return !aheadQueue_.empty() && runningAhead_ < kAheadAtOnce && done_.size() < kMostWaiting;
      };
      queued_.wait(lock, [&] { return stop_ || !queue_.empty() || later(); });
      if (stop_) return;
      ahead = queue_.empty();
      std::deque<Job>& from = ahead ? aheadQueue_ : queue_;
      job = from.front();
      from.pop_front();
      // Listed as running under the same lock that dequeued it, so request never queues it twice
      // and claim knows to wait.
      running_.push_back(job);
      if (ahead) ++runningAhead_;
    }
    Result result;
    bool idle = false;
    // A file that cannot be opened still ends as an entry in done_, with `found` false, so a
    // waiting claim gets its answer.
    std::ifstream in(folder_ + "/" + imageFileName(job.sprite, job.frame), std::ios::binary);
    result.found = static_cast<bool>(in);
    if (result.found) {
      result.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!result.svg.empty()) {
      // The surface lives only while it is packed: a worker holds one image's full pixels at
      // most.
      SDL_Surface* surface = rasterizeSvg(result.svg, rasterWidth(job.sprite, job.scale),
                                          rasterHeight(job.sprite, job.scale));
      if (surface == nullptr) {
        // SDL keeps its error text per thread, so it has to be read here, on the worker.
        result.error = SDL_GetError();
      } else {
        result.pixels = PackedImage::pack(surface);
        SDL_FreeSurface(surface);
        if (result.pixels.empty()) result.error = "not 32 bits a pixel";
      }
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      // Leaves running_ and enters done_ under one lock; a claim looking in between would
      // otherwise find it in neither and return false.
      running_.erase(std::find(running_.begin(), running_.end(), job));
      if (ahead) --runningAhead_;
      done_.emplace_back(job, std::move(result));
      idle = queue_.empty() && aheadQueue_.empty() && running_.empty();
    }
    finished_.notify_all();
    if (ahead) queued_.notify_one();  // the next one wanted later, for any worker
#if defined(__GLIBC__)
    // Parsing and rasterizing work in buffers this thread's allocator would keep for good:
    // once the last job is done, hand their pages back.
    if (idle) malloc_trim(0);
#endif
  }
}

}  // namespace orv::desktop
