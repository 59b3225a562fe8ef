// On Linux a window opens on an X11 display (Qt's xcb platform) or a Wayland
// one (Qt's wayland platforms). Each is tried here with the library Qt itself
// uses for it, before Qt tries, so that a display that cannot be opened is
// named in one line and one that can is the one Qt starts on.
#include "app/platform_choice.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The value of Qt's command-line option -NAME (or --NAME), the last given.
std::string OptionValue(int argc, char** argv, const char* name)
{
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* option = argv[i];
        if (std::strncmp(option, "--", 2) == 0) {
            ++option;
        }
        if (option[0] == '-' && std::strcmp(option + 1, name) == 0) {
            value = argv[++i];
        }
    }
    return value;
}

// An empty name is the library's default: for X11 none, for Wayland
// "wayland-0".
bool CanOpenX(const std::string& name)
{
    xcb_connection_t* const connection = xcb_connect(name.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

bool CanOpenWayland(const std::string& name)
{
    // A compositor that started this program may have handed it a connected
    // socket instead, which only one connection can take: Qt's.
    if (!Environment("WAYLAND_SOCKET").empty()) {
        return true;
    }
    wl_display* const display = wl_display_connect(name.empty() ? nullptr : name.c_str());
    if (display == nullptr) {
        return false;
    }
    wl_display_disconnect(display);
    return true;
}

// The display a platform opens: the platform, what names the display, the
// name given there (empty if none) and how to try it.
struct Display {
    const char* platform;
    const char* variable;
    const char* kind;
    std::string name;
    bool (*canOpen)(const std::string&);

    [[nodiscard]] bool Opens() const { return canOpen(name); }
};

// The display a platform opens; none for a platform that opens no display
// (offscreen, vnc, ...) or that only Qt knows.
std::optional<Display> DisplayOf(const std::string& platform, int argc, char** argv)
{
    if (platform == "xcb") {
        const std::string option = OptionValue(argc, argv, "display");
        return Display{"xcb", "DISPLAY", "X display", option.empty() ? Environment("DISPLAY") : option, CanOpenX};
    }
    if (platform.rfind("wayland", 0) == 0) {
        return Display{"wayland", "WAYLAND_DISPLAY", "Wayland display", Environment("WAYLAND_DISPLAY"), CanOpenWayland};
    }
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string joined;
    for (const std::string& item : items) {
        joined += (joined.empty() ? "" : separator) + item;
    }
    return joined;
}

// "cannot open X display :5 or Wayland display wayland-1", or, where none
// was named, which variables are not set.
std::string Problem(const std::vector<Display>& displays)
{
    std::vector<std::string> named;
    std::vector<std::string> unset;
    for (const Display& display : displays) {
        if (display.name.empty()) {
            unset.emplace_back(display.variable);
        } else {
            named.push_back(std::string(display.kind) + " " + display.name);
        }
    }
    if (!named.empty()) {
        return "cannot open " + Joined(named, " or ");
    }
    if (unset.size() == 1) {
        return "no display: " + unset.front() + " is not set";
    }
    return "no display: neither " + Joined(unset, " nor ") + " is set";
}

std::vector<std::string> Split(const std::string& list)
{
    std::vector<std::string> items;
    std::string::size_type start = 0;
    for (std::string::size_type end = list.find(';'); end != std::string::npos; end = list.find(';', start)) {
        items.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    items.push_back(list.substr(start));
    return items;
}

}  // namespace

PlatformChoice ChoosePlatform(int argc, char** argv)
{
    std::string requested = OptionValue(argc, argv, "platform");
    if (requested.empty()) {
        requested = Environment("QT_QPA_PLATFORM");
    }
    if (!requested.empty()) {
        // The user's choice stands, unless every platform in it needs a
        // display that cannot be opened.
        std::vector<Display> closed;
        for (const std::string& item : Split(requested)) {
            const std::optional<Display> display = DisplayOf(item.substr(0, item.find(':')), argc, argv);
            if (!display || display->Opens()) {
                return {requested, false, ""};
            }
            closed.push_back(*display);
        }
        return {requested, false, Problem(closed)};
    }

    // X11 first, then Wayland. On most Wayland compositors Qt 6.4 draws the
    // window's frame itself, and that frame has minimise and maximise
    // buttons on a window of one size and cuts its title, whatever the
    // window asks for; no public API changes that. Through the session's X
    // server (XWayland, DISPLAY set) the compositor draws the frame the
    // window asks for, as on X11. Where only Wayland opens, it serves.
    const std::vector<Display> displays{*DisplayOf("xcb", argc, argv), *DisplayOf("wayland", argc, argv)};
    std::vector<Display> named;
    std::vector<std::string> open;
    for (const Display& display : displays) {
        if (!display.name.empty()) {
            named.push_back(display);
            if (display.Opens()) {
                open.emplace_back(display.platform);
            }
        }
    }
    if (open.empty()) {
        return {"", false, Problem(named.empty() ? displays : named)};
    }
    return {Joined(open, ";"), true, ""};
}

}  // namespace app
