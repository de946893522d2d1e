// Reads one window block. Every step moves by a width or a length that the
// format gives: texts hold 0xFF and 0x0D, images hold every byte value, so a
// search for a marker would go wrong.

#include "window_description.h"

#include "block_layout.h"
#include "byte_cursor.h"
#include "hex_text.h"
#include "setting_tags.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

namespace verdalis::model {

namespace {

using detail::ByteCursor;
using detail::hexByte;
using detail::hexBytes;
using detail::hexOffset;

using namespace layout;

const char* kindName(std::uint8_t kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::Form: return " (Form)";
        case Kind::CommandButton: return " (CommandButton)";
        case Kind::Label: return " (Label)";
        case Kind::Image: return " (Image)";
    }
    return "";
}

const char* kindNameOf(const FormSettings&) { return "Form"; }
const char* kindNameOf(const CommandButtonSettings&) { return "CommandButton"; }
const char* kindNameOf(const LabelSettings&) { return "Label"; }
const char* kindNameOf(const ImageSettings&) { return "Image"; }

// Where `got` first differs from `want` (both the same size), or nothing.
std::optional<std::size_t> firstDifference(ByteView got, ByteView want) {
    const auto [g, w] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
    if (g == got.end()) return std::nullopt;
    return static_cast<std::size_t>(g - got.begin());
}

std::string plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

class Reader {
public:
    Reader(ByteView block, std::string_view windowName) : in_(block), windowName_(windowName) {}

    // Nothing when the block is refused; the cursor then holds why.
    std::optional<WindowDescription> read();
    const ByteCursor& cursor() const { return in_; }

private:
    void readHeader(WindowDescription& window);
    void readWindowRecord(WindowDescription& window);
    std::optional<ControlDescription> readControl();
    void readControlList(WindowDescription& window);
    void readEndMarker();

    // Reading narrowed to one record, from its record size up to its closing 0xFF.
    struct RecordFrame {
        std::size_t start;
        std::uint32_t size;
        ByteCursor::Limit outside;
    };
    RecordFrame openRecord();
    // The name and its NUL; `owner` says what the record is ("the window record").
    std::string readName(const std::string& owner, std::optional<std::string_view> expected);

    // The settings up to the closing 0xFF, which must end the record; leaves the record.
    template <class Settings>
    void readStream(Settings& settings, const std::string& owner, RecordFrame frame);
    // False, having read nothing, for a tag that the kind's table does not hold.
    bool readSetting(FormSettings& settings, std::uint8_t tag, const std::string& owner);
    bool readSetting(CommandButtonSettings& settings, std::uint8_t tag, const std::string& owner);
    bool readSetting(LabelSettings& settings, std::uint8_t tag, const std::string& owner);
    bool readSetting(ImageSettings& settings, std::uint8_t tag, const std::string& owner);

    Text readText(const std::string& what);
    bool readBoolean(const std::string& what);
    ControlRect readControlRect(const std::string& what);
    ClientRect readClientRect(const std::string& what);
    FourBytes readFourBytes(const std::string& what);
    StoredPicture readPicture(const std::string& what);
    FontValue readFont(const std::string& what);
    std::optional<PictureFormat> imageFormat(ByteView image, std::size_t imageOffset, const std::string& what);

