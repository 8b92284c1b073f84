#pragma once

#include <filesystem>

#include "samples.h"

namespace bake_sound {

// Writes an MP3 file that decodes to exactly as many frames as it was given, so that a loop has no gap.
void writeMp3(const Samples& samples, bool loops, const std::filesystem::path& file);

}  // namespace bake_sound
