/*
 * Makes a uniquely named folder under the system's temporary path and removes it with all its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace wobble {

// An empty folder that goes away with its owner.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the final name over the six X's, so it needs a string that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "wobblefront-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make the folder " + pattern);
    path_ = pattern;
  }
  ~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace wobble
