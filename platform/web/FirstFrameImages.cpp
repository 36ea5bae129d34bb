// Prints, one a line, the image files a new game's first frame draws (Game::haveReady):
// make_site.py lists them for the page, which reads them while the game's code compiles.
// Run by node as the browser build is made; its output is build/platform/web/first-frame.txt.

#include <cstdio>
#include <string>

#include "Orvanelle.hpp"

namespace {

// The file of an image's frame: spr_name.svg, or spr_name_N.svg for a sprite of frames.
std::string fileOf(orv::SpriteId sprite, int frame) {
  std::string name(orv::spriteName(sprite));
  if (orv::spriteInfo(sprite).frames > 1) name += "_" + std::to_string(frame);
  return name;
}

}  // namespace

int main() {
  const orv::HaveReady ready = orv::haveReady(orv::GameState{});
  for (std::size_t i = 0; i < ready.firstFrame; ++i) {
    std::printf("%s\n", fileOf(ready.images[i].sprite, ready.images[i].frame).c_str());
  }
  if (ready.levelPicture != orv::SpriteId::none) {
    std::printf("%s\n", fileOf(ready.levelPicture, 0).c_str());
  }
  return 0;
}
