// Pictures decoded ahead are the pictures the window would decode itself,
// each handed out once.

#include "app/model/window_description.h"
#include "app/program_table.h"
#include "runtime/picture_decoding.h"
#include "runtime/pictures_ahead.h"

#include <gtest/gtest.h>

#include <variant>

namespace verdalis::testing {
namespace {

const model::WindowEntry& entryNamed(std::string_view name) {
    for (const model::WindowEntry& entry : app::kProgramTable.windows)
        if (entry.name == name) return entry;
    throw std::invalid_argument("no such window");
}

model::WindowDescription read(const model::WindowEntry& entry) {
    return std::get<model::WindowDescription>(model::readWindowDescription(entry.description, entry.name));
}

TEST(PicturesAhead, TheBackgroundAndTheImageControlEachComeOnceAsDecodedInPlace) {
    // The sea article has both.
    const model::WindowEntry& sea = entryNamed("Form5");
    const model::WindowDescription description = read(sea);
    const model::StoredPicture background = *description.settings.picture;
    model::StoredPicture image;
    for (const model::ControlDescription& control : description.controls)
        if (const auto* settings = std::get_if<model::ImageSettings>(&control.settings)) image = *settings->picture;
    ASSERT_FALSE(image.image.empty());

    runtime::PicturesAhead ahead(sea);
    for (const model::StoredPicture& picture : {image, background}) {
        const std::optional<QImage> taken = ahead.take(picture);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(*taken, runtime::decodePicture(picture));
        EXPECT_FALSE(ahead.take(picture).has_value());
    }
    // Another window's picture was never among them.
    EXPECT_FALSE(ahead.take(*read(entryNamed("Form1")).settings.picture).has_value());
}

TEST(PicturesAhead, ABlockThatDoesNotReadHasNothingAhead) {
    const model::WindowEntry& menu = entryNamed("Form1");
    const model::StoredPicture picture = *read(menu).settings.picture;
    model::WindowEntry broken = menu;
    broken.description = menu.description.first(40);
    runtime::PicturesAhead ahead(broken);
    EXPECT_FALSE(ahead.take(picture).has_value());
}

}  // namespace
}  // namespace verdalis::testing
