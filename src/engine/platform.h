#pragma once

// Everything that a host has to provide. All of it is called, and calls back, on the game's thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Where diagnostics go.
class Console {
 public:
  virtual ~Console() = default;
  // The game's running commentary, of use to a developer.
  virtual void print(std::string_view line) = 0;
  // Something that went wrong and that a player may want to know of.
  virtual void warn(std::string_view line) = 0;
};

// The wall clock.
class Clock {
 public:
  struct Date {
    int year, month, day;  // The year by its last two digits.
  };

  virtual ~Clock() = default;
  virtual int64_t epochSeconds() const = 0;
  virtual Date localDate() const = 0;
};

// Whole files. A relative path names a resource, an absolute one is taken as it stands.
class Files {
 public:
  // Tells one version of a file from another without reading it.
  struct Stamp {
    uintmax_t size;
    int64_t modified;  // In nanoseconds.
    bool operator==(const Stamp&) const = default;
  };

  virtual ~Files() = default;
  // Ends in a slash.
  virtual std::string writableFolder() const = 0;
  virtual bool exists(const std::string& path) const = 0;
  // Nothing when there is no such file.
  virtual std::optional<Stamp> stamp(const std::string& path) const = 0;
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  // Leaves the old content or the new, never a mix; false when the old one stayed.
  virtual bool write(const std::string& path, std::string_view content) = 0;
};

// The pictures behind the textures; paths are as for `Files`.
class PictureStore {
 public:
  virtual ~PictureStore() = default;
  // In design units; nothing when the picture cannot be loaded.
  virtual std::optional<Size> sizeOf(const std::string& path) = 0;
  // The picture will be drawn soon.
  virtual void preload(const std::string& path) = 0;
  // Nothing shows the picture any more.
  virtual void release(const std::string& path) = 0;
};

// One looping background track and any number of effects. Volumes run from 0 to 1.
class AudioEngine {
 public:
  using EffectId = int;

  virtual ~AudioEngine() = default;
  virtual void playMusic(const std::string& path) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(double volume) = 0;

  virtual EffectId playEffect(const std::string& path, bool looping) = 0;
  virtual void stopEffect(EffectId effect) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(double volume) = 0;
};

// Protected storage for one text, which must never reach a file or a log.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Empty when nothing is stored or the storage does not answer.
  virtual std::string read() = 0;
  virtual void store(const std::string& secret) = 0;
};

// The host's services on the network.
class Network {
 public:
  // The status is HTTP's, or 0 when there was no answer; the path is empty when nothing was stored.
  using Completion = std::function<void(int status, const std::string& tag, const std::string& path)>;

  virtual ~Network() = default;
  // Fetches the address into the file of that name in the writable folder.
  virtual void HttpRaw(const std::string& address, const std::string& method, const std::string& body,
                       Completion completion, const std::string& tag, const std::string& fileName) = 0;
  // Hands over a stored login to be checked.
  virtual void getWBUserInfo(const std::string& userId, const std::string& accessToken, const std::string& expiry) = 0;
};

// Finds ways over the grid of a level.
class CollisionUtil {
 public:
  virtual ~CollisionUtil() = default;
  virtual void initCollisionMapWithFile(int level, int cellWidth, int cellHeight, int columns, int rows) = 0;
  // False for a blocked cell and for every cell outside the grid.
  virtual bool checkIfPosCanThrough(int column, int row) const = 0;
  // The centres of the cells of a shortest way, both ends included; empty when there is none.
  virtual std::vector<Vec2> getPath(int startColumn, int startRow, int endColumn, int endRow) const = 0;
};

// The host, as it is handed to a game. Its members outlive the game.
struct Platform {
  Size frameSize;        // In pixels.
  std::string language;  // The device's, such as "en" or "fr".
  Console& console;
  Clock& clock;
  Files& files;
  PictureStore& pictures;
  AudioEngine& audio;
  SecretStore& secrets;
  Network& network;
  CollisionUtil& pathFinder;
};

}  // namespace engine