    ByteCursor in_;
    std::string_view windowName_;
    std::size_t controlCount_ = 0;
    std::bitset<256> numbersSeen_;
};

std::optional<WindowDescription> Reader::read() {
    WindowDescription window;
    readHeader(window);
    readWindowRecord(window);
    readControlList(window);
    readEndMarker();
    if (in_.failed()) return std::nullopt;
    return window;
}

void Reader::readHeader(WindowDescription& window) {
    const ByteView magic = in_.bytes(kMagic.size(), "the magic");
    if (const auto at = in_.failed() ? std::nullopt : firstDifference(magic, kMagic))
        in_.refuse(*at, "the magic must be " + hexBytes(kMagic) + ", found " + hexBytes(magic));

    controlCount_ = in_.byte("the control count");

    auto readGuid = [this](const char* what) {
        Guid guid;
        const ByteView stored = in_.bytes(guid.bytes.size(), what);
        std::copy(stored.begin(), stored.end(), guid.bytes.begin());
        return guid;
    };
    window.windowId = readGuid("the window identifier");
    window.interfaceId = readGuid("the interface identifier");
    const std::size_t classOffset = in_.offset();
    const Guid formClass = readGuid("the Form class identifier");
    if (const auto at = in_.failed() ? std::nullopt : firstDifference(formClass.bytes, kFormClassId.bytes))
        in_.refuse(classOffset + *at, "the Form class identifier must be " + kFormClassId.toString() +
                                          ", found " + formClass.toString());

    const std::size_t reservedOffset = in_.offset();
    const ByteView reserved = in_.bytes(kReservedBytes, "the reserved bytes");
    const auto nonZero = std::find_if(reserved.begin(), reserved.end(), [](std::uint8_t b) { return b != 0; });
    if (nonZero != reserved.end())
        in_.refuse(reservedOffset + static_cast<std::size_t>(nonZero - reserved.begin()),
                   "the 36 reserved bytes from " + hexOffset(reservedOffset) + " must be zero, found " +
                       hexByte(*nonZero));

    const std::uint32_t bodyLength = in_.dword("the body length");
    if (!in_.failed() && bodyLength != in_.blockSize() - kBodyLengthOffset)
        in_.refuse(kBodyLengthOffset, "0x59 plus the body length " + std::to_string(bodyLength) + " gives " +
                                          std::to_string(kBodyLengthOffset + std::uint64_t{bodyLength}) +
                                          " bytes, but the block has " + std::to_string(in_.blockSize()));
}

Reader::RecordFrame Reader::openRecord() {
    const std::size_t start = in_.offset();
    const std::uint32_t size = in_.dword("the record size");
    if (!in_.failed() && size > in_.blockSize() - start)
        in_.refuse(start, "the record size " + std::to_string(size) + " of the record at " + hexOffset(start) +
                              " runs past the end of the block, which has " + std::to_string(in_.blockSize()) +
                              " bytes");
    return RecordFrame{start, size,
                       in_.narrowTo(start + size, "the record at " + hexOffset(start) + " of record size " +
                                                      std::to_string(size))};
}

std::string Reader::readName(const std::string& owner, std::optional<std::string_view> expected) {
    const std::size_t lengthOffset = in_.offset();
    const std::uint16_t length = in_.word("the name length of " + owner);
    const ByteView stored = in_.bytes(length, "the name of " + owner);
    std::string name(stored.begin(), stored.end());
    if (in_.failed()) return name;

    if (expected && name != *expected) {
        const auto n = std::mismatch(name.begin(), name.end(), expected->begin(), expected->end()).first;
        const std::size_t at = length != expected->size()
                                   ? lengthOffset
                                   : lengthOffset + 2 + static_cast<std::size_t>(n - name.begin());
        in_.refuse(at, "the name of " + owner + " must be \"" + std::string(*expected) + "\", found \"" + name +
                           "\"");
    }

    const std::size_t nulOffset = in_.offset();
    const std::uint8_t nul = in_.byte("the NUL after the name of " + owner);
    if (!in_.failed() && nul != 0)
        in_.refuse(nulOffset, "the name \"" + name + "\" of " + owner + " must end with 0x00, found " + hexByte(nul));
    return name;
}

void Reader::readWindowRecord(WindowDescription& window) {
    const std::string owner = "the window record";
    RecordFrame frame = openRecord();

    const std::size_t numberOffset = in_.offset();
    const std::uint8_t number = in_.byte("the control number of the window record");
    if (!in_.failed() && number != 0)
        in_.refuse(numberOffset, "the control number of the window record must be 0, found " + std::to_string(number));

    window.name = readName(owner, windowName_);

    const std::size_t kindOffset = in_.offset();
    const std::uint8_t kind = in_.byte("the kind of the window record");
    if (!in_.failed() && kind != static_cast<std::uint8_t>(Kind::Form))
        in_.refuse(kindOffset, "the kind of the window record must be 0x0D (Form), found " + hexByte(kind) +
                                   kindName(kind));

    readStream(window.settings, window.name, std::move(frame));

    const std::size_t openerOffset = in_.offset();
    const std::uint8_t opener = in_.byte("the list opener");
    if (!in_.failed() && opener != kListOpener)
        in_.refuse(openerOffset, "after the window record expected 0x01, found " + hexByte(opener));
}

std::optional<ControlDescription> Reader::readControl() {
    RecordFrame frame = openRecord();
    const std::string owner = "the control description at " + hexOffset(frame.start);

    const std::size_t numberOffset = in_.offset();
    const std::uint8_t number = in_.byte("the control number of " + owner);
    if (in_.failed()) return std::nullopt;
    if (number < 1 || number > controlCount_)
        in_.refuse(numberOffset, "control number " + std::to_string(number) + " lies outside 1 to the control count " +
                                     std::to_string(controlCount_));
    else if (numbersSeen_[number])
        in_.refuse(numberOffset, "control number " + std::to_string(number) + " occurs twice");
    numbersSeen_[number] = true;

    ControlDescription control;
    control.number = number;
    control.name = readName(owner, std::nullopt);

    const std::size_t kindOffset = in_.offset();
    const std::uint8_t kind = in_.byte("the kind of " + control.name);
    if (in_.failed()) return std::nullopt;
    switch (static_cast<Kind>(kind)) {
        case Kind::CommandButton: control.settings = CommandButtonSettings{}; break;
        case Kind::Label: control.settings = LabelSettings{}; break;
        case Kind::Image: control.settings = ImageSettings{}; break;
        default:
            in_.refuse(kindOffset, "the kind of control " + control.name +
                                       " must be 0x04 (CommandButton), 0x01 (Label) or 0x18 (Image), found " +
                                       hexByte(kind) + kindName(kind));
            return std::nullopt;
    }
    std::visit([&](auto& settings) { readStream(settings, control.name, std::move(frame)); }, control.settings);
    if (in_.failed()) return std::nullopt;
    return control;
}

void Reader::readControlList(WindowDescription& window) {
    while (!in_.failed()) {
        std::optional<ControlDescription> control = readControl();
        if (!control) return;
        window.controls.push_back(std::move(*control));

        const std::size_t afterOffset = in_.offset();
        const std::uint8_t after = in_.byte("the byte after a control description");
        if (in_.failed() || after == kAnotherControl) continue;
        if (after != kListEnd) {
            in_.refuse(afterOffset, "after a control description expected 0x03 or 0x02, found " + hexByte(after));
        } else if (window.controls.size() != controlCount_) {
            in_.refuse(afterOffset, "the list ends after " +
                                        plural(window.controls.size(), "control description", "control descriptions") +
                                        ", but the control count is " + std::to_string(controlCount_));
        }
        return;
    }
}

void Reader::readEndMarker() {
    const std::size_t markerOffset = in_.offset();
    const std::uint8_t marker = in_.byte("the end marker");
    if (in_.failed()) return;
    if (marker != kEndMarker)
        in_.refuse(markerOffset, "after the list's closing 0x02 expected the end marker 0x04, found " + hexByte(marker));
    else if (in_.offset() != in_.blockSize())
        in_.refuse(markerOffset, "the end marker 0x04 must be the block's last byte, but " +
                                     plural(in_.blockSize() - in_.offset(), "byte follows", "bytes follow"));
}

template <class Settings>
void Reader::readStream(Settings& settings, const std::string& owner, RecordFrame frame) {
    int previousTag = -1;
    while (!in_.failed()) {
        const std::size_t tagOffset = in_.offset();
        const std::uint8_t tag = in_.byte("a tag or the closing 0xFF of " + owner);
        if (in_.failed()) break;
        if (tag == kClosingByte) {
            const std::size_t closingOffset = frame.start + frame.size - 1;
            if (tagOffset != closingOffset)
                in_.refuse(tagOffset, owner + " closes with 0xFF at " + hexOffset(tagOffset) + ", but its record size " +
                                          std::to_string(frame.size) + " puts the closing 0xFF at " +
                                          hexOffset(closingOffset));
            break;
        }
        if (tag <= previousTag) {
            in_.refuse(tagOffset, "tag " + hexByte(tag) + " of " + owner + " does not follow tag " +
                                      hexByte(static_cast<std::uint8_t>(previousTag)) + " in increasing order");
            break;
        }
        if (!readSetting(settings, tag, owner)) {
            in_.refuse(tagOffset, "tag " + hexByte(tag) + " of " + owner + " is not a setting of a " +
                                      kindNameOf(settings));
            break;
        }
        previousTag = tag;
    }
    in_.restore(std::move(frame.outside));
}

bool Reader::readSetting(FormSettings& settings, std::uint8_t tag, const std::string& owner) {
    switch (tag) {
        case tags::form::kCaption: settings.caption = readText("the Caption of " + owner); return true;
        case tags::form::kSetting19: settings.setting19 = readFourBytes("setting 0x19 of " + owner); return true;
        case tags::form::kPicture: settings.picture = readPicture("the Picture of " + owner); return true;
        case tags::form::kSetting23: settings.setting23 = readFourBytes("setting 0x23 of " + owner); return true;
        case tags::form::kLinkTopic: settings.linkTopic = readText("the LinkTopic of " + owner); return true;
        case tags::form::kMaxButton: settings.maxButton = readBoolean("MaxButton of " + owner); return true;
        case tags::form::kMinButton: settings.minButton = readBoolean("MinButton of " + owner); return true;
        case tags::form::kClient: settings.client = readClientRect("the client rectangle of " + owner); return true;
        case tags::form::kSetting3E: settings.setting3E = in_.byte("setting 0x3E of " + owner); return true;
        case tags::form::kShowInTaskbar: settings.showInTaskbar = in_.byte("ShowInTaskbar of " + owner); return true;
        case tags::form::kStartUpPosition: settings.startUpPosition = in_.byte("StartUpPosition of " + owner); return true;
        default: return false;
    }
}

bool Reader::readSetting(CommandButtonSettings& settings, std::uint8_t tag, const std::string& owner) {
    switch (tag) {
        case tags::button::kCaption: settings.caption = readText("the Caption of " + owner); return true;
        case tags::button::kRect: settings.rect = readControlRect("the rectangle of " + owner); return true;
        case tags::button::kTabIndex: settings.tabIndex = in_.word("TabIndex of " + owner); return true;
        case tags::button::kCancel: settings.cancel = readBoolean("Cancel of " + owner); return true;
        default: return false;
    }
}

bool Reader::readSetting(LabelSettings& settings, std::uint8_t tag, const std::string& owner) {
    switch (tag) {
        case tags::label::kCaption: settings.caption = readText("the Caption of " + owner); return true;
        case tags::label::kRect: settings.rect = readControlRect("the rectangle of " + owner); return true;
        case tags::label::kTabIndex: settings.tabIndex = in_.word("TabIndex of " + owner); return true;
        case tags::label::kFont: settings.font = readFont("the Font of " + owner); return true;
        default: return false;
    }
}

bool Reader::readSetting(ImageSettings& settings, std::uint8_t tag, const std::string& owner) {
    switch (tag) {
        case tags::image::kPicture: settings.picture = readPicture("the Picture of " + owner); return true;
        case tags::image::kRect: settings.rect = readControlRect("the rectangle of " + owner); return true;
        default: return false;
    }
}

Text Reader::readText(const std::string& what) {
    const std::uint16_t length = in_.word("the length of " + what);
    const ByteView stored = in_.bytes(length, what);
    const std::size_t nulOffset = in_.offset();
    const std::uint8_t nul = in_.byte("the NUL after " + what);
    if (!in_.failed() && nul != 0)
        in_.refuse(nulOffset, what + " must end with 0x00 after its " + plural(length, "byte", "bytes") + ", found " +
                                  hexByte(nul));
    return Text(stored.begin(), stored.end());
}

bool Reader::readBoolean(const std::string& what) {
    const std::size_t at = in_.offset();
    const std::uint8_t value = in_.byte(what);
    if (!in_.failed() && value != 0x00 && value != 0xFF)
        in_.refuse(at, what + " must be 0x00 or 0xFF, found " + hexByte(value));
    return value == 0xFF;
}

ControlRect Reader::readControlRect(const std::string& what) {
    ControlRect rect;
    rect.left = in_.word(what);
    rect.top = in_.word(what);
    rect.width = in_.word(what);
    rect.height = in_.word(what);
    return rect;
}

ClientRect Reader::readClientRect(const std::string& what) {
    ClientRect rect;
    rect.left = in_.dword(what);
    rect.top = in_.dword(what);
    rect.width = in_.dword(what);
    rect.height = in_.dword(what);
    return rect;
}

FourBytes Reader::readFourBytes(const std::string& what) {
    FourBytes value{};
    const ByteView stored = in_.bytes(value.size(), what);
    std::copy(stored.begin(), stored.end(), value.begin());
    return value;
}

StoredPicture Reader::readPicture(const std::string& what) {
    const std::size_t sizeOffset = in_.offset();
    const std::uint32_t propertySize = in_.dword("the property size of " + what);
    const std::size_t magicOffset = in_.offset();
    const ByteView magic = in_.bytes(kPictureMagic.size(), "the picture magic of " + what);
    const std::uint32_t imageLength = in_.dword("the image length of " + what);
    if (in_.failed()) return {};

    if (propertySize != std::uint64_t{imageLength} + 8)
        in_.refuse(sizeOffset, "the property size " + std::to_string(propertySize) + " of " + what +
                                   " must be its image length " + std::to_string(imageLength) + " plus 8");
    else if (const auto at = firstDifference(magic, kPictureMagic))
        in_.refuse(magicOffset + *at,
                   "the picture magic of " + what + " must be " + hexBytes(kPictureMagic) + ", found " + hexBytes(magic));

    const std::size_t imageOffset = in_.offset();
    const ByteView image = in_.bytes(imageLength, "the image of " + what);
    if (in_.failed()) return {};
    const std::optional<PictureFormat> format = imageFormat(image, imageOffset, what);
    return StoredPicture{format.value_or(PictureFormat::Jpeg), image};
}

// A JPEG file runs from its start-of-image marker to its end-of-image marker;
// a bitmap file states its own size.
std::optional<PictureFormat> Reader::imageFormat(ByteView image, std::size_t imageOffset, const std::string& what) {
    const std::size_t n = image.size();
    if (n >= 2 && image[0] == 0xFF && image[1] == 0xD8) {
        if (n >= 4 && image[n - 2] == 0xFF && image[n - 1] == 0xD9) return PictureFormat::Jpeg;
        in_.refuse(imageOffset + n - 2, "the JPEG image of " + what +
                                            " must end with its end-of-image marker ff d9, found " +
                                            hexBytes(image.subspan(n - 2)));
        return std::nullopt;
    }
    if (n >= 2 && image[0] == 'B' && image[1] == 'M') {
        if (n < 6) {
            in_.refuse(imageOffset + 2, "the bitmap image of " + what + " ends inside its file-size field");
            return std::nullopt;
        }
        const std::uint32_t fileSize = static_cast<std::uint32_t>(image[2]) |
                                       static_cast<std::uint32_t>(image[3]) << 8 |
                                       static_cast<std::uint32_t>(image[4]) << 16 |
                                       static_cast<std::uint32_t>(image[5]) << 24;
        if (fileSize == n) return PictureFormat::Bitmap;
        in_.refuse(imageOffset + 2, "the bitmap image of " + what + " gives its file size as " +
                                        std::to_string(fileSize) + ", but its image length is " + std::to_string(n));
        return std::nullopt;
    }
    in_.refuse(imageOffset, "the image of " + what + " is neither a JPEG file (ff d8) nor a bitmap file (BM); it begins " +
                                (n == 0 ? std::string("with nothing") : hexBytes(image.first(std::min<std::size_t>(n, 2)))));
    return std::nullopt;
}

FontValue Reader::readFont(const std::string& what) {
    FontValue font;
    font.version = in_.byte("the version of " + what);
    font.charset = in_.word("the character set of " + what);
    font.styleFlags = in_.byte("the style flags of " + what);
    font.weight = in_.word("the weight of " + what);
    font.sizeTimes10000 = in_.dword("the size of " + what);
    const std::uint8_t nameLength = in_.byte("the name length of " + what);
    const ByteView name = in_.bytes(nameLength, "the name of " + what);
    font.name.assign(name.begin(), name.end());
    return font;
}

}  // namespace

std::variant<WindowDescription, ReadError> readWindowDescription(ByteView block, std::string_view windowName) {
    Reader reader(block, windowName);
    if (std::optional<WindowDescription> window = reader.read()) return std::move(*window);
    const detail::Refusal& refusal = *reader.cursor().refusal();
    return ReadError{std::string(windowName), refusal.offset, refusal.rule};
}

}  // namespace verdalis::model
