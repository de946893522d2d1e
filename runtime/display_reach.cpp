#include "runtime/display_reach.h"

#if defined(VERDALIS_X11)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>
#endif

namespace verdalis::runtime {

#if defined(VERDALIS_X11)

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// As the toolkit chooses: the platforms named in QT_QPA_PLATFORM, tried in
// order, each without its arguments; otherwise Wayland first where the
// session is one, and X11.
std::vector<std::string> platformsToTry() {
    const std::string named = environment("QT_QPA_PLATFORM");
    if (named.empty()) {
        if (!environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland")
            return {"wayland", "xcb"};
        return {"xcb"};
    }
    std::vector<std::string> platforms;
    std::string_view rest = named;
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        if (!entry.empty()) platforms.emplace_back(entry.substr(0, entry.find(':')));
    }
    return platforms;
}

// What an X client does first: connect to DISPLAY. The connection is kept
// if it was made.
xcb_connection_t* x11Connection() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) return connection;
    xcb_disconnect(connection);
    return nullptr;
}

// What a Wayland client does first: connect to the compositor's socket.
bool waylandReachable(const std::string& name) {
    const std::string path = name.front() == '/' ? name : environment("XDG_RUNTIME_DIR") + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.front() != '/' || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool reached = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return reached;
}

}  // namespace

DisplayReach::DisplayReach() {
    std::string failed;
    for (const std::string& platform : platformsToTry()) {
        if (!failed.empty()) failed += ", ";
        if (platform == "xcb") {
            x11_ = x11Connection();
            if (x11_ != nullptr) return;
            const std::string display = environment("DISPLAY");
            failed += display.empty() ? "дисплей X11 не задан (переменная DISPLAY пуста)"
                                      : "нет связи с дисплеем X11 «" + display + "»";
        } else if (platform.starts_with("wayland")) {
            std::string display = environment("WAYLAND_DISPLAY");
            if (display.empty()) display = "wayland-0";
            if (waylandReachable(display)) return;
            failed += "нет связи с дисплеем Wayland «" + display + "»";
        } else {
            return;
        }
    }
    if (!failed.empty()) failure_ = failed + "; программе нужен графический сеанс.";
}

void DisplayReach::release() {
    if (x11_ != nullptr) xcb_disconnect(x11_);
    x11_ = nullptr;
}

#else

// Where there is no X11 the toolkit's own platform says what it lacks.
DisplayReach::DisplayReach() = default;

void DisplayReach::release() {}

#endif

DisplayReach::~DisplayReach() { release(); }

}  // namespace verdalis::runtime
