/*
 * Runs the game in a loop that sleeps until an event comes or the next step is due, delivers
 * finished downloads, takes the steps that are due and then draws once. While the window is
 * minimised, only events are handled. Mouse events are turned into design coordinates before they
 * reach the pointer.
 */
#include "host/desktop_game.h"

namespace wobble {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kMinimisedNap{250};

StepPacer::Time now() {
  return std::chrono::steady_clock::now();
}

}  // namespace

// Members are built in the order of the header, so everything that game_ is handed already exists,
// and is destroyed after it.
DesktopGame::DesktopGame(const Options& options, Window::Mode mode)
    : files_(findResources(), options.dataFolder),
      window_(options.size, mode),
      typesetter_(options.language, console_),
      game_({frameFor(window_.pixelSize()), options.language, console_, clock_, files_, renderer_.pictures(), mixer_,
             keyring_, downloader_, pathFinder_}) {}

void DesktopGame::run() {
  showFrame();
  if (const std::optional<Bitmap> icon = catalogue_.decode("res/icon.png")) window_.setIcon(*icon);
  // Starts the pacing afresh, so that the time spent on loading and on the first frame is left
  // out.
  pacer_ = StepPacer(now());
  while (!closed_) {
    handleEventsUntil(minimised_ ? now() + kMinimisedNap : pacer_.nextStep());
    if (minimised_) continue;
    downloader_.deliver();
    // An event can end the wait early; then no step may be due and the old frame stays.
    const int steps = pacer_.takeSteps(now());
    for (int i = 0; i < steps; ++i) game_.step();
    if (steps > 0) showFrame();
  }
  game_.funcBack().getNotify();
}

void DesktopGame::showFrame() {
  game_.draw(frame_);
  renderer_.draw(frame_, game_.director().visibleArea());
  window_.present();
}

void DesktopGame::handleEventsUntil(StepPacer::Time deadline) {
  // Rounding up turns 0.3 ms into 1 ms, not into a busy loop of zero waits. A missed deadline must
  // become 0, because SDL takes -1 as waiting for ever.
  const auto sleep = std::max(milliseconds(0), std::chrono::ceil<milliseconds>(deadline - now()));
  // Given no event to fill, SDL leaves the one that woke it in the queue for the loop below.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(sleep.count()));
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void DesktopGame::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // Also SIGINT and SIGTERM.
      closed_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == pressingDevice_) pointer_.move(toDesign(event.motion.x, event.motion.y));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setMinimised(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        setMinimised(false);
      break;
    case SDL_RENDER_DEVICE_RESET:
      renderer_.forgetTextures();
      break;
    default:
      break;
  }
}

// SDL reports the first finger on a touch screen as a mouse of its own, and the other fingers not at all.
void DesktopGame::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT || minimised_ || (pointer_.isDown() && event.which != pressingDevice_)) return;
  pressingDevice_ = event.which;
  const engine::Vec2 point = toDesign(event.x, event.y);
  // A release counts wherever it happens, so a press that is dragged out of the visible area still
  // ends.
  if (event.state == SDL_RELEASED) {
    pointer_.up(point);
  } else if (game_.director().visibleArea().contains(point)) {
    pointer_.down(point);
  }
}

void DesktopGame::setMinimised(bool minimised) {
  if (minimised == minimised_) return;
  minimised_ = minimised;
  if (minimised) {
    // Button events are ignored while minimised, so a press held now would never see its release.
    pointer_.cancel();
    mixer_.suspend();
    game_.funcBack().getNotify();
  } else {
    game_.funcBack().calculateCurEnergy();
    mixer_.wake();
    // Without a new pacer, the time spent minimised would count towards the steps due.
    pacer_ = StepPacer(now());
  }
}

engine::Vec2 DesktopGame::toDesign(int x, int y) {
  // The half addresses the middle of a pixel. The viewport is made anew for each call, so it
  // follows a resized window.
  return Viewport(game_.director().visibleArea(), window_.pixelSize()).toDesign(window_.toPixels({x + 0.5, y + 0.5}));
}

}  // namespace wobble
