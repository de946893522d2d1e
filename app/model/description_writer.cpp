// Writes one window block: exactly the settings that are stored, in tag
// order, and nothing in place of an absent one.

#include "window_description.h"

#include "block_layout.h"
#include "setting_tags.h"

#include <limits>
#include <stdexcept>

namespace verdalis::model {

namespace {

using namespace layout;

class BlockWriter {
public:
    std::vector<std::uint8_t> take() && { return std::move(out_); }

    void byte(std::uint8_t value) { out_.push_back(value); }
    void word(std::uint16_t value) {
        byte(static_cast<std::uint8_t>(value));
        byte(static_cast<std::uint8_t>(value >> 8));
    }
    void dword(std::uint32_t value) {
        word(static_cast<std::uint16_t>(value));
        word(static_cast<std::uint16_t>(value >> 16));
    }
    void bytes(ByteView value) { out_.insert(out_.end(), value.begin(), value.end()); }
    void bytes(std::string_view value) { out_.insert(out_.end(), value.begin(), value.end()); }

    // A DWORD to fill in once what it counts is written.
    std::size_t placeholder() {
        const std::size_t at = out_.size();
        dword(0);
        return at;
    }
    // Fills the placeholder at `at` with the count of bytes from it to here.
    void patchLengthFrom(std::size_t at, const std::string& what) {
        const std::size_t length = out_.size() - at;
        if (length > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error(what + " of " + std::to_string(length) + " bytes does not fit a DWORD");
        for (std::size_t i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(length >> (8 * i));
    }

    // A WORD length, the text, then NUL.
    void string(std::string_view text, const std::string& what) {
        word(wordLength(text.size(), what));
        bytes(text);
        byte(0);
    }

    static std::uint16_t wordLength(std::size_t length, const std::string& what) {
        if (length > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error(what + " has " + std::to_string(length) + " bytes; at most 65535 can be stored");
        return static_cast<std::uint16_t>(length);
    }

private:
    std::vector<std::uint8_t> out_;
};

void writeRect(BlockWriter& out, const ControlRect& rect) {
    out.word(rect.left);
    out.word(rect.top);
    out.word(rect.width);
    out.word(rect.height);
}

void writeRect(BlockWriter& out, const ClientRect& rect) {
    out.dword(rect.left);
    out.dword(rect.top);
    out.dword(rect.width);
    out.dword(rect.height);
}

void writeBoolean(BlockWriter& out, bool value) { out.byte(value ? 0xFF : 0x00); }

void writePicture(BlockWriter& out, const StoredPicture& picture, const std::string& what) {
    if (picture.image.size() > std::numeric_limits<std::uint32_t>::max() - 8u)
        throw std::length_error(what + " has " + std::to_string(picture.image.size()) +
                                " bytes; its property size would not fit a DWORD");
    const auto length = static_cast<std::uint32_t>(picture.image.size());
    out.dword(length + 8);
    out.bytes(kPictureMagic);
    out.dword(length);
    out.bytes(picture.image);
}

void writeFont(BlockWriter& out, const FontValue& font, const std::string& what) {
    if (font.name.size() > std::numeric_limits<std::uint8_t>::max())
        throw std::length_error("the font name of " + what + " has " + std::to_string(font.name.size()) +
                                " bytes; at most 255 can be stored");
    out.byte(font.version);
    out.word(font.charset);
    out.byte(font.styleFlags);
    out.word(font.weight);
    out.dword(font.sizeTimes10000);
    out.byte(static_cast<std::uint8_t>(font.name.size()));
    out.bytes(font.name);
}

// Each writes the stored settings of one kind in increasing tag order.
void writeSettings(BlockWriter& out, const FormSettings& s, const std::string& owner) {
    if (s.caption) {
        out.byte(tags::form::kCaption);
        out.string(*s.caption, "the Caption of " + owner);
    }
    if (s.setting19) {
        out.byte(tags::form::kSetting19);
        out.bytes(ByteView(*s.setting19));
    }
    if (s.picture) {
        out.byte(tags::form::kPicture);
        writePicture(out, *s.picture, "the Picture of " + owner);
    }
    if (s.setting23) {
        out.byte(tags::form::kSetting23);
        out.bytes(ByteView(*s.setting23));
    }
    if (s.linkTopic) {
        out.byte(tags::form::kLinkTopic);
        out.string(*s.linkTopic, "the LinkTopic of " + owner);
    }
    if (s.maxButton) {
        out.byte(tags::form::kMaxButton);
        writeBoolean(out, *s.maxButton);
    }
    if (s.minButton) {
        out.byte(tags::form::kMinButton);
        writeBoolean(out, *s.minButton);
    }
    if (s.client) {
        out.byte(tags::form::kClient);
        writeRect(out, *s.client);
    }
    if (s.setting3E) {
        out.byte(tags::form::kSetting3E);
        out.byte(*s.setting3E);
    }
    if (s.showInTaskbar) {
        out.byte(tags::form::kShowInTaskbar);
        out.byte(*s.showInTaskbar);
    }
    if (s.startUpPosition) {
        out.byte(tags::form::kStartUpPosition);
        out.byte(*s.startUpPosition);
    }
}

void writeSettings(BlockWriter& out, const CommandButtonSettings& s, const std::string& owner) {
    if (s.caption) {
        out.byte(tags::button::kCaption);
        out.string(*s.caption, "the Caption of " + owner);
    }
    if (s.rect) {
        out.byte(tags::button::kRect);
        writeRect(out, *s.rect);
    }
    if (s.tabIndex) {
        out.byte(tags::button::kTabIndex);
        out.word(*s.tabIndex);
    }
    if (s.cancel) {
        out.byte(tags::button::kCancel);
        writeBoolean(out, *s.cancel);
    }
}

void writeSettings(BlockWriter& out, const LabelSettings& s, const std::string& owner) {
    if (s.caption) {
        out.byte(tags::label::kCaption);
        out.string(*s.caption, "the Caption of " + owner);
    }
    if (s.rect) {
        out.byte(tags::label::kRect);
        writeRect(out, *s.rect);
    }
    if (s.tabIndex) {
        out.byte(tags::label::kTabIndex);
        out.word(*s.tabIndex);
    }
    if (s.font) {
        out.byte(tags::label::kFont);
        writeFont(out, *s.font, owner);
    }
}

void writeSettings(BlockWriter& out, const ImageSettings& s, const std::string& owner) {
    if (s.picture) {
        out.byte(tags::image::kPicture);
        writePicture(out, *s.picture, "the Picture of " + owner);
    }
    if (s.rect) {
        out.byte(tags::image::kRect);
        writeRect(out, *s.rect);
    }
}

template <class Settings>
void writeRecord(BlockWriter& out, std::uint8_t number, const std::string& name, const Settings& settings) {
    const std::size_t start = out.placeholder();
    out.byte(number);
    out.word(BlockWriter::wordLength(name.size(), "the name " + name.substr(0, 32)));
    out.bytes(name);
    out.byte(0);
    out.byte(static_cast<std::uint8_t>(kindOf(settings)));
    writeSettings(out, settings, name);
    out.byte(kClosingByte);
    out.patchLengthFrom(start, "the record of " + name);
}

}  // namespace

std::vector<std::uint8_t> writeWindowDescription(const WindowDescription& description) {
    const std::size_t count = description.controls.size();
    if (count == 0 || count > std::numeric_limits<std::uint8_t>::max())
        throw std::length_error("window " + description.name + " has " + std::to_string(count) +
                                " controls; a block holds 1 to 255");

    BlockWriter out;
    out.bytes(kMagic);
    out.byte(static_cast<std::uint8_t>(count));
    out.bytes(ByteView(description.windowId.bytes));
    out.bytes(ByteView(description.interfaceId.bytes));
    out.bytes(ByteView(kFormClassId.bytes));
    for (std::size_t i = 0; i < kReservedBytes; ++i) out.byte(0);

    const std::size_t bodyLength = out.placeholder();
    writeRecord(out, 0, description.name, description.settings);
    out.byte(kListOpener);
    for (std::size_t i = 0; i < count; ++i) {
        const ControlDescription& control = description.controls[i];
        std::visit([&](const auto& settings) { writeRecord(out, control.number, control.name, settings); },
                   control.settings);
        out.byte(i + 1 < count ? kAnotherControl : kListEnd);
    }
    out.byte(kEndMarker);
    out.patchLengthFrom(bodyLength, "the body of window " + description.name);
    return std::move(out).take();
}

}  // namespace verdalis::model
