#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace wobble {

// The resource folder and the player's writable folder.
class DesktopFiles : public engine::Files {
 public:
  // A write that waits for the disk also survives a power cut; a simulated game has no use for the delay.
  enum class Flush { ToDisk, Never };

  DesktopFiles(std::filesystem::path resources, const std::filesystem::path& writable, Flush flush = Flush::ToDisk);

  std::filesystem::path locate(const std::string& path) const { return resources_ / path; }

  std::string writableFolder() const override { return writable_; }
  bool exists(const std::string& path) const override;
  std::optional<Stamp> stamp(const std::string& path) const override;
  std::optional<std::string> read(const std::string& path) const override;
  bool write(const std::string& path, std::string_view content) override;

 private:
  std::filesystem::path resources_;
  std::string writable_;
  Flush flush_;
};

// The resources that belong to the running program: beside it in a build folder, or under its prefix once installed.
std::filesystem::path findResources();

}  // namespace wobble
