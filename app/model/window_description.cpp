#include "window_description.h"

#include "hex_text.h"

namespace verdalis::model {

Kind ControlDescription::kind() const {
    struct KindOf {
        Kind operator()(const CommandButtonSettings&) const { return Kind::CommandButton; }
        Kind operator()(const LabelSettings&) const { return Kind::Label; }
        Kind operator()(const ImageSettings&) const { return Kind::Image; }
    };
    return std::visit(KindOf{}, settings);
}

const ControlDescription* WindowDescription::controlByNumber(std::uint8_t number) const {
    for (const ControlDescription& control : controls)
        if (control.number == number) return &control;
    return nullptr;
}

const ControlDescription* WindowDescription::controlByName(std::string_view controlName) const {
    for (const ControlDescription& control : controls)
        if (control.name == controlName) return &control;
    return nullptr;
}

std::string ReadError::message() const { return window + ": offset " + detail::hexOffset(offset) + ": " + rule; }

}  // namespace verdalis::model
