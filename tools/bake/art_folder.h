#pragma once

#include <filesystem>
#include <map>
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

// All that the sources describe: pictures, and the data files that must agree with them.
struct Art {
  std::vector<Drawing> drawings;
  std::map<std::string, std::string> textFiles;  // Contents by resource path.
};

// Reads every source under the folder and returns what they describe; docs/pictures.md has the rules.
Art readArtFolder(const std::filesystem::path& folder);

}  // namespace bake
