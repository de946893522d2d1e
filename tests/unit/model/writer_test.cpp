// What the writer refuses, and that it adds nothing of its own.

#include "app/model/window_description.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace verdalis::model {
namespace {

WindowDescription bare() {
    WindowDescription w;
    w.name = "Form7";
    w.controls.push_back({1, "Label1", LabelSettings{}});
    return w;
}

TEST(Writer, StoresOnlyWhatIsThere) {
    const std::vector<std::uint8_t> block = writeWindowDescription(bare());
    // Header, body length, a window record and a control record with empty
    // streams, the list bytes and the end marker.
    const std::size_t windowRecord = 4 + 1 + 2 + 5 + 1 + 1 + 1;
    const std::size_t labelRecord = 4 + 1 + 2 + 6 + 1 + 1 + 1;
    ASSERT_EQ(block.size(), 0x59 + 4 + windowRecord + 1 + labelRecord + 1 + 1);
    EXPECT_EQ(block[0x5D], windowRecord);
    EXPECT_EQ(block[0x5D + windowRecord - 1], 0xFF);
    EXPECT_EQ(block[0x5D + windowRecord], 0x01);

    auto read = readWindowDescription(block, "Form7");
    ASSERT_TRUE(std::holds_alternative<WindowDescription>(read)) << std::get<ReadError>(read).message();
    const WindowDescription& w = std::get<WindowDescription>(read);
    EXPECT_FALSE(w.settings.caption || w.settings.client || w.settings.linkTopic || w.settings.setting19);
    EXPECT_FALSE(std::get<LabelSettings>(w.controls[0].settings).caption);
}

TEST(Writer, RefusesValuesThatCannotBeStored) {
    WindowDescription longest = bare();
    longest.settings.caption = std::string(65535, 'a');
    EXPECT_NO_THROW(writeWindowDescription(longest));

    WindowDescription tooLong = bare();
    tooLong.settings.caption = std::string(65536, 'a');
    EXPECT_THROW(writeWindowDescription(tooLong), std::length_error);

    WindowDescription longName = bare();
    std::get<LabelSettings>(longName.controls[0].settings).font =
        FontValue{1, 204, 0, 400, 80000, std::string(256, 'F')};
    EXPECT_THROW(writeWindowDescription(longName), std::length_error);

    WindowDescription none = bare();
    none.controls.clear();
    EXPECT_THROW(writeWindowDescription(none), std::length_error);

    WindowDescription tooMany = bare();
    tooMany.controls.assign(256, {1, "Label1", LabelSettings{}});
    EXPECT_THROW(writeWindowDescription(tooMany), std::length_error);
}

TEST(Guid, PrintsInTheBracedForm) { EXPECT_EQ(kFormClassId.toString(), "{33AD4F3A-6699-11CF-B70C-00AA0060D393}"); }

}  // namespace
}  // namespace verdalis::model
