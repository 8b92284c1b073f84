// Bakes the SVG sources into the pictures and frame sheets that the game loads, and lists their design sizes.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "art_folder.h"
#include "canvas.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr double kFrameGap =
    4;  // Design units between the frames of a sheet, so that they do not leak into each other.

// One file to bake: a single drawing, or the frames of a sheet in rows.
struct Image {
  struct Placed {
    Drawing drawing;
    double x, y;
  };
  std::vector<Placed> drawings;
  double width = 0, height = 0;

  // Needs at least one drawing. On a sheet, the first one's density holds for all the frames.
  const Drawing& first() const { return drawings.front().drawing; }

  // Fills rows from left to right and starts a new row under the tallest frame so far. Frames of
  // 300x100, 200x150 and 100x50 go to (0, 0), (304, 0) and, since 508 + 100 exceeds 512, (0, 154).
  // A frame wider than 512 gets a row to itself and widens the sheet.
  void add(Drawing drawing) {
    constexpr double kSheetWidth = 512;
    double x = drawings.empty() ? 0 : drawings.back().x + drawings.back().drawing.width + kFrameGap;
    double y = drawings.empty() ? 0 : drawings.back().y;
    if (x > 0 && x + drawing.width > kSheetWidth) {
      x = 0;
      y = height + kFrameGap;
    }
    width = std::max(width, x + drawing.width);
    height = std::max(height, y + drawing.height);
    drawings.push_back({std::move(drawing), x, y});
  }

  // Density is included because it changes the pixels without changing the SVG, and the names
  // because the frame list contains them.
  size_t fingerprint() const {
    std::string all = fmt::format("{} {} {}", width, height, first().density);
    for (const Placed& placed : drawings) all += placed.drawing.name + placed.drawing.svg;
    return std::hash<std::string>{}(all);
  }
};

// Writes each frame as "x y width height" in design units, without the gaps.
void writeFrameList(const Image& sheet, const fs::path& file) {
  std::ofstream out(file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
  for (const auto& [drawing, x, y] : sheet.drawings) {
    out << fmt::format("<key>{}</key><string>{} {} {} {}</string>\n", drawing.name, x, y, drawing.width,
                       drawing.height);
  }
  out << "</dict></dict></plist>\n";
}

// Takes the path by value because the frame list reuses it with another ending. Design units
// become whole pixels here: at density 2, 10.25 becomes 20.5 and rounds to 21.
void render(const Image& image, fs::path file) {
  const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * image.first().density)); };
  Canvas canvas(pixels(image.width), pixels(image.height));
  for (const auto& [drawing, x, y] : image.drawings) {
    canvas.paint(drawing.svg, {pixels(x), pixels(y), pixels(drawing.width), pixels(drawing.height)});
  }
  canvas.save(file);
  if (!image.first().sheet.empty()) writeFrameList(image, file.replace_extension(".plist"));
}

// Returns whether all went well.
bool renderInParallel(const std::vector<std::pair<const Image*, fs::path>>& jobs) {
  // The atomic counter hands each index to exactly one worker, so the jobs need no lock.
  std::atomic<size_t> next = 0;
  std::atomic<bool> succeeded = true;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      // An exception that left a thread would end the program; caught here, it only marks the run
      // as failed while the other jobs go on.
      try {
        render(*jobs[i].first, jobs[i].second);
      } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}: {}\n", jobs[i].second.string(), error.what());
        succeeded = false;
      }
    }
  };
  // The number of cores may be reported as 0.
  std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  // All workers are joined before returning, since they use this function's local variables.
  for (std::thread& worker : workers) worker.join();
  return succeeded;
}

// The ledger remembers a fingerprint of each baked file's source.
std::map<std::string, size_t> readLedger(const fs::path& file) {
  // Names and fingerprints are separated by white space, so a name must contain none. A missing
  // ledger reads as empty, and then everything is baked.
  std::map<std::string, size_t> ledger;
  std::ifstream in(file);
  for (std::string name; in >> name;) in >> ledger[name];
  return ledger;
}

bool writeTextFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // Flushing first brings out write errors that would otherwise still sit in the buffer.
  return (std::ofstream(file) << text).flush().good();
}

// Writes the text files at every run, but renders only pictures that changed or are missing. The
// ledger is written last and only if every job succeeded, so after a failure the old fingerprints
// remain and the changed pictures are tried again.
bool bakeAll(Art art, const fs::path& resources, const fs::path& ledgerFile) {
  for (const auto& [name, text] : art.textFiles) {
    if (!writeTextFile(resources / name, text)) throw std::runtime_error("cannot write " + name);
  }
  std::map<std::string, Image> images;
  for (Drawing& drawing : art.drawings) {
    // Frames of one sheet share a key and so gather in one image, in the order they were read.
    Image& image = images[drawing.sheet.empty() ? drawing.name : drawing.sheet + ".png"];
    image.add(std::move(drawing));
  }

  std::map<std::string, size_t> baked = readLedger(ledgerFile);
  for (const auto& [name, fingerprint] : baked) {
    // Removes pictures that an earlier run baked and no source describes now. Files that the
    // ledger does not list are left alone, and one already gone is no error.
    if (!images.contains(name)) fs::remove(resources / name);
  }
  // The jobs point into the images map, which must stay unchanged until rendering is over.
  std::vector<std::pair<const Image*, fs::path>> jobs;
  for (const auto& [name, image] : images) {
    fs::create_directories((resources / name).parent_path());
    if (baked[name] != image.fingerprint() || !fs::exists(resources / name))
      jobs.emplace_back(&image, resources / name);
  }
  // The largest go first, so that no core is left with one of them at the end.
  std::ranges::sort(jobs, std::greater{}, [](const auto& job) { return job.first->width * job.first->height; });
  if (!renderInParallel(jobs)) return false;

  fs::create_directories(resources / "res");
  // Opening the ledger empties it, so this must not happen before rendering has succeeded.
  std::ofstream ledger(ledgerFile);
  std::ofstream sizes(resources / "res/pictures.txt");
  for (const auto& [name, image] : images) {
    ledger << name << ' ' << image.fingerprint() << '\n';
    sizes << name << ' ' << image.width << ' ' << image.height << '\n';
  }
  fmt::print("Baked {} of {} pictures\n", jobs.size(), images.size());
  return ledger.flush() && sizes.flush();
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: bake ART_FOLDER RESOURCE_FOLDER LEDGER_FILE");
  return bake::bakeAll(bake::readArtFolder(argv[1]), argv[2], argv[3]) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return 1;
}
