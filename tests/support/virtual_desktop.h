#pragma once

#include <memory>

#include "host/bitmap.h"
#include "support/process.h"

namespace wobble {

// An X server of the test's own, on which the real game runs in a real window. It has no window manager, so the test
// does that one's work. The game's home is a temporary folder, and it finds no sound device and no keyring.
class VirtualDesktop {
 public:
  VirtualDesktop();
  ~VirtualDesktop();

  // Starts a shell line such as `builtProgram("wobblefront") + " --size 800x600"` and waits for its window.
  Process& launch(const std::string& commandLine);
  // The same without the wait. Whatever ran before is ended.
  Process& start(const std::string& commandLine);
  std::filesystem::path saveFile() const { return home_.path() / ".local/share/wobblefront/info.txt"; }

  // Whether the middle of the screen is still black.
  bool isBlank() const;
  Bitmap screenshot() const;
  // Real input, through xdotool; in the commands, such as "mousemove 10 20 click 1", points are the window's pixels.
  void operate(const std::string& commands) const;
  void setMinimised(bool minimised) const;
  void pressCloseButton() const;

 private:
  struct Connection;

  TemporaryFolder home_;
  Process server_;
  std::string display_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<Process> game_;
};

}  // namespace wobble
