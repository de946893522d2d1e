#include "runtime/window_builder.h"

#include "app/model/cp1251.h"
#include "runtime/controls.h"
#include "runtime/runtime_error.h"
#include "runtime/window_placement.h"
#include "runtime/x11_window_hints.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace verdalis::runtime {

namespace {

constexpr int kTwipsPerPixel = 15;

int pixels(std::uint32_t twips) { return static_cast<int>(twips) / kTwipsPerPixel; }

QRect pixels(const model::ControlRect& r) {
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

QString unicode(const std::optional<model::Text>& text) {
    return text ? QString::fromStdString(model::cp1251ToUtf8(*text)) : QString();
}

QFont fontOf(const model::FontValue& value) {
    QFont font = QApplication::font();
    // An unknown face falls back to the default face, not to whatever the system picks.
    font.setFamilies({QString::fromStdString(value.name), QApplication::font().family()});
    font.setPointSizeF(value.sizeTimes10000 / 10000.0);
    font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(value.weight, 1, 1000)));
    font.setItalic(value.styleFlags & 0x02);
    font.setUnderline(value.styleFlags & 0x04);
    font.setStrikeOut(value.styleFlags & 0x08);
    return font;
}

Qt::WindowFlags frameOf(const model::FormSettings& settings) {
    const bool minBox = settings.minButton.value_or(true);
    const bool maxBox = settings.maxButton.value_or(true);
    if (minBox && maxBox) return Qt::Window;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (minBox) flags |= Qt::WindowMinimizeButtonHint;
    if (maxBox) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

struct Focusable {
    std::uint16_t tabIndex;
    PushButton* button;
};

}  // namespace

std::variant<std::unique_ptr<FormWindow>, BuildFailure> buildWindow(const model::WindowDescription& description,
                                                                    const ButtonPressed& pressed,
                                                                    const PictureDecoder& decode) {
    const model::FormSettings& settings = description.settings;
    auto window = std::make_unique<FormWindow>();
    window->setWindowFlags(frameOf(settings));
    window->setWindowTitle(unicode(settings.caption));
    if (settings.showInTaskbar == std::uint8_t{0}) {
        FormWindow* w = window.get();
        w->onShowing = [w] { keepOffTaskbar(*w); };
    }

    const model::ClientRect client = settings.client.value_or(model::ClientRect{});
    WindowPlacement placement(*window, {pixels(client.left), pixels(client.top), pixels(client.width), pixels(client.height)},
                              settings.startUpPosition);

    if (settings.picture) {
        QImage picture = decode(*settings.picture);
        if (picture.isNull())
            return BuildFailure{kStatusInvalidPicture, {"Не удаётся прочитать фоновый рисунок окна " + description.name + "."}};
        window->setBackgroundPicture(std::move(picture));
    }

    std::vector<Focusable> buttons;
    for (const model::ControlDescription& control : description.controls) {
        if (const auto* b = std::get_if<model::CommandButtonSettings>(&control.settings)) {
            auto* button = new PushButton(unicode(b->caption), window.get());
            button->setGeometry(pixels(b->rect.value_or(model::ControlRect{})));
            const std::uint8_t number = control.number;
            QObject::connect(button, &QPushButton::clicked, window.get(), [pressed, number] { pressed(number); });
            if (b->cancel.value_or(false)) window->setCancelButton(button);
            buttons.push_back({b->tabIndex.value_or(0), button});
        } else if (const auto* l = std::get_if<model::LabelSettings>(&control.settings)) {
            auto* label = new TextLabel(unicode(l->caption), window.get());
            if (l->font) label->setFont(fontOf(*l->font));
            label->setGeometry(pixels(l->rect.value_or(model::ControlRect{})));
        } else if (const auto* i = std::get_if<model::ImageSettings>(&control.settings)) {
            QImage picture = i->picture ? decode(*i->picture) : QImage();
            if (i->picture && picture.isNull())
                return BuildFailure{kStatusInvalidPicture, {"Не удаётся прочитать рисунок " + control.name + " окна " +
                                                            description.name + "."}};
            auto* image = new PictureControl(std::move(picture), window.get());
            image->setGeometry(pixels(i->rect.value_or(model::ControlRect{})));
        }
    }

    // Buttons lie above every label and picture; among those, the later stored lies on top.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const Focusable& a, const Focusable& b) { return a.tabIndex < b.tabIndex; });
    for (const Focusable& f : buttons) f.button->raise();
    for (std::size_t i = 1; i < buttons.size(); ++i) QWidget::setTabOrder(buttons[i - 1].button, buttons[i].button);
    if (!buttons.empty()) buttons.front().button->setFocus(Qt::OtherFocusReason);

    placement.place();
    return window;
}

}  // namespace verdalis::runtime
