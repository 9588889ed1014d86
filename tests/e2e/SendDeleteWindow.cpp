// Asks a window to close as a window manager does when the user clicks its close button: a
// WM_DELETE_WINDOW client message, which the program answers by closing the window itself.
// Usage: send-delete-window WINDOW-ID (decimal or 0x hexadecimal); the display is $DISPLAY.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: send-delete-window WINDOW-ID\n", stderr);
        return EXIT_FAILURE;
    }
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (*end != '\0' || window == 0) {
        std::fprintf(stderr, "send-delete-window: not a window id: %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("send-delete-window: cannot open the display\n", stderr);
        return EXIT_FAILURE;
    }

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &request);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
