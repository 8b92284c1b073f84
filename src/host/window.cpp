/*
 * Brings up SDL's video system, then the window, then its renderer, and throws with a readable
 * reason if one of them fails. The members are declared in that order, so they are torn down in
 * reverse, also when the constructor throws halfway. Offscreen mode goes through the same steps
 * with a hidden window, without vertical sync and without asking for a display.
 */
#include "host/window.h"

#include <stdexcept>
#include <string>

namespace wobble {
namespace {

constexpr const char* kTitle = "Wobblefront";
constexpr int kLeastWidth = 480, kLeastHeight = 270;

[[noreturn]] void fail(const std::string& reason) {
  throw std::runtime_error("cannot open a window: " + reason);
}

bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to itself, SDL would go on to a driver that shows nothing.
const char* desktopDrivers() {
  // SDL tries the list in order, so Wayland gets its turn only if X11 fails.
  if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (!isSet("DISPLAY") && !isSet("SDL_VIDEODRIVER")) fail("there is no display");
  return "x11";
}

Uint32 flagsFor(Window::Mode mode) {
  if (mode == Window::Mode::Offscreen) return SDL_WINDOW_HIDDEN;
  return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
         (mode == Window::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Where no window manager enlarges it, a full-screen window keeps the size that it was made with.
engine::Size firstSize(engine::Size wanted, Window::Mode mode) {
  SDL_Rect screen{};
  if (mode != Window::Mode::Fullscreen || SDL_GetDisplayBounds(0, &screen) != 0) return wanted;
  return {1.0 * screen.w, 1.0 * screen.h};
}

}  // namespace

Window::Video::Video(Mode mode) {
  // SDL_VIDEODRIVER in the environment overrules this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, mode == Mode::Offscreen ? "offscreen" : desktopDrivers());
  // Outside offscreen mode, SDL turns interrupt and terminate signals into quit events. This is
  // read during initialisation, so it has to be set before it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(std::string("the display does not answer: ") + SDL_GetError());
}

Window::Window(engine::Size size, Mode mode) : video_(mode) {
  const auto [width, height] = firstSize(size, mode);
  // Asked for now, OpenGL saves the renderer from making the window a second time.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    // The second round asks for a plain window, in case one with OpenGL cannot be made.
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
                                   static_cast<int>(height), flagsFor(mode) | graphics));
    if (window_) break;
  }
  if (!window_) fail(SDL_GetError());
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, mode == Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) fail(SDL_GetError());
  if (mode != Mode::Offscreen) SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
  // SDL can start with text input switched on, which would feed key presses to input methods.
  SDL_StopTextInput();
}

engine::Size Window::pixelSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {1.0 * width, 1.0 * height};
}

engine::Vec2 Window::toPixels(engine::Vec2 point) const {
  // Stays 1 if the query leaves it alone, which avoids a division by zero. A window 1440 points
  // wide with 2880 pixels doubles the point.
  int width = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return point * (pixelSize().width / width);
}

void Window::setIcon(const Bitmap& icon) {
  // SDL keeps its own copy of the icon, so the temporary surface may go at the end of the
  // statement.
  SDL_SetWindowIcon(window_.get(), surfaceOver(icon).get());
}

Bitmap Window::readPixels() const {
  const engine::Size size = pixelSize();
  Bitmap bitmap{static_cast<int>(size.width), static_cast<int>(size.height), true};
  // Call this before present, after which the back buffer's content is undefined. The format
  // matches Pixel's byte order, and the rows are packed without padding.
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(),
                       bitmap.width * static_cast<int>(sizeof(Pixel)));
  return bitmap;
}

}  // namespace wobble
