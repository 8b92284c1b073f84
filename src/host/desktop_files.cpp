/*
 * Answers the engine's file requests from the disk. Relative paths are taken from the resource
 * folder, while absolute ones, such as those built on the writable folder, pass through unchanged.
 * Reads and writes report failure by their result, and a write replaces its target only once the
 * new content is complete.
 */
#include "host/desktop_files.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>

#include "host/owned.h"

namespace wobble {
namespace {

namespace fs = std::filesystem;

// Far more than any file of the game; a longer one is cut here rather than allowed to fill the memory.
constexpr size_t kLongestRead = size_t{64} << 20;

using File = Owned<std::FILE, std::fclose>;

bool writeWhole(const fs::path& path, std::string_view content, DesktopFiles::Flush flush) {
  const File file(std::fopen(path.c_str(), "wbe"));
  // The order matters: fsync covers only what fflush has already moved out of stdio's buffer.
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0 && (flush == DesktopFiles::Flush::Never || fsync(fileno(file.get())) == 0);
}

}  // namespace

// Joining an empty name adds a closing slash, so that callers can append a file name directly, as
// the downloader does.
DesktopFiles::DesktopFiles(fs::path resources, const fs::path& writable, Flush flush)
    : resources_(std::move(resources)), writable_(fs::absolute(writable) / ""), flush_(flush) {}

bool DesktopFiles::exists(const std::string& path) const {
  std::error_code ignored;
  return fs::exists(locate(path), ignored);
}

std::optional<engine::Files::Stamp> DesktopFiles::stamp(const std::string& path) const {
  std::error_code failure;
  const fs::path file = locate(path);
  const uintmax_t size = fs::file_size(file, failure);
  if (failure) return std::nullopt;
  const fs::file_time_type modified = fs::last_write_time(file, failure);
  if (failure) return std::nullopt;
  return Stamp{size, std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

std::optional<std::string> DesktopFiles::read(const std::string& path) const {
  const File file(std::fopen(locate(path).c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 16384> block{};
  while (std::feof(file.get()) == 0 && content.size() < kLongestRead) {
    content.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    // An error does not set the end-of-file mark, so without this check the loop would spin; what
    // was read so far is dropped.
    if (std::ferror(file.get()) != 0) return std::nullopt;
  }
  return content;
}

bool DesktopFiles::write(const std::string& path, std::string_view content) {
  const fs::path target = locate(path);
  const fs::path draft = target.string() + ".new";
  std::error_code ignored;
  fs::create_directories(target.parent_path(), ignored);
  // The draft lies beside its target, so the rename stays within one folder and swaps the files in
  // one step. If anything fails before that, the old file is untouched.
  if (writeWhole(draft, content, flush_) && std::rename(draft.c_str(), target.c_str()) == 0) return true;
  fs::remove(draft, ignored);
  return false;
}

fs::path findResources() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = folder / "resources";
  return fs::exists(built / "res") ? built : (folder / WOBBLE_INSTALLED_RESOURCES).lexically_normal();
}

}  // namespace wobble
