// Each rule of the format, broken once in an otherwise valid block.

#include "app/model/window_description.h"
#include "sample_images.h"
#include "sample_windows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace verdalis::model {
namespace {

using Block = std::vector<std::uint8_t>;

// The third gallery window, with the few variations some rules need.
enum class Base { Form10, WithBitmap, WithCancel };

Block baseBlock(Base base) {
    static const Block jpeg = samples::jpegFile(18685, 280, 197);
    static const Block bitmap = samples::bitmapFile(40, 30);
    WindowDescription w = samples::form10(jpeg);
    if (base == Base::WithBitmap) w.settings.picture = StoredPicture{PictureFormat::Bitmap, bitmap};
    if (base == Base::WithCancel) std::get<CommandButtonSettings>(w.controls[1].settings).cancel = true;
    return writeWindowDescription(w);
}

void putDword(Block& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t getDword(const Block& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
}
void addToDword(Block& b, std::size_t at, std::int64_t delta) {
    putDword(b, at, static_cast<std::uint32_t>(getDword(b, at) + delta));
}
std::function<void(Block&)> set(std::size_t at, std::uint8_t value) {
    return [=](Block& b) { b[at] = value; };
}

struct Refusal {
    const char* label;
    Base base;
    std::function<void(Block&)> mutate;
    std::size_t offset;
    const char* rule;  // a part of the rule's words
    const char* window = "Form10";
};

const Refusal kRefusals[] = {
    {"magic", Base::Form10, set(0x02, 0x32), 0x0002, "the magic must be ff cc 31 00, found ff cc 32 00"},
    {"Form class identifier", Base::Form10, set(0x2A, 0x00), 0x002A, "the Form class identifier must be {33AD4F3A"},
    {"reserved byte", Base::Form10, set(0x40, 0x01), 0x0040, "reserved bytes from 0x0035 must be zero, found 0x01"},
    {"body length", Base::Form10, [](Block& b) { addToDword(b, 0x59, 1); }, 0x0059,
     "0x59 plus the body length 18852 gives 18941 bytes, but the block has 18940"},
    {"block cut before the end marker", Base::Form10, [](Block& b) { b.pop_back(), addToDword(b, 0x59, -1); }, 0x49FB,
     "the end marker at 0x49FB needs 1 byte, but only 0 remain in the block"},
    {"record size past the closing byte", Base::Form10, [](Block& b) { addToDword(b, 0x5D, 1); }, 0x49A0,
     "Form10 closes with 0xFF at 0x49A0, but its record size 18757 puts the closing 0xFF at 0x49A1"},
    {"record size past the block", Base::Form10, [](Block& b) { putDword(b, 0x5D, 0x00FFFFFF); }, 0x005D,
     "runs past the end of the block"},
    {"record size short of the closing byte", Base::Form10, [](Block& b) { addToDword(b, 0x49A2, -1); }, 0x49CD,
     "the closing 0xFF of Command2 at 0x49CD needs 1 byte, but only 0 remain in the record at 0x49A2 of record size "
     "43"},
    {"picture past its record", Base::Form10,
     [](Block& b) { addToDword(b, 0x77, 0x10000), addToDword(b, 0x7F, 0x10000); }, 0x0083,
     "the image of the Picture of Form10 at 0x0083 needs 84221 bytes, but only 18718 remain in the record at 0x005D"},
    {"name without NUL", Base::Form10, set(0x6A, 'X'), 0x006A, "must end with 0x00, found 0x58"},
    {"window caption without NUL", Base::Form10, set(0x70, 0x20), 0x0070,
     "the Caption of Form10 must end with 0x00 after its 1 byte, found 0x20"},
    {"button caption without NUL", Base::Form10, set(0x49C0, 0xFF), 0x49C0,
     "the Caption of Command2 must end with 0x00 after its 10 bytes, found 0xFF"},
    {"boolean neither False nor True", Base::WithCancel, set(0x49FA, 0x01), 0x49FA,
     "Cancel of Command1 must be 0x00 or 0xFF, found 0x01"},
    {"window record kind", Base::Form10, set(0x6B, 0x04), 0x006B,
     "the kind of the window record must be 0x0D (Form), found 0x04 (CommandButton)"},
    {"control kind", Base::Form10, set(0x49B2, 0x0D), 0x49B2,
     "must be 0x04 (CommandButton), 0x01 (Label) or 0x18 (Image), found 0x0D (Form)"},
    {"window record number", Base::Form10, set(0x61, 0x01), 0x0061,
     "the control number of the window record must be 0, found 1"},
    {"window name, same length", Base::Form10, nullptr, 0x0069, "must be \"Form11\", found \"Form10\"", "Form11"},
    {"window name, other length", Base::Form10, nullptr, 0x0062, "must be \"Form1\", found \"Form10\"", "Form1"},
    {"tag not of the kind", Base::Form10, set(0x49F6, 0x07), 0x49F6,
     "tag 0x07 of Command1 is not a setting of a CommandButton"},
    {"tag of another kind", Base::Form10, set(0x71, 0x02), 0x0071, "tag 0x02 of Form10 is not a setting of a Form"},
    {"button read as an image", Base::Form10, set(0x49B2, 0x18), 0x49B3,
     "tag 0x01 of Command2 is not a setting of an Image"},
    {"tag below the one before", Base::Form10, set(0x49CA, 0x01), 0x49CA,
     "tag 0x01 of Command2 does not follow tag 0x04 in increasing order"},
    {"tag twice", Base::Form10, set(0x49CA, 0x04), 0x49CA, "tag 0x04 of Command2 does not follow tag 0x04"},
    {"picture magic", Base::Form10, set(0x7C, 0x75), 0x007C,
     "the picture magic of Form10 must be 6c 74 00 00, found 6c 75 00 00"},
    {"property size", Base::Form10, set(0x77, 0x06), 0x0077,
     "the property size 18694 of the Picture of Form10 must be its image length 18685 plus 8"},
    {"JPEG without its end", Base::Form10, set(0x497F, 0xD8), 0x497E,
     "must end with its end-of-image marker ff d9, found ff d8"},
    {"neither JPEG nor bitmap", Base::Form10, set(0x83, 0x00), 0x0083,
     "is neither a JPEG file (ff d8) nor a bitmap file (BM); it begins 00 d8"},
    {"bitmap of another size", Base::WithBitmap, set(0x85, 0x00), 0x0085,
     "gives its file size as 3584, but its image length is 3654"},
    {"byte after the window record", Base::Form10, set(0x49A1, 0x00), 0x49A1,
     "after the window record expected 0x01, found 0x00"},
    {"byte after a control", Base::Form10, set(0x49CE, 0x07), 0x49CE,
     "after a control description expected 0x03 or 0x02, found 0x07"},
    {"byte after the list", Base::Form10, set(0x49FB, 0x05), 0x49FB, "expected the end marker 0x04, found 0x05"},
    {"end marker not last", Base::Form10, [](Block& b) { b.push_back(0x04), addToDword(b, 0x59, 1); }, 0x49FB,
     "the end marker 0x04 must be the block's last byte, but 1 byte follows"},
    {"fewer controls than counted", Base::Form10, set(0x04, 0x03), 0x49FA,
     "the list ends after 2 control descriptions, but the control count is 3"},
    {"number above the count", Base::Form10, set(0x04, 0x01), 0x49A6,
     "control number 2 lies outside 1 to the control count 1"},
    {"number zero", Base::Form10, set(0x49A6, 0x00), 0x49A6, "control number 0 lies outside 1 to the control count 2"},
    {"number twice", Base::Form10, set(0x49D3, 0x02), 0x49D3, "control number 2 occurs twice"},
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.label; }

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, AtTheFirstBreakingByte) {
    const Refusal& r = GetParam();
    Block block = baseBlock(r.base);
    if (r.mutate) r.mutate(block);
    const auto result = readWindowDescription(block, r.window);
    ASSERT_TRUE(std::holds_alternative<ReadError>(result)) << "accepted";
    const ReadError& error = std::get<ReadError>(result);
    EXPECT_EQ(error.window, r.window);
    EXPECT_EQ(error.offset, r.offset) << error.message();
    EXPECT_NE(error.rule.find(r.rule), std::string::npos) << error.rule;
}

std::string testName(const ::testing::TestParamInfo<Refusal>& info) {
    std::string name;
    for (const char* c = info.param.label; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRule, Refused, ::testing::ValuesIn(kRefusals), testName);

TEST(Unmutated, EveryBaseIsAccepted) {
    for (Base base : {Base::Form10, Base::WithBitmap, Base::WithCancel}) {
        const auto result = readWindowDescription(baseBlock(base), "Form10");
        EXPECT_TRUE(std::holds_alternative<WindowDescription>(result)) << std::get<ReadError>(result).message();
    }
}

TEST(Refused, MessageNamesWindowOffsetAndRule) {
    Block block = baseBlock(Base::Form10);
    block[0x49CE] = 0x07;
    const auto result = readWindowDescription(block, "Form10");
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    EXPECT_EQ(std::get<ReadError>(result).message(),
              "Form10: offset 0x49CE: after a control description expected 0x03 or 0x02, found 0x07");
}

// Every cut of a small block is refused, not read past its end (the sanitizer
// builds catch a read past the copy, which is exactly as long as the cut).
TEST(Refused, EveryTruncation) {
    for (const auto& sample : samples::sampleBlocks()) {
        if (sample.bytes.size() > 20000) continue;
        for (std::size_t length = 0; length < sample.bytes.size(); ++length) {
            const Block cut(sample.bytes.begin(), sample.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_TRUE(std::holds_alternative<ReadError>(readWindowDescription(cut, sample.window)))
                << sample.window << " cut to " << length;
        }
    }
}

}  // namespace
}  // namespace verdalis::model
