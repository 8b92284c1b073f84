#pragma once

#include "app/main_game.h"
#include "host/downloader.h"
#include "host/keyring.h"
#include "host/mixer.h"
#include "host/options.h"
#include "host/path_finder.h"
#include "host/pointer.h"
#include "host/renderer.h"
#include "host/step_pacer.h"
#include "host/system_clock.h"
#include "host/terminal_console.h"

namespace wobble {

// The game in a window, with the desktop's services round it.
class DesktopGame {
 public:
  // Throws, with a line for the player, when the game cannot start.
  DesktopGame(const Options& options, Window::Mode mode);

  // Until the window is closed or the process is told to end.
  void run();
  void showFrame();

 private:
  void handleEventsUntil(StepPacer::Time deadline);
  void handle(const SDL_Event& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void setMinimised(bool minimised);
  engine::Vec2 toDesign(int x, int y);

  TerminalConsole console_;
  SystemClock clock_;
  DesktopFiles files_;
  PictureCatalogue catalogue_{files_, console_};
  Window window_;
  Typesetter typesetter_;
  Renderer renderer_{window_, catalogue_, typesetter_};
  Mixer mixer_{files_, console_};
  Keyring keyring_;
  Downloader downloader_{files_};
  PathFinder pathFinder_{files_, catalogue_};
  Main game_;
  Pointer pointer_{game_.director()};
  engine::DrawList frame_;
  StepPacer pacer_{std::chrono::steady_clock::now()};
  Uint32 pressingDevice_ = 0;
  bool minimised_ = false;
  bool closed_ = false;
};

}  // namespace wobble
