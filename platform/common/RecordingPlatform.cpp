/*
 * Wires one Platform from the recorders held beside it, taking the host's display, banner or
 * system where its pointer is set; platform is declared last, so the members it is given already
 * exist.
 */
#include "platform/common/RecordingPlatform.hpp"

namespace orv {

RecordingPlatform::RecordingPlatform(Storage& storage, std::optional<std::uint64_t> seed)
    : RecordingPlatform(storage, seed, Host{}) {}

RecordingPlatform::RecordingPlatform(Storage& storage, std::optional<std::uint64_t> seed, Host host)
    : graphics(host.graphics),
      audio(host.audio),
      system(seed),
      platform{graphics,
               audio,
               storage,
               question,
               host.display != nullptr ? *host.display : display,
               host.banner != nullptr ? *host.banner : banner,
               host.system != nullptr ? *host.system : system} {}

}  // namespace orv
