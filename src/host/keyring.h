#pragma once

#include <future>

#include "engine/platform.h"

namespace wobble {

// The desktop's keyring. Where there is none, or it is slow to answer, the secret lives in memory only.
class Keyring : public engine::SecretStore {
 public:
  Keyring() = default;
  // Gives a secret that is still on its way a moment to arrive.
  ~Keyring() override;
  Keyring(const Keyring&) = delete;
  Keyring& operator=(const Keyring&) = delete;

  std::string read() override;
  void store(const std::string& secret) override;

 private:
  std::optional<std::string> secret_;
  std::shared_future<void> lastStore_;
};

}  // namespace wobble
