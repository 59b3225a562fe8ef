// A small X11 client for the end-to-end tests, for the two things the stock
// tools cannot do:
//   x11_tool owner SELECTION   prints the owner window of SELECTION (exit 0),
//                              or exits 1 when the selection has no owner;
//   x11_tool close WINDOW      asks WINDOW to close the way a window manager's
//                              close box does: a WM_DELETE_WINDOW ClientMessage
//                              (xdotool's windowclose destroys the window
//                              instead, which a program never sees as a close).
// The display comes from $DISPLAY.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int PrintSelectionOwner(Display* display, const char* selectionName)
{
    const Atom selection = XInternAtom(display, selectionName, False);
    const Window owner = XGetSelectionOwner(display, selection);
    if (owner == None) {
        return 1;
    }
    std::printf("0x%lx\n", owner);
    return 0;
}

int SendDeleteWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) {
        std::fprintf(stderr, "x11_tool: could not send WM_DELETE_WINDOW to 0x%lx\n", window);
        return 1;
    }
    XSync(display, False);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: x11_tool owner SELECTION | x11_tool close WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_tool: cannot open display\n");
        return 2;
    }
    const std::string command = argv[1];
    int status = 2;
    if (command == "owner") {
        status = PrintSelectionOwner(display, argv[2]);
    } else if (command == "close") {
        status = SendDeleteWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    } else {
        std::fprintf(stderr, "x11_tool: unknown command %s\n", argv[1]);
    }
    XCloseDisplay(display);
    return status;
}
