/*
 * Builds a bare director on a host whose temporary resource folder gets the given pictures and a
 * list of their design sizes, and starts it with an empty scene.
 */
#include "support/stage.h"

#include <fstream>

namespace wobble {
namespace {

constexpr int kDensity = 2;

std::filesystem::path withPictures(const std::filesystem::path& resources,
                                   const std::map<std::string, Bitmap>& pictures) {
  std::filesystem::create_directories(resources / "res");
  std::ofstream list(resources / "res/pictures.txt");
  for (const auto& [name, bitmap] : pictures) {
    savePng(bitmap, resources / name);
    // A bitmap 51 pixels wide is listed as 25.5 units; without the 1.0 the division would drop the
    // half.
    list << name << ' ' << 1.0 * bitmap.width / kDensity << ' ' << 1.0 * bitmap.height / kDensity << '\n';
  }
  return resources;
}

}  // namespace

// withPictures runs while the host's arguments are made, so the pictures and the list are written
// before the host is built. folder_ must stay declared before host.
Stage::Stage(const std::map<std::string, Bitmap>& pictures, Options options)
    : host({options.size, std::move(options.language), folder_.path()}, withPictures(folder_.path(), pictures), 0),
      director(host.platform, {1136, 640}) {
  director.runWithScene(std::make_unique<engine::Scene>(director));
}

void Stage::step(int steps) {
  for (int i = 0; i < steps; ++i) director.step();
}

void Stage::tap(engine::Vec2 point) {
  director.touch(engine::TouchPhase::Began, point);
  director.touch(engine::TouchPhase::Ended, point);
}

Bitmap plainPicture(engine::Size designSize, Pixel colour) {
  Bitmap bitmap{static_cast<int>(designSize.width * kDensity), static_cast<int>(designSize.height * kDensity),
                colour.alpha == 255};
  bitmap.pixels.assign(bitmap.pixels.size(), colour);
  return bitmap;
}

}  // namespace wobble
