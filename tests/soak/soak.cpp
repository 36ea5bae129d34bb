// orvanelle-soak [--steps N] [--seed S]
// Plays the game for a long time with random taps, holds and back keys on every screen
// (questions answered no), and after every step checks that the state keeps its rules and
// that the save file on disk always loads to exactly a state that was saved. When a tap
// ends the program (the quit button), the game starts again from its save folder, as a
// player would relaunch it. Prints steps per second and peak memory.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/common/RecordingPlatform.hpp"
#include "platform/native/FileStorage.hpp"
#include "state/Invariants.hpp"
#include "state/SaveFile.hpp"

namespace {

using namespace orv;

// Remembers the saved fields of the state as each write hands them to the disk.
class CheckedStorage : public Storage {
 public:
  CheckedStorage(FileStorage& disk, const GameState*& state) : disk_(disk), state_(state) {}
  SaveRead read() override { return disk_.read(); }
  bool write(std::string_view text) override {
    const bool ok = disk_.write(text);
    if (ok && state_) {
      for (const SaveKey& key : saveKeys()) lastSaved_[key.key] = (*state_).*key.member;
      ++writes_;
      fresh_ = true;
    }
    return ok;
  }
  void keepDamagedCopy(std::string_view text) override { disk_.keepDamagedCopy(text); }

  // The file must read back, bit for bit, as the last state written.
  std::string check() {
    fresh_ = false;
    if (writes_ == 0) return {};
    const SaveRead file = disk_.read();
    if (!file.hasText()) return "the save file is gone";
    GameState read;
    const LoadReport report = readSaveText(file.text, read);
    if (report.damaged || report.keysRead != static_cast<int>(saveKeys().size())) {
      return "the save file does not read whole";
    }
    for (const SaveKey& key : saveKeys()) {
      const double a = read.*key.member;
      const double b = lastSaved_[key.key];
      if (std::memcmp(&a, &b, sizeof a) != 0) return "saved " + std::string(key.key) + " differs";
    }
    return {};
  }
  bool fresh() const { return fresh_; }
  long writes() const { return writes_; }

 private:
  FileStorage& disk_;
  const GameState*& state_;
  std::map<std::string_view, double> lastSaved_;
  long writes_ = 0;
  bool fresh_ = false;
};

long memoryKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0)
      return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
  }
  return -1;
}

int fail(long step, const std::string& what) {
  std::cerr << "soak: step " << step << ": " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  long steps = 1000000;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--steps") steps = std::strtol(argv[i + 1], nullptr, 10);
    if (arg == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  std::string folder = (std::filesystem::temp_directory_path() / "orvanelle-soak-XXXXXX").string();
  if (!mkdtemp(folder.data())) return fail(0, "no temporary folder");

  std::mt19937_64 dice(seed);
  const auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(dice) < p; };
  const auto uniform = [&](double a, double b) {
    return std::uniform_real_distribution<>(a, b)(dice);
  };

  FileStorage disk(folder);
  const GameState* watched = nullptr;
  CheckedStorage storage(disk, watched);
  std::map<std::string, long> stepsOnScreen;
  long restarts = 0, maxEntities = 0, firstMinuteHwm = 0;

  const auto started = std::chrono::steady_clock::now();
  long step = 0;
  while (step < steps) {
    // Nothing queued: every question is answered no.
    auto host = std::make_unique<RecordingPlatform>(storage, seed + restarts);
    auto game = std::make_unique<Game>(host->platform, seed + restarts);
    watched = &game->state();
    game->start();
    bool held[kTouchPoints] = {};
    for (; step < steps && !game->ended(); ++step) {
      InputFrame in;
      for (int p = 0; p < kTouchPoints; ++p) in.points[p].down = held[p];
      if (chance(0.25)) {
        // Half the taps land on something that takes taps, the rest anywhere.
        double x = uniform(0, kLayoutWidth), y = uniform(0, kLayoutHeight);
        if (chance(0.5)) {
          std::vector<const Entity*> targets;
          game->world().forEachLive([&](const Entity& e) {
            if (e.sprite != SpriteId::none && e.kind() != "backdrop") targets.push_back(&e);
          });
          if (!targets.empty()) {
            const Entity& e = *targets[dice() % targets.size()];
            // The quit button ends the run: only now and then, to test relaunching.
            if (e.kind() != "quitButton" || chance(0.002)) {
              const SpriteInfo& info = spriteInfo(e.sprite);
              x = e.x - info.originX + info.width / 2.0;
              y = e.y - info.originY + info.height / 2.0;
            }
          }
        }
        const int p = static_cast<int>(dice() % kTouchPoints);
        in.points[p] = {true, true, x, y};
        if (chance(0.1)) held[p] = true;
      }
      for (int p = 0; p < kTouchPoints; ++p) {
        if (held[p] && chance(0.05)) held[p] = false;
      }
      if (chance(0.002)) in.backPressed = true;

      host->beginStep();
      game->step(in);
      host->audio.takeOps();
      host->question.takeAsked();

      ++stepsOnScreen[std::string(game->world().screenName())];
      const long live = static_cast<long>(game->world().liveCount());
      if (live > maxEntities) maxEntities = live;
      if (live > 400) return fail(step, "too many live entities: " + std::to_string(live));
      if (auto broken = findBrokenInvariant(game->state()); !broken.empty())
        return fail(step, broken);
      if (storage.fresh() || step % 997 == 0) {
        if (auto bad = storage.check(); !bad.empty()) return fail(step, bad);
      }
      if (step == 1800) firstMinuteHwm = memoryKb("VmHWM:");
    }
    if (game->ended()) ++restarts;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::printf("soak: %ld steps (%.1f h of play) in %.1f s: %.0f steps/s\n", steps,
              steps / 30.0 / 3600.0, seconds, steps / seconds);
  std::printf("soak: %ld saves checked, %ld relaunches, at most %ld live entities\n",
              storage.writes(), restarts, maxEntities);
  for (const auto& [screen, n] : stepsOnScreen)
    std::printf("soak: %-13s %ld steps\n", screen.c_str(), n);
  const long endHwm = memoryKb("VmHWM:");
  std::printf("soak: peak memory %ld kB after the first minute, %ld kB at the end\n",
              firstMinuteHwm, endHwm);
#if defined(__SANITIZE_ADDRESS__)
  const bool measuresMemory = false;  // the sanitizer keeps freed memory in quarantine
#else
  const bool measuresMemory = true;
#endif
  if (measuresMemory && steps > 1800 && endHwm > firstMinuteHwm + 1024) {
    std::cerr << "soak: memory grew after the first minute\n";
    return 1;
  }
  return 0;
}
