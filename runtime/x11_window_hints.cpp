#include "runtime/x11_window_hints.h"

#if defined(VERDALIS_X11)
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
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

void sendToRoot(xcb_connection_t* connection, const xcb_client_message_event_t& message) {
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

class DestructionWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    static DestructionWatch& instance() {
        static QPointer<DestructionWatch> watch;
        if (!watch) {
            watch = new DestructionWatch(qApp);
            qApp->installNativeEventFilter(watch);
        }
        return *watch;
    }

    void add(QWidget& window, std::function<void()> destroyedElsewhere) {
        std::erase_if(watched_, [](const Watched& w) { return w.window.isNull(); });
        watched_.push_back({&window, std::move(destroyedElsewhere)});
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
        const xcb_window_t id = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        const auto found = std::find_if(watched_.begin(), watched_.end(), [id](const Watched& w) {
            return w.window && w.window->internalWinId() == id;
        });
        if (found == watched_.end()) return false;
        // Acted on once the event is handled, not from within the toolkit's event handling.
        QMetaObject::invokeMethod(found->window, std::move(found->destroyedElsewhere), Qt::QueuedConnection);
        watched_.erase(found);
        return false;
    }

private:
    using QObject::QObject;

    struct Watched {
        QPointer<QWidget> window;
        std::function<void()> destroyedElsewhere;
    };
    std::vector<Watched> watched_;
};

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
    sendToRoot(connection, message);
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

StateAfterMapping::StateAfterMapping(QWidget& window, Qt::WindowStates hiddenIn)
    : window_(window), state_(hiddenIn & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    if (!state_ || window_.isVisible() || !x11Connection() || !window_.windowHandle()) {
        state_ = {};
        return;
    }
    window_.windowHandle()->setWindowStates(Qt::WindowNoState);
}

void StateAfterMapping::ask() {
    xcb_connection_t* connection = x11Connection();
    if (!state_ || !connection) return;
    const auto [netState, vertical, horizontal, fullScreen] =
        atoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                           "_NET_WM_STATE_FULLSCREEN"});
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window_.winId());
    message.type = netState;
    message.data.data32[0] = 1;  // add
    message.data.data32[3] = 1;  // asked by the application
    // Sent after the map request, so the window manager has taken the window normal by then.
    if (state_ & Qt::WindowMaximized) {
        message.data.data32[1] = vertical;
        message.data.data32[2] = horizontal;
        sendToRoot(connection, message);
    }
    if (state_ & Qt::WindowFullScreen) {
        message.data.data32[1] = fullScreen;
        message.data.data32[2] = 0;
        sendToRoot(connection, message);
    }
    xcb_flush(connection);
}

void watchForDestruction(QWidget& window, std::function<void()> destroyedElsewhere) {
    if (!x11Connection()) return;
    DestructionWatch::instance().add(window, std::move(destroyedElsewhere));
}

#else

// No X11 window manager to ask or to tell.
FrameExtentsQuery::FrameExtentsQuery(QWidget& window) : window_(window) {}
QMargins FrameExtentsQuery::wait() { return {}; }
void keepOffTaskbar(QWidget&) {}
StateAfterMapping::StateAfterMapping(QWidget& window, Qt::WindowStates) : window_(window) {}
void StateAfterMapping::ask() {}
void watchForDestruction(QWidget&, std::function<void()>) {}

#endif

}  // namespace verdalis::runtime
