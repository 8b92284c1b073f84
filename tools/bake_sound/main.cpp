// Bakes the effects and tracks of the sound sources into the MP3 files that the game plays.

#include <fmt/core.h>

#include <future>

#include "mix.h"
#include "mp3.h"
#include "score.h"

namespace bake_sound {
namespace {

namespace fs = std::filesystem;

std::vector<Sound> readFolder(const fs::path& folder) {
  const fs::path instruments = folder / "instruments.txt";
  std::vector<Sound> sounds;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file == instruments || file.extension() != ".txt") continue;
    for (Sound& sound : readScore(instruments, file)) sounds.push_back(std::move(sound));
  }
  return sounds;
}

void bakeAll(const fs::path& sources, const fs::path& output) {
  const std::vector<Sound> sounds = readFolder(sources);
  std::vector<std::future<Samples>> mixes;
  mixes.reserve(sounds.size());
  for (const Sound& sound : sounds) mixes.push_back(std::async(std::launch::async, mixDown, std::cref(sound)));

  // The encoder keeps tables in globals, so the files are written one by one.
  fs::create_directories(output);
  for (size_t i = 0; i < sounds.size(); ++i) {
    try {
      writeMp3(mixes[i].get(), sounds[i].loops(), output / (sounds[i].name + ".mp3"));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", sounds[i].name, error.what()));
    }
  }
}

}  // namespace
}  // namespace bake_sound

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: bake_sound SOURCE_FOLDER OUTPUT_FOLDER");
  bake_sound::bakeAll(argv[1], argv[2]);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "bake_sound: {}\n", error.what());
  return 1;
}
