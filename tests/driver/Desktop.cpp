/*
 * Runs a private Xvfb server as a child process and works it through Xlib: it finds windows by
 * title, reads pixels from the root window and fakes mouse input with XTest. The constructor goes
 * by the order of the members, as the server must print its number before there is a name, and the
 * name is needed to connect. The destructor goes the other way and closes the connection before it
 * ends the server.
 */
#include "driver/Desktop.h"

#include "driver/Wait.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <span>

namespace e2e {

using namespace runtime;

namespace {

// The screen has a depth of 24 bits, so its pixels carry no alpha: 0x1C6570 is stored as
// 0xFF1C6570.
constexpr Argb OPAQUE = 0xFF000000;

template <class T>
using XPointerTo = std::unique_ptr<T, int (*)(void*)>;

/// With "-displayfd" the server picks a free number, and prints it once it takes connections.
std::string awaitDisplayName(Process& server) {
    // The line break shows that the number is complete, as a read may catch half of it. "12" and a
    // line break become ":12".
    waitUntil("the X server", [&] { return server.exitStatus() || server.output().ends_with('\n'); });
    if (server.exitStatus())
        throw std::runtime_error("Xvfb did not start: " + server.errors());
    return ":" + std::to_string(std::stoi(server.output()));
}

std::string titleOf(Display* display, Window window) {
    char* text = nullptr;
    XFetchName(display, window, &text);
    // A window without a name leaves the pointer null. In that case XFree is not called, and the
    // title is empty.
    const XPointerTo<char> owned(text, XFree);
    return text ? text : "";
}

} // namespace

Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-wr", "-nolisten", "tcp"}),
      name_(awaitDisplayName(server_)), display_(XOpenDisplay(name_.c_str()), XCloseDisplay) {
    if (!display_)
        throw std::runtime_error("Cannot open the display " + name_);
    // A window may go between two questions about it, which by default would end this program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop() {
    display_.reset();
    // Killed outright, the server would leave its socket behind.
    server_.signal(SIGTERM);
    server_.waitForExit();
}

std::optional<Rect> Desktop::findWindow(const std::string& title) const {
    Display* const display = display_.get();
    Window root, parent, *windows = nullptr;
    unsigned count = 0;
    // With no window manager to wrap them, the windows of an app are direct children of the root,
    // so their positions are positions on the screen.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
    const XPointerTo<Window> owned(windows, XFree);

    for (const Window window : std::span(windows, count)) {
        XWindowAttributes found;
        // If the window goes in between, these calls fail, the error handler ignores it and the
        // window is passed over.
        if (titleOf(display, window) == title && XGetWindowAttributes(display, window, &found) &&
            found.map_state == IsViewable)
            return Rect{double(found.x), double(found.y), double(found.width), double(found.height)};
    }
    return std::nullopt;
}

PicturePtr Desktop::capture(const Rect& area) const {
    const auto picture = Picture::create(area.width, area.height, false);
    XImage* const image = XGetImage(display_.get(), DefaultRootWindow(display_.get()), area.x, area.y, area.width,
                                    area.height, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("Cannot read the screen");
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x)
            picture->setPixel(x, y, OPAQUE | XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return picture;
}

void Desktop::click(Point position) const {
    Display* const display = display_.get();
    XTestFakeMotionEvent(display, DefaultScreen(display), position.x, position.y, CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    // Xlib may still hold the events in its buffer. This sends them and waits until the server has
    // processed them.
    XSync(display, False);
}

} // namespace e2e
