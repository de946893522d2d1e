// The cases where a reader or writer of the format most easily goes wrong.

#include "app/model/window_description.h"
#include "sample_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace verdalis::model {
namespace {

using Block = std::vector<std::uint8_t>;

class Samples : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        blocks_ = new std::map<std::string, Block>;
        for (auto& sample : samples::sampleBlocks()) (*blocks_)[sample.window] = std::move(sample.bytes);
    }
    static void TearDownTestSuite() { delete blocks_; }

    static const Block& block(const std::string& window) { return blocks_->at(window); }
    static WindowDescription read(const std::string& window) {
        auto result = readWindowDescription(block(window), window);
        if (auto* error = std::get_if<ReadError>(&result)) ADD_FAILURE() << error->message();
        return std::get<WindowDescription>(std::move(result));
    }

    static std::map<std::string, Block>* blocks_;
};
std::map<std::string, Block>* Samples::blocks_ = nullptr;

TEST_F(Samples, EachReadsAndWritesBackByteForByte) {
    for (const auto& [window, bytes] : *blocks_) {
        auto result = readWindowDescription(bytes, window);
        ASSERT_TRUE(std::holds_alternative<WindowDescription>(result)) << std::get<ReadError>(result).message();
        EXPECT_EQ(writeWindowDescription(std::get<WindowDescription>(result)), bytes) << window;
    }
}

TEST_F(Samples, AbsentCaptionIsNotAnEmptyCaption) {
    WindowDescription w = read("Form5");
    const auto label2 = std::find_if(w.controls.begin(), w.controls.end(), [](auto& c) { return c.name == "Label2"; });
    ASSERT_NE(label2, w.controls.end());
    auto& settings = std::get<LabelSettings>(label2->settings);
    EXPECT_FALSE(settings.caption.has_value());

    // The 28-byte record: size, number 4, name, kind, rectangle, TabIndex, closing byte.
    const Block absent = {28,   0,    0, 0, 4, 6, 0,   'L', 'a',  'b',  'e',  'l', '2', 0,
                          0x01, 0x05, 0, 0, 0, 0, 135, 0,   0xB7, 0x1B, 0x12, 1,   0,   0xFF};
    const Block& stored = block("Form5");
    EXPECT_NE(std::search(stored.begin(), stored.end(), absent.begin(), absent.end()), stored.end());

    settings.caption = "";
    const Block withEmpty = writeWindowDescription(w);
    ASSERT_EQ(withEmpty.size(), stored.size() + 4);
    Block empty = absent;
    empty[0] = 32;
    empty.insert(empty.begin() + 15, {0x01, 0x00, 0x00, 0x00});
    EXPECT_NE(std::search(withEmpty.begin(), withEmpty.end(), empty.begin(), empty.end()), withEmpty.end());

    auto again = readWindowDescription(withEmpty, "Form5");
    ASSERT_TRUE(std::holds_alternative<WindowDescription>(again));
    const auto& reread = std::get<LabelSettings>(std::get<WindowDescription>(again).controlByName("Label2")->settings);
    EXPECT_EQ(reread.caption, std::optional<Text>(""));
}

TEST_F(Samples, TextsKeepEveryByte) {
    const WindowDescription form10 = read("Form10");
    const auto& previous = std::get<CommandButtonSettings>(form10.controlByName("Command2")->settings);
    ASSERT_TRUE(previous.caption);
    EXPECT_EQ(static_cast<std::uint8_t>(previous.caption->back()), 0xFF) << "я, just before the NUL";

    const WindowDescription form5 = read("Form5");
    const auto& exit = std::get<CommandButtonSettings>(form5.controlByName("Command1")->settings);
    EXPECT_EQ(exit.caption, samples::cp1251(" Выход из статьи"));
    const auto& article = std::get<LabelSettings>(form5.controlByName("Label1")->settings);
    ASSERT_TRUE(article.caption);
    EXPECT_EQ(article.caption->size(), 4938u);
    EXPECT_EQ(article.caption->front(), ' ');
    EXPECT_NE(article.caption->find("\r\n    "), std::string::npos);
}

TEST_F(Samples, FontValueEndsTheBlockWithoutNul) {
    const Block& b = block("Form4");
    const std::string tail(b.end() - 16, b.end());
    EXPECT_EQ(tail, std::string("MS Sans Serif\xFF\x02\x04"));

    const WindowDescription w = read("Form4");
    ASSERT_EQ(w.controls.back().name, "Label1");
    const auto& font = std::get<LabelSettings>(w.controls.back().settings).font;
    EXPECT_EQ(font, (FontValue{1, 204, 0, 700, 240000, "MS Sans Serif"}));
}

TEST_F(Samples, LargeBitmapIsViewedInPlace) {
    const Block& b = block("Form3");
    const WindowDescription w = read("Form3");
    ASSERT_TRUE(w.settings.picture);
    const StoredPicture& picture = *w.settings.picture;
    EXPECT_EQ(picture.format, PictureFormat::Bitmap);
    EXPECT_EQ(picture.image.size(), 1299654u);
    EXPECT_GE(picture.image.data(), b.data());
    EXPECT_LE(picture.image.data() + picture.image.size(), b.data() + b.size());
}

TEST_F(Samples, ControlsAreFoundByNumberAndByNameWhateverTheirPlace) {
    const WindowDescription form1 = read("Form1");
    std::vector<int> stored;
    for (const auto& c : form1.controls) stored.push_back(c.number);
    EXPECT_EQ(stored, (std::vector<int>{10, 9, 8, 1, 2, 3, 4, 5, 6, 7}));
    for (std::uint8_t number = 1; number <= 10; ++number) {
        const ControlDescription* byNumber = form1.controlByNumber(number);
        ASSERT_NE(byNumber, nullptr) << int{number};
        EXPECT_EQ(byNumber->number, number);
        EXPECT_EQ(form1.controlByName("Command" + std::to_string(number)), byNumber);
    }
    EXPECT_EQ(std::get<CommandButtonSettings>(form1.controlByNumber(8)->settings).caption, samples::cp1251("Галерея"));

    const WindowDescription form16 = read("Form16");
    EXPECT_EQ(form16.controlByNumber(5), &form16.controls[0]);
    EXPECT_EQ(form16.controlByNumber(1), &form16.controls[4]);
    EXPECT_EQ(form16.controlByName("Label1"), &form16.controls[4]);
    EXPECT_EQ(form16.controlByNumber(0), nullptr);
    EXPECT_EQ(form16.controlByNumber(6), nullptr);
    EXPECT_EQ(form16.controlByName("Image1"), nullptr);
}

TEST_F(Samples, EveryStoredKindAndSettingComesBack) {
    const WindowDescription form1 = read("Form1");
    EXPECT_EQ(form1.settings.maxButton, false);
    EXPECT_EQ(form1.settings.minButton, false);
    EXPECT_EQ(form1.settings.setting3E, 0);
    EXPECT_EQ(form1.settings.showInTaskbar, 0);
    EXPECT_EQ(form1.settings.startUpPosition, 1);

    const WindowDescription form2 = read("Form2");
    EXPECT_EQ(std::get<CommandButtonSettings>(form2.controlByName("Command1")->settings).cancel, true);
    const ControlDescription* image = form2.controlByName("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->kind(), Kind::Image);
    EXPECT_EQ(std::get<ImageSettings>(image->settings).picture->format, PictureFormat::Bitmap);
    EXPECT_FALSE(form2.settings.picture.has_value());
}

}  // namespace
}  // namespace verdalis::model
