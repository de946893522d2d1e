// Reads one window block. Every step moves by a width or a length that the
// format gives: texts hold 0xFF and 0x0D, images hold every byte value, so a
// search for a marker would go wrong.

#include "window_description.h"

#include "block_layout.h"
#include "byte_cursor.h"
#include "hex_text.h"
#include "message_text.h"
#include "setting_tags.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace verdalis::model {

namespace {

using detail::ByteCursor;
using detail::hexByte;
using detail::hexBytes;
using detail::hexOffset;
using detail::plural;

using namespace layout;

// " (Label)" after a kind byte that names a kind, nothing after one that does not.
std::string kindSuffix(std::uint8_t kind) {
    const std::string name = kindName(static_cast<Kind>(kind));
    return name.empty() ? name : " (" + name + ")";
}

// Where `got` first differs from `want`, or nothing; an empty `got` (a failed
// read) differs nowhere.
std::optional<std::size_t> firstDifference(ByteView got, ByteView want) {
    const auto at = std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first;
    if (got.empty() || at == got.end()) return std::nullopt;
    return static_cast<std::size_t>(at - got.begin());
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
    void readControlList(WindowDescription& window);
    std::optional<ControlDescription> readControl();
    void readEndMarker();

    // One record, read within the bounds its record size gives.
    struct RecordFrame {
        std::size_t start;
        std::uint32_t size;
        ByteCursor::Range outside;
    };
    RecordFrame openRecord();
    // The name and its NUL; the name must be `expected` where one is given.
    std::string readName(std::optional<std::string_view> expected);
    // The settings up to the closing 0xFF, which must end the record; leaves the record.
    template <class Settings>
    void readStream(Settings& settings, RecordFrame frame);

    // False, having read nothing, for a tag that the kind's table does not hold.
    bool readSetting(FormSettings& settings, std::uint8_t tag);
    bool readSetting(CommandButtonSettings& settings, std::uint8_t tag);
    bool readSetting(LabelSettings& settings, std::uint8_t tag);
    bool readSetting(ImageSettings& settings, std::uint8_t tag);

    // `what` names the value in refusals: "the Caption".
    Text readText(const char* what);
    bool readBoolean(const char* what);
    ControlRect readControlRect();
    ClientRect readClientRect();
    FourBytes readFourBytes(const char* what);
    StoredPicture readPicture();
    std::optional<PictureFormat> checkImage(ByteView image, std::size_t imageOffset);
    FontValue readFont();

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
    if (const auto at = firstDifference(magic, kMagic))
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
    // A failed read leaves zeros and its own refusal, which stays the first.
    if (const auto at = firstDifference(formClass.bytes, kFormClassId.bytes))
        in_.refuse(classOffset + *at,
                   "the Form class identifier must be " + kFormClassId.toString() + ", found " + formClass.toString());

    const std::size_t reservedOffset = in_.offset();
    const ByteView reserved = in_.bytes(kReservedBytes, "the reserved bytes");
    const auto nonZero = std::find_if(reserved.begin(), reserved.end(), [](std::uint8_t b) { return b != 0; });
    if (nonZero != reserved.end())
        in_.refuse(
            reservedOffset + static_cast<std::size_t>(nonZero - reserved.begin()),
            "the 36 reserved bytes from " + hexOffset(reservedOffset) + " must be zero, found " + hexByte(*nonZero));

    const std::uint32_t bodyLength = in_.dword("the body length");
    if (!in_.failed() && bodyLength != in_.blockSize() - kBodyLengthOffset)
        in_.refuse(kBodyLengthOffset, "0x59 plus the body length " + std::to_string(bodyLength) + " gives " +
                                          std::to_string(kBodyLengthOffset + std::uint64_t{bodyLength}) +
                                          " bytes, but the block has " + std::to_string(in_.blockSize()));
}

void Reader::readWindowRecord(WindowDescription& window) {
    in_.setSubject("the window record");
    RecordFrame frame = openRecord();

    const std::size_t numberOffset = in_.offset();
    const std::uint8_t number = in_.byte("the control number");
    if (!in_.failed() && number != 0)
        in_.refuse(numberOffset, "the control number of the window record must be 0, found " + std::to_string(number));

    window.name = readName(windowName_);

    const std::size_t kindOffset = in_.offset();
    const std::uint8_t kind = in_.byte("the kind");
    if (!in_.failed() && kind != static_cast<std::uint8_t>(Kind::Form))
        in_.refuse(kindOffset,
                   "the kind of the window record must be 0x0D (Form), found " + hexByte(kind) + kindSuffix(kind));

    in_.setSubject(window.name);
    readStream(window.settings, frame);

    in_.setSubject({});
    const std::size_t openerOffset = in_.offset();
    const std::uint8_t opener = in_.byte("the list opener");
    if (!in_.failed() && opener != kListOpener)
        in_.refuse(openerOffset, "after the window record expected 0x01, found " + hexByte(opener));
}

void Reader::readControlList(WindowDescription& window) {
    while (!in_.failed()) {
        std::optional<ControlDescription> control = readControl();
        if (!control) return;
        window.controls.push_back(std::move(*control));

        in_.setSubject({});
        const std::size_t afterOffset = in_.offset();
        const std::uint8_t after = in_.byte("the byte after a control description");
        if (in_.failed() || after == kAnotherControl) continue;
        if (after != kListEnd)
            in_.refuse(afterOffset, "after a control description expected 0x03 or 0x02, found " + hexByte(after));
        else if (window.controls.size() != controlCount_)
            in_.refuse(afterOffset, "the list ends after " +
                                        plural(window.controls.size(), "control description", "control descriptions") +
                                        ", but the control count is " + std::to_string(controlCount_));
        return;
    }
}

std::optional<ControlDescription> Reader::readControl() {
    in_.setSubject("the control description");
    RecordFrame frame = openRecord();

    const std::size_t numberOffset = in_.offset();
    const std::uint8_t number = in_.byte("the control number");
    if (in_.failed()) return std::nullopt;
    if (number < 1 || number > controlCount_)
        in_.refuse(numberOffset, "control number " + std::to_string(number) + " lies outside 1 to the control count " +
                                     std::to_string(controlCount_));
    else if (numbersSeen_[number])
        in_.refuse(numberOffset, "control number " + std::to_string(number) + " occurs twice");
    numbersSeen_[number] = true;

    ControlDescription control;
    control.number = number;
    control.name = readName(std::nullopt);
    in_.setSubject(control.name);

    const std::size_t kindOffset = in_.offset();
    const std::uint8_t kind = in_.byte("the kind");
    if (in_.failed()) return std::nullopt;
    switch (static_cast<Kind>(kind)) {
        case Kind::CommandButton: control.settings = CommandButtonSettings{}; break;
        case Kind::Label: control.settings = LabelSettings{}; break;
        case Kind::Image: control.settings = ImageSettings{}; break;
        default:
            in_.refuse(kindOffset, "the kind of control " + control.name +
                                       " must be 0x04 (CommandButton), 0x01 (Label) or 0x18 (Image), found " +
                                       hexByte(kind) + kindSuffix(kind));
            return std::nullopt;
    }
    std::visit([&](auto& settings) { readStream(settings, frame); }, control.settings);
    if (in_.failed()) return std::nullopt;
    return control;
}

void Reader::readEndMarker() {
    const std::size_t markerOffset = in_.offset();
    const std::uint8_t marker = in_.byte("the end marker");
    if (in_.failed()) return;
    if (marker != kEndMarker)
        in_.refuse(markerOffset,
                   "after the list's closing 0x02 expected the end marker 0x04, found " + hexByte(marker));
    else if (in_.offset() != in_.blockSize())
        in_.refuse(markerOffset, "the end marker 0x04 must be the block's last byte, but " +
                                     plural(in_.blockSize() - in_.offset(), "byte follows", "bytes follow"));
}

Reader::RecordFrame Reader::openRecord() {
    const std::size_t start = in_.offset();
    const std::uint32_t size = in_.dword("the record size");
    if (!in_.failed() && size > in_.blockSize() - start)
        in_.refuse(start, "the record size " + std::to_string(size) + " of " + in_.subject() + " at " +
                              hexOffset(start) + " runs past the end of the block, which has " +
                              std::to_string(in_.blockSize()) + " bytes");
    return RecordFrame{start, size, in_.enterRecord(start, size)};
}

std::string Reader::readName(std::optional<std::string_view> expected) {
    const std::size_t lengthOffset = in_.offset();
    const std::uint16_t length = in_.word("the name length");
    const ByteView stored = in_.bytes(length, "the name");
    std::string name(stored.begin(), stored.end());
    if (in_.failed()) return name;

    if (expected && name != *expected) {
        const auto differs = std::mismatch(name.begin(), name.end(), expected->begin(), expected->end()).first;
        const std::size_t at = length != expected->size()
                                   ? lengthOffset
                                   : lengthOffset + 2 + static_cast<std::size_t>(differs - name.begin());
        in_.refuse(at, in_.name("the name") + " must be \"" + std::string(*expected) + "\", found \"" + name + "\"");
    }

    const std::size_t nulOffset = in_.offset();
    const std::uint8_t nul = in_.byte("the NUL after the name");
    if (!in_.failed() && nul != 0)
        in_.refuse(nulOffset,
                   "the name \"" + name + "\" of " + in_.subject() + " must end with 0x00, found " + hexByte(nul));
    return name;
}

template <class Settings>
void Reader::readStream(Settings& settings, RecordFrame frame) {
    int previousTag = -1;
    while (!in_.failed()) {
        const std::size_t tagOffset = in_.offset();
        const std::uint8_t tag = in_.byte("a tag or the closing 0xFF");
        if (in_.failed()) break;
        if (tag == kClosingByte) {
            const std::size_t closingOffset = frame.start + frame.size - 1;
            if (tagOffset != closingOffset)
                in_.refuse(tagOffset, in_.subject() + " closes with 0xFF at " + hexOffset(tagOffset) +
                                          ", but its record size " + std::to_string(frame.size) +
                                          " puts the closing 0xFF at " + hexOffset(closingOffset));
            break;
        }
        if (tag <= previousTag) {
            in_.refuse(tagOffset, "tag " + hexByte(tag) + " of " + in_.subject() + " does not follow tag " +
                                      hexByte(static_cast<std::uint8_t>(previousTag)) + " in increasing order");
            break;
        }
        if (!readSetting(settings, tag)) {
            const Kind kind = kindOf(settings);
            in_.refuse(tagOffset, "tag " + hexByte(tag) + " of " + in_.subject() + " is not a setting of " +
                                      (kind == Kind::Image ? "an " : "a ") + kindName(kind));
            break;
        }
        previousTag = tag;
    }
    in_.leaveRecord(frame.outside);
}

bool Reader::readSetting(FormSettings& settings, std::uint8_t tag) {
    using namespace tags::form;
    switch (tag) {
        case kCaption: settings.caption = readText("the Caption"); return true;
        case kSetting19: settings.setting19 = readFourBytes("setting 0x19"); return true;
        case kPicture: settings.picture = readPicture(); return true;
        case kSetting23: settings.setting23 = readFourBytes("setting 0x23"); return true;
        case kLinkTopic: settings.linkTopic = readText("the LinkTopic"); return true;
        case kMaxButton: settings.maxButton = readBoolean("MaxButton"); return true;
        case kMinButton: settings.minButton = readBoolean("MinButton"); return true;
        case kClient: settings.client = readClientRect(); return true;
        case kSetting3E: settings.setting3E = in_.byte("setting 0x3E"); return true;
        case kShowInTaskbar: settings.showInTaskbar = in_.byte("ShowInTaskbar"); return true;
        case kStartUpPosition: settings.startUpPosition = in_.byte("StartUpPosition"); return true;
        default: return false;
    }
}

bool Reader::readSetting(CommandButtonSettings& settings, std::uint8_t tag) {
    using namespace tags::button;
    switch (tag) {
        case kCaption: settings.caption = readText("the Caption"); return true;
        case kRect: settings.rect = readControlRect(); return true;
        case kTabIndex: settings.tabIndex = in_.word("TabIndex"); return true;
        case kCancel: settings.cancel = readBoolean("Cancel"); return true;
        default: return false;
    }
}

bool Reader::readSetting(LabelSettings& settings, std::uint8_t tag) {
    using namespace tags::label;
    switch (tag) {
        case kCaption: settings.caption = readText("the Caption"); return true;
        case kRect: settings.rect = readControlRect(); return true;
        case kTabIndex: settings.tabIndex = in_.word("TabIndex"); return true;
        case kFont: settings.font = readFont(); return true;
        default: return false;
    }
}

bool Reader::readSetting(ImageSettings& settings, std::uint8_t tag) {
    using namespace tags::image;
    switch (tag) {
        case kPicture: settings.picture = readPicture(); return true;
        case kRect: settings.rect = readControlRect(); return true;
        default: return false;
    }
}

Text Reader::readText(const char* what) {
    const std::uint16_t length = in_.word("the length of a text");
    const ByteView stored = in_.bytes(length, what);
    const std::size_t nulOffset = in_.offset();
    const std::uint8_t nul = in_.byte("the NUL after a text");
    if (!in_.failed() && nul != 0)
        in_.refuse(nulOffset, in_.name(what) + " must end with 0x00 after its " + plural(length, "byte", "bytes") +
                                  ", found " + hexByte(nul));
    return Text(stored.begin(), stored.end());
}

bool Reader::readBoolean(const char* what) {
    const std::size_t at = in_.offset();
    const std::uint8_t value = in_.byte(what);
    if (!in_.failed() && value != 0x00 && value != 0xFF)
        in_.refuse(at, in_.name(what) + " must be 0x00 or 0xFF, found " + hexByte(value));
    return value == 0xFF;
}

ControlRect Reader::readControlRect() {
    ControlRect rect;
    rect.left = in_.word("the rectangle");
    rect.top = in_.word("the rectangle");
    rect.width = in_.word("the rectangle");
    rect.height = in_.word("the rectangle");
    return rect;
}

ClientRect Reader::readClientRect() {
    ClientRect rect;
    rect.left = in_.dword("the client rectangle");
    rect.top = in_.dword("the client rectangle");
    rect.width = in_.dword("the client rectangle");
    rect.height = in_.dword("the client rectangle");
    return rect;
}

FourBytes Reader::readFourBytes(const char* what) {
    FourBytes value{};
    const ByteView stored = in_.bytes(value.size(), what);
    std::copy(stored.begin(), stored.end(), value.begin());
    return value;
}

StoredPicture Reader::readPicture() {
    const std::size_t sizeOffset = in_.offset();
    const std::uint32_t propertySize = in_.dword("the property size of the Picture");
    const std::size_t magicOffset = in_.offset();
    const ByteView magic = in_.bytes(kPictureMagic.size(), "the picture magic");
    const std::uint32_t imageLength = in_.dword("the image length of the Picture");
    if (in_.failed()) return {};

    if (propertySize != std::uint64_t{imageLength} + 8)
        in_.refuse(sizeOffset, "the property size " + std::to_string(propertySize) + " of " + in_.name("the Picture") +
                                   " must be its image length " + std::to_string(imageLength) + " plus 8");
    else if (const auto at = firstDifference(magic, kPictureMagic))
        in_.refuse(magicOffset + *at, in_.name("the picture magic") + " must be " + hexBytes(kPictureMagic) +
                                          ", found " + hexBytes(magic));

    const std::size_t imageOffset = in_.offset();
    const ByteView image = in_.bytes(imageLength, "the image of the Picture");
    if (in_.failed()) return {};
    const std::optional<PictureFormat> format = checkImage(image, imageOffset);
    return StoredPicture{format.value_or(PictureFormat::Jpeg), image};
}

// A JPEG file runs from its start-of-image marker to its end-of-image marker;
// a bitmap file states its own size.
std::optional<PictureFormat> Reader::checkImage(ByteView image, std::size_t imageOffset) {
    const std::size_t n = image.size();
    if (n >= 2 && image[0] == 0xFF && image[1] == 0xD8) {
        if (n >= 4 && image[n - 2] == 0xFF && image[n - 1] == 0xD9) return PictureFormat::Jpeg;
        in_.refuse(imageOffset + n - 2, "the JPEG image of " + in_.name("the Picture") +
                                            " must end with its end-of-image marker ff d9, found " +
                                            hexBytes(image.subspan(n - 2)));
        return std::nullopt;
    }
    if (n >= 2 && image[0] == 'B' && image[1] == 'M') {
        if (n < 6) {
            in_.refuse(imageOffset + 2,
                       "the bitmap image of " + in_.name("the Picture") + " ends inside its file-size field");
            return std::nullopt;
        }
        const std::uint32_t fileSize =
            static_cast<std::uint32_t>(image[2]) | static_cast<std::uint32_t>(image[3]) << 8 |
            static_cast<std::uint32_t>(image[4]) << 16 | static_cast<std::uint32_t>(image[5]) << 24;
        if (fileSize == n) return PictureFormat::Bitmap;
        in_.refuse(imageOffset + 2, "the bitmap image of " + in_.name("the Picture") + " gives its file size as " +
                                        std::to_string(fileSize) + ", but its image length is " + std::to_string(n));
        return std::nullopt;
    }
    in_.refuse(imageOffset,
               "the image of " + in_.name("the Picture") +
                   " is neither a JPEG file (ff d8) nor a bitmap file (BM); it begins " +
                   (n == 0 ? std::string("with nothing") : hexBytes(image.first(std::min<std::size_t>(n, 2)))));
    return std::nullopt;
}

FontValue Reader::readFont() {
    FontValue font;
    font.version = in_.byte("the version of the Font");
    font.charset = in_.word("the character set of the Font");
    font.styleFlags = in_.byte("the style flags of the Font");
    font.weight = in_.word("the weight of the Font");
    font.sizeTimes10000 = in_.dword("the size of the Font");
    const std::uint8_t nameLength = in_.byte("the name length of the Font");
    const ByteView name = in_.bytes(nameLength, "the name of the Font");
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
