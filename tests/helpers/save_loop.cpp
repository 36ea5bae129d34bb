// orvanelle-save-loop FOLDER FIRST
// Saves a changing game into FOLDER through the desktop storage, round after round from
// round FIRST, until it is killed. Prints "ready" once the first save is on disk. The storage kill
// test runs it and kills it at random moments.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "helpers/SaveLoopState.hpp"
#include "platform/native/FileStorage.hpp"
#include "state/SaveFile.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orvanelle-save-loop FOLDER FIRST\n");
    return 2;
  }
  orv::FileStorage storage(argv[1]);
  const std::string notes = orv::test::saveLoopNotes();
  if (!storage.read().hasText()) storage.write(notes);
  const std::uint64_t first = std::strtoull(argv[2], nullptr, 10);
  for (std::uint64_t round = first;; ++round) {
    orv::GameState gs = orv::test::saveLoopState(round);
    // Every other round writes the same text without reading the file first, so that
    // most of the loop's time is spent inside a write, where a kill does harm if any.
    const bool written =
        round % 2 == 0 ? orv::save(gs, storage) : storage.write(orv::writeSaveText(gs, "") + notes);
    if (!written) return 1;
    if (round == first) {
      std::fputs("ready\n", stdout);
      std::fflush(stdout);
    }
  }
}
