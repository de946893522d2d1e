#include "runtime/toolkit_start_watch.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace verdalis::runtime {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// As the toolkit chooses: the platforms named in QT_QPA_PLATFORM, tried in
// order, each without its arguments; otherwise Wayland first where the
// session is one, and X11.
std::vector<std::string> platformsTried() {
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

// Which displays the toolkit would have tried, in the user's words.
std::string noDisplayWords() {
    std::string words;
    for (const std::string& platform : platformsTried()) {
        if (!words.empty()) words += ", ";
        if (platform == "xcb") {
            const std::string display = environment("DISPLAY");
            words += display.empty() ? "дисплей X11 не задан (переменная DISPLAY пуста)"
                                     : "нет связи с дисплеем X11 «" + display + "»";
        } else if (platform.starts_with("wayland")) {
            std::string display = environment("WAYLAND_DISPLAY");
            if (display.empty()) display = "wayland-0";
            words += "нет связи с дисплеем Wayland «" + display + "»";
        } else {
            words += "платформа «" + platform + "» не запустилась";
        }
    }
    return words + "; программе нужен графический сеанс.";
}

// A message of the toolkit's, kept to be said later.
struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

struct Watch {
    std::string program;
    QtMessageHandler previous;
    std::vector<Held> held;
};

std::optional<Watch> watch;

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Ended here, before the toolkit aborts: no core, and none of its advice.
        std::fprintf(stderr, "%s: %s\n", watch->program.c_str(), noDisplayWords().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    watch->held.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

ToolkitStartWatch::ToolkitStartWatch(std::string program) {
    watch.emplace(Watch{std::move(program), nullptr, {}});
    watch->previous = qInstallMessageHandler(holdOrGiveUp);
}

void ToolkitStartWatch::started() {
    if (!watch) return;
    Watch ended = std::move(*watch);
    watch.reset();
    qInstallMessageHandler(ended.previous);
    for (const Held& m : ended.held) {
        const auto orNull = [](const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); };
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        qt_message_output(m.type, context, m.text);
    }
}

}  // namespace verdalis::runtime
