#include "runtime/x11_window_hints.h"

#if defined(VERDALIS_X11)
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#endif

namespace verdalis::runtime {

#if defined(VERDALIS_X11)

namespace {

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// All asked at once: one round trip, however many names.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* connection, const char* const (&names)[N]) {
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result;
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        result[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
    }
    return result;
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool readExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, QMargins& extents) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return false;
    const bool found = reply->format == 32 && xcb_get_property_value_length(reply) == 16;
    if (found) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        extents = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    std::free(reply);
    return found;
}

}  // namespace

FrameExtentsQuery::FrameExtentsQuery(QWidget& window) : window_(window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const auto [request, extents] = atoms(connection, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE) return;
    extentsAtom_ = extents;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window_.winId());
    message.type = request;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    asked_ = true;
}

QMargins FrameExtentsQuery::wait() {
    xcb_connection_t* connection = x11Connection();
    if (!asked_ || !connection) return {};
    const auto id = static_cast<xcb_window_t>(window_.winId());
    // A window manager answers within milliseconds; without one nobody does.
    QMargins extents;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < deadline) {
        if (readExtents(connection, id, extentsAtom_, extents)) return extents;
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return {};
}

void keepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const auto [state, skipTaskbar, skipPager] =
        atoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t states[] = {skipTaskbar, skipPager};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), state,
                        XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(connection);
}

#else

// No X11 window manager to ask or to tell.
FrameExtentsQuery::FrameExtentsQuery(QWidget& window) : window_(window) {}
QMargins FrameExtentsQuery::wait() { return {}; }
void keepOffTaskbar(QWidget&) {}

#endif

}  // namespace verdalis::runtime
