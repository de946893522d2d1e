// Each packed window block, read back, holds exactly the stored values of its
// window and writes back to the same bytes.

#include "expected_windows.h"
#include "printers.h"

#include "app/program_windows.h"
#include "sample_windows.h"
#include "tools/inspect/picture_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace verdalis::program_tests {
namespace {

using model::ByteView;
using model::Kind;

constexpr model::FourBytes kSetting19{0x01, 0x00, 0x42, 0x00};
constexpr model::FourBytes kSetting23{0xff, 0xff, 0xff, 0xff};

bool liesWithin(ByteView part, ByteView whole) {
    const std::less_equal<const std::uint8_t*> le;
    return le(whole.data(), part.data()) && le(part.data() + part.size(), whole.data() + whole.size());
}

void checkCaption(const std::optional<model::Text>& found, const ExpectedCaption& expected) {
    switch (expected.what) {
    case ExpectedCaption::What::Absent:
        EXPECT_FALSE(found.has_value()) << "Caption should be absent";
        break;
    case ExpectedCaption::What::Content:
        EXPECT_TRUE(found.has_value()) << "Caption (a content text) missing";
        break;
    case ExpectedCaption::What::Text:
        EXPECT_EQ(found, samples::cp1251(expected.utf8)) << "Caption, expected \"" << expected.utf8 << "\"";
        break;
    }
}

void checkPicture(const std::optional<model::StoredPicture>& found, const std::optional<ExpectedPicture>& expected,
                  ByteView block) {
    ASSERT_EQ(found.has_value(), expected.has_value()) << "Picture stored";
    if (!expected) return;
    EXPECT_EQ(found->format, expected->format) << "Picture format (0 JPEG, 1 bitmap)";
    const std::optional<inspect::PixelSize> size = inspect::pixelSize(*found);
    ASSERT_TRUE(size.has_value()) << "Picture header gives no pixel size";
    EXPECT_EQ(size->width, expected->width) << "Picture width in pixels";
    EXPECT_EQ(size->height, expected->height) << "Picture height in pixels";
    EXPECT_TRUE(liesWithin(found->image, block)) << "Picture does not lie in its own block";
}

void checkWindowSettings(const model::FormSettings& s, const ExpectedWindow& expected, ByteView block) {
    EXPECT_EQ(s.caption, samples::cp1251(expected.caption)) << "Caption, expected \"" << expected.caption << "\"";
    EXPECT_EQ(s.setting19, kSetting19) << "setting 0x19";
    EXPECT_EQ(s.setting23, kSetting23) << "setting 0x23";
    EXPECT_EQ(s.linkTopic, model::Text{expected.name}) << "LinkTopic";
    const std::optional<bool> noBox = expected.mainMenuFrame ? std::optional{false} : std::nullopt;
    EXPECT_EQ(s.maxButton, noBox) << "MaxButton";
    EXPECT_EQ(s.minButton, noBox) << "MinButton";
    EXPECT_EQ(s.client, expected.client) << "client rectangle";
    const std::optional<std::uint8_t> zero =
        expected.mainMenuFrame ? std::optional<std::uint8_t>{0} : std::nullopt;
    EXPECT_EQ(s.setting3E, zero) << "setting 0x3E";
    EXPECT_EQ(s.showInTaskbar, zero) << "setting 0x44";
    EXPECT_EQ(s.startUpPosition, expected.startUpPosition) << "StartUpPosition";
    SCOPED_TRACE("background Picture");
    checkPicture(s.picture, expected.picture, block);
}

void checkControl(const model::ControlDescription& c, const ExpectedControl& expected, ByteView block) {
    EXPECT_EQ(c.name, expected.name) << "name";
    EXPECT_EQ(c.number, expected.number) << "control number";
    ASSERT_EQ(c.kind(), expected.kind) << "kind";
    if (const auto* b = std::get_if<model::CommandButtonSettings>(&c.settings)) {
        checkCaption(b->caption, expected.caption);
        EXPECT_EQ(b->rect, expected.rect) << "rectangle";
        EXPECT_EQ(b->tabIndex, expected.tabIndex) << "TabIndex";
        EXPECT_EQ(b->cancel, expected.cancel ? std::optional{true} : std::nullopt) << "Cancel";
    } else if (const auto* l = std::get_if<model::LabelSettings>(&c.settings)) {
        checkCaption(l->caption, expected.caption);
        EXPECT_EQ(l->rect, expected.rect) << "rectangle";
        EXPECT_EQ(l->tabIndex, expected.tabIndex) << "TabIndex";
        EXPECT_EQ(l->font, expected.font ? std::optional{expectedTitleFont()} : std::nullopt) << "Font";
    } else {
        const auto& i = std::get<model::ImageSettings>(c.settings);
        EXPECT_EQ(i.rect, expected.rect) << "rectangle";
        checkPicture(i.picture, expected.picture, block);
    }
}

model::WindowDescription readBlock(std::size_t index) {
    const ExpectedWindow& expected = expectedWindows()[index];
    auto read = model::readWindowDescription(app::kWindowEntries[index].description, expected.name);
    if (const auto* error = std::get_if<model::ReadError>(&read)) {
        ADD_FAILURE() << "block refused: " << error->message();
        return {};
    }
    return std::get<model::WindowDescription>(std::move(read));
}

class WindowBlock : public ::testing::TestWithParam<std::size_t> {
protected:
    const ExpectedWindow& expected = expectedWindows()[GetParam()];
    ByteView block = app::kWindowEntries[GetParam()].description;
};

TEST_P(WindowBlock, HoldsExactlyTheStoredValues) {
    const model::WindowDescription d = readBlock(GetParam());
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(d.name, expected.name) << "window record name";
    checkWindowSettings(d.settings, expected, block);
    ASSERT_EQ(d.controls.size(), expected.controls.size()) << "control count";
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << expected.name << " control " << i + 1 << " in stored order, "
                                          << expected.controls[i].name);
        checkControl(d.controls[i], expected.controls[i], block);
    }
}

TEST_P(WindowBlock, WritesBackByteForByte) {
    const model::WindowDescription d = readBlock(GetParam());
    ASSERT_FALSE(HasFailure());
    const std::vector<std::uint8_t> written = model::writeWindowDescription(d);
    ASSERT_EQ(written.size(), block.size());
    const auto [at, _] = std::ranges::mismatch(written, block);
    EXPECT_EQ(at, written.end()) << "first differing byte at offset 0x" << std::hex << (at - written.begin());
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowBlock, ::testing::Range<std::size_t>(0, 16),
                         [](const auto& window) { return std::string{expectedWindows()[window.param].name}; });

// One image serves both windows; that each block carries its own copy is
// shown above, where every picture lies within its own block.
TEST(WindowBlocks, Form12ShowsForm5sBackground) {
    const model::WindowDescription form5 = readBlock(4);
    const model::WindowDescription form12 = readBlock(11);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(form5.settings.picture && form12.settings.picture);
    const ByteView a = form5.settings.picture->image, b = form12.settings.picture->image;
    EXPECT_TRUE(std::ranges::equal(a, b)) << "Form12's picture differs from Form5's background";
}

}  // namespace
}  // namespace verdalis::program_tests
