#include "window_description.h"

#include "hex_text.h"

namespace verdalis::model {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Form: return "Form";
        case Kind::CommandButton: return "CommandButton";
        case Kind::Label: return "Label";
        case Kind::Image: return "Image";
    }
    return "";
}

Kind ControlDescription::kind() const {
    return std::visit([](const auto& kindSettings) { return kindOf(kindSettings); }, settings);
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
