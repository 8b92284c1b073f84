/*
 * Keeps one shared texture per picture path and hands out frames that point to it. `load`,
 * `loadNumbered` and `addSheet` all get their textures through `tryLoad`, which fills the map on
 * first use. Named frames and animations hold shares in textures as well, and `purgeUnused` relies
 * on those shares to tell what is still needed.
 */
#include "engine/picture_cache.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine {

PictureCache::PictureCache(const Platform& platform)
    : store_(platform.pictures), files_(platform.files), console_(platform.console) {}

SpriteFrame PictureCache::load(const std::string& path) {
  if (std::optional<SpriteFrame> whole = tryLoad(path)) return *whole;
  reportMissing(path);
  return {};
}

std::optional<SpriteFrame> PictureCache::tryLoad(const std::string& path) {
  auto known = textures_.find(path);
  if (known == textures_.end()) {
    // A failure is not stored, so the next call for the same path asks the store again.
    const std::optional<Size> size = store_.sizeOf(path);
    if (!size) return std::nullopt;
    known = textures_.emplace(path, std::make_shared<const Texture>(Texture{path, *size})).first;
  }
  const Size size = known->second->size;
  return SpriteFrame{known->second, {0, 0, size.width, size.height}};
}

void PictureCache::preload(const std::string& path) {
  if (load(path).texture) store_.preload(path);
}

std::vector<SpriteFrame> PictureCache::loadNumbered(const std::string& prefix) {
  // The count so far gives the next number: with pictures 1, 2 and 4 present, the gap at 3 ends
  // the search and two frames come back. That end is silent; a warning is due just when number 1
  // is missing.
  std::vector<SpriteFrame> frames;
  while (auto next = tryLoad(prefix + std::to_string(frames.size() + 1) + ".png")) frames.push_back(*next);
  if (frames.empty()) reportMissing(prefix + "1.png");
  return frames;
}

void PictureCache::purgeUnused() {
  std::erase_if(textures_, [this](const auto& entry) {
    // A count of one is the map's own share. A sheet's named frames hold shares too, so its
    // texture stays for as long as those names are known.
    const bool unused = entry.second.use_count() == 1;
    if (unused) store_.release(entry.first);
    return unused;
  });
}

void PictureCache::addSheet(const std::string& listPath, const std::string& picturePath) {
  // The list's path is entered before the file is read, so a second call returns at once, whatever
  // came of the first.
  if (!sheets_.insert(listPath).second) return;
  pugi::xml_document list;
  if (!list.load_string(files_.read(listPath).value_or("").c_str())) reportMissing(listPath);
  const SpriteFrame whole = load(picturePath);
  // The element after a key holds its rectangle as text: a key "a.png" followed by "0 10 32 48"
  // gives a part at 0, 10 that is 32 wide and 48 high. Absent elements come back as null nodes
  // with no children, so a list of another shape adds no frames.
  for (const pugi::xml_node key : list.child("plist").child("dict").child("dict").children("key")) {
    Rect part;
    std::istringstream(key.next_sibling().child_value()) >> part.x >> part.y >> part.width >> part.height;
    frames_[key.child_value()] = {whole.texture, part};
  }
}

SpriteFrame PictureCache::frame(const std::string& name) {
  if (const SpriteFrame* found = findFrame(name)) return *found;
  reportMissing(name);
  return {};
}

const SpriteFrame* PictureCache::findFrame(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

std::string PictureCache::nameOf(const SpriteFrame& frame) const {
  for (const auto& [name, known] : frames_) {
    // Comparing pointers is enough because frames from this cache share one texture per path. If
    // two names cover the same part, the map's order decides which is returned.
    if (known.texture == frame.texture && known.part == frame.part) return name;
  }
  return frame.texture ? frame.texture->path : "";
}

void PictureCache::addAnimation(const std::string& name, Animation animation) {
  animations_[name] = std::move(animation);
}

const Animation* PictureCache::findAnimation(const std::string& name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : &found->second;
}

void PictureCache::reportMissing(const std::string& name) {
  if (reported_.insert(name).second) console_.warn("cannot load the picture " + name);
}

}  // namespace engine
