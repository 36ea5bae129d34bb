// Every image the game draws is an SVG beside the image table. The desktop draws them with
// SDL_image's SVG rasteriser, which knows only part of SVG: these checks keep every file inside
// that part, sized as its table row says, and drawing something.
//
// Run with `--dump DIR [--scale S]` to write what SDL_image renders as PNGs, for looking at.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Assets.hpp"

namespace orv {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = ORVANELLE_ASSETS_DIR;

struct SvgFile {
  std::string name;  // file name, e.g. spr_thief_3.svg
  fs::path path;
  int width;
  int height;
  int originX;
  int originY;
};

// Names the file in test output instead of dumping the struct's bytes.
void PrintTo(const SvgFile& f, std::ostream* os) {
  *os << f.name;
}

std::vector<SvgFile> allFiles() {
  std::vector<SvgFile> out;
  for (const SpriteInfo& s : kSprites) {
    for (int f = 0; f < s.frames; ++f) {
      std::string name(s.name);
      if (s.frames > 1) name.append("_").append(std::to_string(f));
      name += ".svg";
      out.push_back({name, kAssets / "images" / name, s.width, s.height, s.originX, s.originY});
    }
  }
  out.push_back({"icon.svg", kAssets / "icon.svg", 512, 512, 0, 0});
  // The house banner, which the front ends draw where the banner service places its banner:
  // two units a point of a 320 x 50 point banner.
  out.push_back({"banner.svg", kAssets / "images" / "banner.svg", 640, 100, 0, 0});
  return out;
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string attribute(const std::string& tag, const std::string& attr) {
  std::smatch m;
  std::regex re("\\s" + attr + "=\"([^\"]*)\"");
  return std::regex_search(tag, m, re) ? m[1].str() : std::string("(missing)");
}

// A full-screen picture is drawn behind everything: a transparent hole would show black.
bool isFullScreen(const SvgFile& f) {
  return f.width == 720 && f.height == 1280;
}

SDL_Surface* render(const SvgFile& f, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(f.path.string().c_str(), "rb");
  if (rw == nullptr) return nullptr;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (raw == nullptr) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

class SpriteSvg : public ::testing::TestWithParam<SvgFile> {};

TEST_P(SpriteSvg, ExistsWithTheTableSize) {
  const SvgFile& f = GetParam();
  ASSERT_TRUE(fs::exists(f.path)) << f.path;
  const std::string text = readAll(f.path);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("<svg[^>]*>"))) << "no <svg> element";
  const std::string tag = m[0].str();
  EXPECT_EQ(attribute(tag, "width"), std::to_string(f.width));
  EXPECT_EQ(attribute(tag, "height"), std::to_string(f.height));
  EXPECT_EQ(attribute(tag, "viewBox"),
            "0 0 " + std::to_string(f.width) + " " + std::to_string(f.height));
  EXPECT_TRUE(f.originX >= 0 && f.originX <= f.width && f.originY >= 0 && f.originY <= f.height)
      << "origin outside the image";
}

TEST_P(SpriteSvg, UsesOnlyWhatTheDesktopDraws) {
  const SvgFile& f = GetParam();
  const std::string text = readAll(f.path);
  ASSERT_FALSE(text.empty()) << f.path;
  static const char* const kForbidden[] = {
      "<text",     "<tspan",     "<filter",        "filter=", "<mask",   "mask=",
      "<clipPath", "clip-path=", "<pattern",       "<use",    "href=",   "<style",
      "class=",    "<image",     "<foreignObject", "<symbol", "<marker", "data:",
  };
  for (const char* bad : kForbidden) {
    EXPECT_EQ(text.find(bad), std::string::npos) << f.name << " uses " << bad;
  }
  // Linear gradients draw right only in absolute user-space coordinates.
  const std::regex linear("<linearGradient[^>]*>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), linear);
       it != std::sregex_iterator(); ++it) {
    EXPECT_NE(it->str().find("gradientUnits=\"userSpaceOnUse\""), std::string::npos)
        << f.name << ": " << it->str();
  }
  // A paint server must be defined before the first shape that uses it.
  std::set<std::string> defined;
  const std::regex token("(?:id=\"([^\"]+)\")|(?:url\\(#([^)]+)\\))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      defined.insert((*it)[1].str());
    } else {
      EXPECT_TRUE(defined.count((*it)[2].str()))
          << f.name << " uses #" << (*it)[2] << " before it is defined";
    }
  }
}

TEST_P(SpriteSvg, RendersWithSdlImage) {
  const SvgFile& f = GetParam();
  SDL_Surface* s = render(f, f.width, f.height);
  ASSERT_NE(s, nullptr) << f.name << ": " << IMG_GetError();
  EXPECT_EQ(s->w, f.width);
  EXPECT_EQ(s->h, f.height);
  long seen = 0, opaque = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const Uint8 alpha = row[x * 4 + 3];
      if (alpha >= 32) ++seen;
      if (alpha >= 250) ++opaque;
    }
  }
  SDL_UnlockSurface(s);
  const double area = static_cast<double>(s->w) * s->h;
  SDL_FreeSurface(s);
  EXPECT_GE(seen / area, 0.05) << f.name << " draws almost nothing";
  if (isFullScreen(f)) {
    EXPECT_GE(opaque / area, 0.999) << f.name << " has see-through parts";
  }
}

std::string paramName(const ::testing::TestParamInfo<SvgFile>& info) {
  std::string s = info.param.name.substr(0, info.param.name.size() - 4);
  for (char& c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return s;
}

INSTANTIATE_TEST_SUITE_P(AllImages, SpriteSvg, ::testing::ValuesIn(allFiles()), paramName);

// An SVG the table does not name is never drawn but still downloaded by the web build.
TEST(SpriteSvgFolder, HoldsOnlyTableImages) {
  std::set<std::string> known;
  for (const SvgFile& f : allFiles()) known.insert(f.name);
  for (const auto& entry : fs::directory_iterator(kAssets / "images")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".svg") {
      EXPECT_TRUE(known.count(name)) << name << " is not in the table";
    }
  }
}

int dump(const fs::path& dir, double scale) {
  fs::create_directories(dir);
  int failures = 0;
  for (const SvgFile& f : allFiles()) {
    const int w = static_cast<int>(f.width * scale + 0.5),
              h = static_cast<int>(f.height * scale + 0.5);
    SDL_Surface* s = render(f, w, h);
    if (s == nullptr || IMG_SavePNG(s, (dir / (f.name + ".png")).string().c_str()) != 0) {
      std::fprintf(stderr, "%s: %s\n", f.name.c_str(), IMG_GetError());
      ++failures;
    }
    if (s != nullptr) SDL_FreeSurface(s);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--dump") {
    const double scale = (argc >= 5 && std::string(argv[3]) == "--scale") ? std::atof(argv[4]) : 1;
    return orv::dump(argv[2], scale);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
