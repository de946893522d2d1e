// The third gallery window, byte for byte as its layout table lists it.

#include "app/model/window_description.h"
#include "sample_images.h"
#include "sample_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdalis::model {
namespace {

struct Expected {
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::uint8_t> ascii(std::string_view text) { return {text.begin(), text.end()}; }

class Form10Layout : public ::testing::Test {
protected:
    std::vector<std::uint8_t> jpeg = samples::jpegFile(18685, 280, 197);
    std::vector<std::uint8_t> block = writeWindowDescription(samples::form10(jpeg));
};

TEST_F(Form10Layout, WritesEveryListedByte) {
    ASSERT_EQ(block.size(), 18940u);
    const std::vector<Expected> table = {
        {0x0000, {0xff, 0xcc, 0x31, 0x00}},
        {0x0004, {0x02}},
        {0x0005, {0xe9, 0x7e, 0x31, 0x03, 0xf8, 0xc2, 0xed, 0x43, 0x8f, 0xdb, 0x49, 0x8b, 0x07, 0x05, 0x28, 0x7f}},
        {0x0015, {0xc6, 0xa4, 0x8c, 0x83, 0x02, 0xdc, 0xd3, 0x4b, 0xb6, 0x2c, 0xf1, 0x52, 0xf2, 0x2e, 0x6a, 0xa9}},
        {0x0025, {0x3a, 0x4f, 0xad, 0x33, 0x99, 0x66, 0xcf, 0x11, 0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93}},
        {0x0035, std::vector<std::uint8_t>(36, 0x00)},
        {0x0059, {0xa3, 0x49, 0x00, 0x00}},
        {0x005D, {0x44, 0x49, 0x00, 0x00}},
        {0x0061, {0x00}},
        {0x0062, std::vector<std::uint8_t>{0x06, 0x00} + ascii("Form10") + std::vector<std::uint8_t>{0x00}},
        {0x006B, {0x0d}},
        {0x006C, {0x01, 0x01, 0x00, '3', 0x00}},
        {0x0071, {0x19, 0x01, 0x00, 0x42, 0x00}},
        {0x0076, {0x21, 0x05, 0x49, 0x00, 0x00, 0x6c, 0x74, 0x00, 0x00, 0xfd, 0x48, 0x00, 0x00}},
        {0x0083, jpeg},
        {0x4980, {0x23, 0xff, 0xff, 0xff, 0xff}},
        {0x4985, std::vector<std::uint8_t>{0x24, 0x06, 0x00} + ascii("Form10") + std::vector<std::uint8_t>{0x00}},
        {0x498F,
         {0x35, 0x8c, 0x19, 0x00, 0x00, 0x72, 0x15, 0x00, 0x00, 0x3b, 0x10, 0x00, 0x00, 0x6d, 0x0b, 0x00, 0x00}},
        {0x49A0, {0xff}},
        {0x49A1, {0x01}},
        {0x49A2, {0x2c, 0x00, 0x00, 0x00}},
        {0x49A6, {0x02}},
        {0x49A7, std::vector<std::uint8_t>{0x08, 0x00} + ascii("Command2") + std::vector<std::uint8_t>{0x00}},
        {0x49B2, {0x04}},
        {0x49B3, std::vector<std::uint8_t>{0x01, 0x0a, 0x00} + ascii(samples::cp1251("Предидущая")) +
                     std::vector<std::uint8_t>{0x00}},
        {0x49C1, {0x04, 0x78, 0x00, 0xd8, 0x09, 0xbf, 0x04, 0x77, 0x01}},
        {0x49CA, {0x11, 0x01, 0x00}},
        {0x49CD, {0xff}},
        {0x49CE, {0x03}},
        {0x49CF, {0x2b, 0x00, 0x00, 0x00}},
        {0x49D3, {0x01}},
        {0x49D4, std::vector<std::uint8_t>{0x08, 0x00} + ascii("Command1") + std::vector<std::uint8_t>{0x00}},
        {0x49DF, {0x04}},
        {0x49E0, std::vector<std::uint8_t>{0x01, 0x09, 0x00} + ascii(samples::cp1251("Следующая")) +
                     std::vector<std::uint8_t>{0x00}},
        {0x49ED, {0x04, 0xb8, 0x0b, 0xd8, 0x09, 0x47, 0x04, 0x77, 0x01}},
        {0x49F6, {0x11, 0x00, 0x00}},
        {0x49F9, {0xff}},
        {0x49FA, {0x02}},
        {0x49FB, {0x04}},
    };
    std::size_t covered = 0;
    for (const Expected& row : table) {
        ASSERT_EQ(row.offset, covered) << "the table leaves a gap";
        const std::vector<std::uint8_t> written(
            block.begin() + static_cast<std::ptrdiff_t>(row.offset),
            block.begin() + static_cast<std::ptrdiff_t>(row.offset + row.bytes.size()));
        EXPECT_EQ(written, row.bytes) << "at offset 0x" << std::hex << row.offset;
        covered = row.offset + row.bytes.size();
    }
    EXPECT_EQ(covered, block.size());
    EXPECT_EQ(block[0x49BF], 0xFF) << "the letter я ends the caption just before its NUL";
}

TEST_F(Form10Layout, ReadsBackEveryListedValue) {
    auto result = readWindowDescription(block, "Form10");
    ASSERT_TRUE(std::holds_alternative<WindowDescription>(result)) << std::get<ReadError>(result).message();
    const WindowDescription& w = std::get<WindowDescription>(result);

    EXPECT_EQ(w.windowId.toString(), "{03317EE9-C2F8-43ED-8FDB-498B0705287F}");
    EXPECT_EQ(w.interfaceId.toString(), "{838CA4C6-DC02-4BD3-B62C-F152F22E6AA9}");
    EXPECT_EQ(w.name, "Form10");
    const FormSettings& s = w.settings;
    EXPECT_EQ(s.caption, "3");
    EXPECT_EQ(s.setting19, (FourBytes{0x01, 0x00, 0x42, 0x00}));
    ASSERT_TRUE(s.picture);
    EXPECT_EQ(s.picture->format, PictureFormat::Jpeg);
    EXPECT_EQ(s.picture->image.data(), block.data() + 0x83) << "the picture views the block";
    EXPECT_EQ(s.picture->image.size(), 18685u);
    EXPECT_EQ(s.setting23, (FourBytes{0xff, 0xff, 0xff, 0xff}));
    EXPECT_EQ(s.linkTopic, "Form10");
    EXPECT_EQ(s.client, (ClientRect{6540, 5490, 4155, 2925}));
    EXPECT_FALSE(s.maxButton || s.minButton || s.setting3E || s.showInTaskbar || s.startUpPosition);

    ASSERT_EQ(w.controls.size(), 2u);
    const std::string captions[] = {samples::cp1251("Предидущая"), samples::cp1251("Следующая")};
    const ControlRect rects[] = {{120, 2520, 1215, 375}, {3000, 2520, 1095, 375}};
    for (std::size_t i = 0; i < 2; ++i) {
        const ControlDescription& c = w.controls[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.number, 2 - i);
        EXPECT_EQ(c.name, "Command" + std::to_string(2 - i));
        ASSERT_EQ(c.kind(), Kind::CommandButton);
        const auto& b = std::get<CommandButtonSettings>(c.settings);
        EXPECT_EQ(b.caption, captions[i]);
        EXPECT_EQ(b.rect, rects[i]);
        EXPECT_EQ(b.tabIndex, 1 - i);
        EXPECT_FALSE(b.cancel);
    }
    EXPECT_EQ(writeWindowDescription(w), block);
}

}  // namespace
}  // namespace verdalis::model
