// Fuzzes the save file reader and load: any text must read without a crash into finite
// numbers, and what save then writes must read back to exactly the same state.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "state/SaveFile.hpp"

namespace {

class FuzzStorage : public orv::Storage {
 public:
  std::optional<std::string> text;
  orv::SaveRead read() override { return text ? orv::SaveRead::of(*text) : orv::SaveRead::none(); }
  bool write(std::string_view t) override {
    text = std::string(t);
    return true;
  }
  void keepDamagedCopy(std::string_view) override {}
};

bool sameSavedFields(const orv::GameState& a, const orv::GameState& b) {
  for (const orv::SaveKey& key : orv::saveKeys()) {
    const double x = a.*key.member;
    const double y = b.*key.member;
    if (std::memcmp(&x, &y, sizeof x) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  FuzzStorage storage;
  storage.text = input;
  orv::GameState first;
  orv::load(first, storage);
  for (const orv::SaveKey& key : orv::saveKeys()) {
    if (!std::isfinite(first.*key.member)) std::abort();  // only finite numbers are taken in
  }

  orv::save(first, storage);  // keeps whatever else the file held
  orv::GameState second;
  const orv::LoadReport report = orv::load(second, storage);
  if (report.damaged || report.keysRead != static_cast<int>(orv::saveKeys().size())) std::abort();
  if (!sameSavedFields(first, second)) std::abort();

  // Saving what was just loaded changes nothing more.
  const std::string once = *storage.text;
  orv::save(second, storage);
  if (*storage.text != once) std::abort();
  return 0;
}
