/*
 * Runs a program on a private Xvfb server and works its window through Xlib and xdotool. The
 * constructor starts the server, learns its display number and connects to it. Launching stores
 * the id of the window that appears, and the screenshot, input, minimise and close calls all use
 * that id, so they need a launch first.
 */
#include "support/virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

namespace wobble {

struct VirtualDesktop::Connection {
  Owned<Display, XCloseDisplay> display;
  ::Window window = 0;

  Atom atom(const char* name) const { return XInternAtom(display.get(), name, False); }
};

VirtualDesktop::VirtualDesktop()
    : server_("Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset"),
      display_(":" + server_.awaitLine()),
      connection_(std::make_unique<Connection>()) {
  connection_->display.reset(XOpenDisplay(display_.c_str()));
  if (!connection_->display) throw std::runtime_error("cannot reach the X server: " + server_.errors());
}

// Defined here because Connection is complete only in this file. Members go in reverse order, so
// the game ends before its server and its home folder.
VirtualDesktop::~VirtualDesktop() = default;

Process& VirtualDesktop::start(const std::string& commandLine) {
  game_.reset();
  // Clearing the environment keeps the settings of whoever runs the tests away from the game; only
  // PATH is passed on.
  const std::string environment = fmt::format(
      "env -i PATH=\"$PATH\" HOME='{}' DISPLAY={} SDL_AUDIODRIVER=none "
      "DBUS_SESSION_BUS_ADDRESS=disabled:",
      home_.path().string(), display_);
  game_ = std::make_unique<Process>(environment + ' ' + commandLine);
  return *game_;
}

Process& VirtualDesktop::launch(const std::string& commandLine) {
  start(commandLine);
  const bool appeared = eventually([this] {
    Process search(fmt::format("env DISPLAY={} xdotool search --onlyvisible --name '^Wobblefront$'", display_));
    // A search without a match exits with a failure, which counts as no window yet. Of several
    // ids, one to a line, stoul reads the first.
    connection_->window = search.exitStatus() == 0 ? std::stoul(search.output()) : 0;
    return connection_->window != 0;
  });
  if (!appeared) throw std::runtime_error("no window appeared: " + game_->errors());
  return *game_;
}

bool VirtualDesktop::isBlank() const {
  Display* display = connection_->display.get();
  XImage* image = XGetImage(display, XDefaultRootWindow(display), XDisplayWidth(display, 0) / 2,
                            XDisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
  const bool isBlack = XGetPixel(image, 0, 0) == 0;
  XDestroyImage(image);
  return isBlack;
}

Bitmap VirtualDesktop::screenshot() const {
  XWindowAttributes window{};
  XGetWindowAttributes(connection_->display.get(), connection_->window, &window);
  XImage* image =
      XGetImage(connection_->display.get(), connection_->window, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
  Bitmap bitmap{window.width, window.height, true};
  // A single copy works only while Pixel matches the server's layout, which at depth 24 is 32 bits
  // a pixel with no padding between rows.
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), image->data, bitmap.pixels.size() * sizeof(Pixel));
  XDestroyImage(image);
  return bitmap;
}

void VirtualDesktop::operate(const std::string& commands) const {
  // At the origin, screen and window coordinates agree. The sync makes the server finish the move
  // before xdotool acts over its own connection.
  XMoveWindow(connection_->display.get(), connection_->window, 0, 0);
  XSync(connection_->display.get(), False);
  Process tool(fmt::format("env DISPLAY={} xdotool {}", display_, commands));
  if (tool.exitStatus() != 0) throw std::runtime_error(tool.errors());
}

void VirtualDesktop::setMinimised(bool minimised) const {
  Display* display = connection_->display.get();
  const Atom hidden = connection_->atom("_NET_WM_STATE_HIDDEN");
  // A count of 0 leaves the property empty. It changes before the window does, so a game that
  // reads it on the map or unmap event finds the new state.
  XChangeProperty(display, connection_->window, connection_->atom("_NET_WM_STATE"), connection_->atom("ATOM"), 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&hidden), minimised ? 1 : 0);
  (minimised ? XUnmapWindow : XMapWindow)(display, connection_->window);
  XSync(display, False);
}

void VirtualDesktop::pressCloseButton() const {
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = connection_->window,
                           .message_type = connection_->atom("WM_PROTOCOLS"),
                           .format = 32}};
  // This is the message a window manager sends for its close button: it asks the program to close
  // and leaves the closing to it.
  event.xclient.data.l[0] = static_cast<long>(connection_->atom("WM_DELETE_WINDOW"));
  XSendEvent(connection_->display.get(), connection_->window, False, NoEventMask, &event);
  XSync(connection_->display.get(), False);
}

}  // namespace wobble
