/*
 * Records the sounds the game asks for, and moves a host's clock and downloads forward together,
 * one step at a time.
 */
#include "playtest/headless_host.h"

#include "host/viewport.h"

namespace wobble {

void RecordingAudio::playMusic(const std::string& path) {
  started.push_back(path);
  track = path;
  musicPaused = false;
}

RecordingAudio::EffectId RecordingAudio::playEffect(const std::string& path, bool looping) {
  started.push_back(path);
  // Raised before use, so the first id is 1 and 0 stays free. One-shot effects get an id too but
  // do not enter the loops.
  ++lastEffect;
  if (looping) loops[lastEffect] = path;
  return lastEffect;
}

HeadlessHost::HeadlessHost(const Options& options, const std::filesystem::path& resources, int64_t startTime)
    : options(options),
      clock(startTime),
      files(resources, options.dataFolder, DesktopFiles::Flush::Never),
      pathFinder(files, pictures),
      platform{frameFor(options.size),
               options.language,
               console,
               clock,
               files,
               pictures,
               audio,
               secrets,
               network,
               pathFinder} {}

void HeadlessHost::step() {
  constexpr std::chrono::seconds kPatience{2};
  // The clock moves first, so what the downloads deliver is handled at the new time.
  clock.step();
  network.await(kPatience);
  network.deliver();
}

}  // namespace wobble
