#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// One picture, as an SVG document that needs nothing else.
struct Drawing {
  std::string name;   // Its resource path, or its frame name when it goes on a sheet.
  std::string sheet;  // The sheet's resource path without an ending; empty for a picture of its own.
  double width = 0;   // In design units.
  double height = 0;
  double density = 0;  // Pixels to a design unit.
  std::string svg;
};

// Reads every source under the folder and returns the pictures that they describe; docs/pictures.md has the rules.
std::vector<Drawing> readArtFolder(const std::filesystem::path& folder);

}  // namespace bake
