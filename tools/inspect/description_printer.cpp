#include "description_printer.h"

#include "app/model/cp1251.h"
#include "app/model/hex_text.h"
#include "app/model/message_text.h"
#include "app/model/setting_tags.h"
#include "picture_size.h"

namespace verdalis::inspect {

using namespace model;
using model::detail::plural;

namespace {

// One line per text: line breaks and other controls are shown escaped.
std::string quoted(const Text& text) {
    std::string out = "\"";
    for (char c : cp1251ToUtf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            detail::appendHex(out, byte, 2);
        } else
            out += c;
    }
    return out + "\" (" + plural(text.size(), "byte", "bytes") + ")";
}

std::string fourBytes(const FourBytes& bytes) { return detail::hexBytes(bytes); }

std::string describe(const StoredPicture& picture) {
    std::string out = picture.format == PictureFormat::Jpeg ? "JPEG" : "bitmap";
    if (const auto size = pixelSize(picture))
        out += ", " + std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels";
    else
        out += ", no pixel size in its header";
    return out + ", " + std::to_string(picture.image.size()) + " bytes";
}

std::string describe(const ControlRect& r) {
    return "Left " + std::to_string(r.left) + ", Top " + std::to_string(r.top) + ", Width " + std::to_string(r.width) +
           ", Height " + std::to_string(r.height);
}

std::string describe(const ClientRect& r) {
    return "ClientLeft " + std::to_string(r.left) + ", ClientTop " + std::to_string(r.top) + ", ClientWidth " +
           std::to_string(r.width) + ", ClientHeight " + std::to_string(r.height);
}

std::string describe(const FontValue& f) {
    return "\"" + f.name + "\", size " + std::to_string(f.sizeTimes10000) + " (points times 10000), weight " +
           std::to_string(f.weight) + ", character set " + std::to_string(f.charset) + ", style flags " +
           std::to_string(f.styleFlags) + ", version " + std::to_string(f.version);
}

std::string boolean(bool value) { return value ? "True" : "False"; }

class SettingLines {
public:
    explicit SettingLines(std::ostream& out) : out_(out) {}
    template <class T, class Describe>
    void line(std::uint8_t tag, const char* name, const std::optional<T>& value, Describe describeValue) {
        if (!value) return;
        out_ << "  " << detail::hexByte(tag) << ' ' << name << ": " << describeValue(*value) << '\n';
    }

private:
    std::ostream& out_;
};

auto number = [](auto value) { return std::to_string(value); };
auto describeAny = [](const auto& value) { return describe(value); };

void printSettings(SettingLines& lines, const FormSettings& s) {
    using namespace tags::form;
    lines.line(kCaption, "Caption", s.caption, quoted);
    lines.line(kSetting19, "setting 0x19", s.setting19, fourBytes);
    lines.line(kPicture, "Picture", s.picture, describeAny);
    lines.line(kSetting23, "setting 0x23", s.setting23, fourBytes);
    lines.line(kLinkTopic, "LinkTopic", s.linkTopic, quoted);
    lines.line(kMaxButton, "MaxButton", s.maxButton, boolean);
    lines.line(kMinButton, "MinButton", s.minButton, boolean);
    lines.line(kClient, "client rectangle", s.client, describeAny);
    lines.line(kSetting3E, "setting 0x3E", s.setting3E, number);
    lines.line(kShowInTaskbar, "ShowInTaskbar", s.showInTaskbar, number);
    lines.line(kStartUpPosition, "StartUpPosition", s.startUpPosition, number);
}

void printSettings(SettingLines& lines, const CommandButtonSettings& s) {
    using namespace tags::button;
    lines.line(kCaption, "Caption", s.caption, quoted);
    lines.line(kRect, "rectangle", s.rect, describeAny);
    lines.line(kTabIndex, "TabIndex", s.tabIndex, number);
    lines.line(kCancel, "Cancel", s.cancel, boolean);
}

void printSettings(SettingLines& lines, const LabelSettings& s) {
    using namespace tags::label;
    lines.line(kCaption, "Caption", s.caption, quoted);
    lines.line(kRect, "rectangle", s.rect, describeAny);
    lines.line(kTabIndex, "TabIndex", s.tabIndex, number);
    lines.line(kFont, "Font", s.font, describeAny);
}

void printSettings(SettingLines& lines, const ImageSettings& s) {
    using namespace tags::image;
    lines.line(kPicture, "Picture", s.picture, describeAny);
    lines.line(kRect, "rectangle", s.rect, describeAny);
}

}  // namespace

void printDescription(std::ostream& out, const WindowDescription& window, std::size_t blockSize) {
    out << "window " << window.name << ": " << plural(blockSize, "byte", "bytes") << ", "
        << plural(window.controls.size(), "control description", "control descriptions") << '\n'
        << "  window identifier: " << window.windowId.toString() << '\n'
        << "  interface identifier: " << window.interfaceId.toString() << '\n'
        << "  Form class identifier: " << kFormClassId.toString() << '\n';

    SettingLines lines(out);
    out << "window record " << window.name << " (Form, number 0)\n";
    printSettings(lines, window.settings);
    for (const ControlDescription& control : window.controls) {
        out << "control " << control.name << " (" << kindName(control.kind()) << ", number " << int{control.number}
            << ")\n";
        std::visit([&](const auto& settings) { printSettings(lines, settings); }, control.settings);
    }
}

}  // namespace verdalis::inspect
