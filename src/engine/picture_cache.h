#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"

namespace engine {

// A part of a texture. Without a texture it draws nothing.
struct SpriteFrame {
  std::shared_ptr<const Texture> texture;
  Rect part;  // In design units, from the texture's top left.
};

// Frames to be shown one after the other.
struct Animation {
  std::vector<SpriteFrame> frames;
  double secondsPerFrame = 0.1;
  int loops = 1;         // Negative: without end.
  bool restore = false;  // Whether the sprite goes back to the frame it had.
};

// The textures, the named frames of the sheets and the named animations that have been asked for so far.
class PictureCache {
 public:
  explicit PictureCache(const Platform& platform);

  // The whole picture; an empty frame, and one warning in all, when it cannot be loaded.
  SpriteFrame load(const std::string& path);
  // For a picture that need not exist.
  std::optional<SpriteFrame> tryLoad(const std::string& path);
  void preload(const std::string& path);
  // The pictures prefix + "1.png", "2.png" and so on, up to the first that does not load.
  std::vector<SpriteFrame> loadNumbered(const std::string& prefix);
  void purgeUnused();

  // Makes the frames of a ".plist" sheet known by their names.
  void addSheet(const std::string& listPath, const std::string& picturePath);
  // An empty frame, and one warning in all, when no sheet has it.
  SpriteFrame frame(const std::string& name);
  const SpriteFrame* findFrame(const std::string& name) const;
  // Its name on a sheet, or else its picture's path.
  std::string nameOf(const SpriteFrame& frame) const;

  void addAnimation(const std::string& name, Animation animation);
  const Animation* findAnimation(const std::string& name) const;

 private:
  void reportMissing(const std::string& name);

  PictureStore& store_;
  Files& files_;
  Console& console_;
  std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
  std::unordered_map<std::string, SpriteFrame> frames_;
  std::unordered_map<std::string, Animation> animations_;
  std::unordered_set<std::string> sheets_;
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
