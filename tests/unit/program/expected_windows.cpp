#include "expected_windows.h"

#include "app/click_handlers.h"

namespace verdalis::program_tests {
namespace {

using model::ControlRect;
using model::Kind;
using model::PictureFormat;
namespace h = handlers;

using What = ExpectedCaption::What;
constexpr ExpectedCaption text(const char* utf8) { return {What::Text, utf8}; }
constexpr ExpectedCaption kContent{What::Content};
constexpr ExpectedCaption kNoCaption{What::Absent};

constexpr ExpectedPicture jpeg(std::uint32_t width, std::uint32_t height) {
    return {PictureFormat::Jpeg, width, height};
}
constexpr ExpectedPicture bitmap(std::uint32_t width, std::uint32_t height) {
    return {PictureFormat::Bitmap, width, height};
}

struct Cancel {};

ExpectedControl button(const char* name, std::uint8_t number, const char* caption, ControlRect rect,
                       std::uint16_t tabIndex, model::ClickHandler click) {
    return {.name = name, .kind = Kind::CommandButton, .number = number, .rect = rect,
            .tabIndex = tabIndex, .caption = text(caption), .click = click};
}
ExpectedControl button(const char* name, std::uint8_t number, const char* caption, ControlRect rect,
                       std::uint16_t tabIndex, model::ClickHandler click, Cancel) {
    ExpectedControl c = button(name, number, caption, rect, tabIndex, click);
    c.cancel = true;
    return c;
}

struct TitleFont {};

ExpectedControl label(const char* name, std::uint8_t number, ExpectedCaption caption, ControlRect rect,
                      std::uint16_t tabIndex) {
    return {.name = name, .kind = Kind::Label, .number = number, .rect = rect, .tabIndex = tabIndex,
            .caption = caption};
}
ExpectedControl label(const char* name, std::uint8_t number, ExpectedCaption caption, ControlRect rect,
                      std::uint16_t tabIndex, TitleFont) {
    ExpectedControl c = label(name, number, caption, rect, tabIndex);
    c.font = true;
    return c;
}

ExpectedControl image(const char* name, std::uint8_t number, ControlRect rect, ExpectedPicture picture) {
    return {.name = name, .kind = Kind::Image, .number = number, .rect = rect, .caption = kNoCaption,
            .picture = picture};
}

const std::vector<ExpectedWindow> kWindows{
    {"Form1", "Вердалис", {60, 345, 7590, 4590}, 1, jpeg(600, 400), true,
     {
         button("Command10", 10, "О себе", {5520, 840, 1935, 495}, 9, &h::Form1_Command10_Click),
         button("Command9", 9, "Итого", {3240, 240, 1935, 495}, 8, &h::Form1_Command9_Click),
         button("Command8", 8, "Галерея", {120, 3360, 2535, 615}, 7, &h::Form1_Command8_Click),
         button("Command7", 1, "Красная книга", {120, 2640, 2535, 615}, 6, &h::Form1_Command7_Click),
         button("Command6", 2, "Российские заповедники", {120, 2040, 2535, 495}, 5, &h::Form1_Command6_Click),
         button("Command5", 3, "Загрязнение морской акватории", {120, 1440, 2535, 495}, 4,
                &h::Form1_Command5_Click),
         button("Command3", 4, "О программе", {5520, 240, 1935, 495}, 3, &h::Form1_Command3_Click),
         button("Command2", 5, "Природа России", {120, 840, 2535, 495}, 2, &h::Form1_Command2_Click),
         button("Command1", 6, "Загрязнение атмосферы и кислотные дожди", {120, 240, 2535, 495}, 1,
                &h::Form1_Command1_Click),
         button("Command4", 7, "Выход", {5880, 3960, 1575, 495}, 0, &h::Form1_Command4_Click),
     }},
    {"Form2", "Загрязнение атмосферы и кислотные дожди", {60, 345, 9330, 8835}, 1, std::nullopt, false,
     {
         button("Command1", 1, " Выход из статьи", {7200, 8160, 1935, 615}, 1, &h::Form2_Command1_Click,
                Cancel{}),
         image("Image1", 2, {0, 6360, 9600, 6375}, jpeg(640, 425)),
         label("Label1", 3, kContent, {120, 120, 9135, 6375}, 0),
     }},
    {"Form3", "Природа России", {60, 345, 9135, 8100}, 1, bitmap(760, 570), false,
     {
         button("Command1", 1, "Выход из статьи", {7080, 7320, 1935, 615}, 1, &h::Form3_Command1_Click),
         label("Label1", 2, kContent, {120, 120, 8895, 7095}, 0),
     }},
    {"Form4", "О программе", {5100, 5145, 6870, 3060}, std::nullopt, std::nullopt, false,
     {
         button("Command1", 1, "Закрыть", {5160, 2520, 1575, 495}, 4, &h::Form4_Command1_Click),
         label("Label4", 2, kContent, {120, 1920, 2175, 975}, 3),
         label("Label3", 3, text("2009 год"), {120, 1440, 3015, 375}, 2),
         label("Label2", 4, kContent, {120, 1080, 3135, 255}, 1),
         label("Label1", 5, text("Вердалис"), {1440, 240, 4215, 615}, 0, TitleFont{}),
     }},
    {"Form5", "Загрязнение морской акватории", {3300, 1410, 10440, 10815}, std::nullopt, jpeg(600, 397), false,
     {
         button("Command1", 1, " Выход из статьи", {8520, 9960, 1695, 615}, 2, &h::Form5_Command1_Click),
         label("Label1", 2, kContent, {120, 0, 9855, 9255}, 0),
         image("Image1", 3, {120, 8880, 8250, 5520}, jpeg(550, 368)),
         label("Label2", 4, kNoCaption, {0, 0, 135, 7095}, 1),
     }},
    {"Form6", "Российские заповедники", {4200, 2475, 9000, 8010}, std::nullopt, std::nullopt, false,
     {
         button("Command1", 1, "Выйти из статьи", {6120, 7200, 2655, 615}, 1, &h::Form6_Command1_Click),
         label("Label1", 2, kContent, {120, 120, 8535, 6135}, 0),
         image("Image1", 3, {120, 5880, 5655, 6300}, bitmap(377, 420)),
     }},
    {"Form7", "Красная книга", {3840, 3360, 9765, 5490}, std::nullopt, std::nullopt, false,
     {
         button("Command1", 1, "Выход из статьи", {7680, 4920, 1815, 495}, 1, &h::Form7_Command1_Click),
         label("Label1", 2, kContent, {120, 120, 9495, 4575}, 0),
     }},
    {"Form8", "1", {5280, 1950, 6720, 10080}, std::nullopt, jpeg(450, 675), false,
     {
         button("Command1", 1, "Следующая", {4920, 9480, 1455, 495}, 0, &h::Form8_Command1_Click),
     }},
    {"Form9", "2", {3660, 4080, 9600, 5520}, std::nullopt, jpeg(640, 369), false,
     {
         button("Command2", 2, "Предидущая", {120, 4680, 1695, 615}, 1, &h::Form9_Command2_Click),
         button("Command1", 1, "Следующая", {7680, 4680, 1815, 615}, 0, &h::Form9_Command1_Click),
     }},
    {"Form10", "3", {6540, 5490, 4155, 2925}, std::nullopt, jpeg(280, 197), false,
     {
         button("Command2", 2, "Предидущая", {120, 2520, 1215, 375}, 1, &h::Form10_Command2_Click),
         button("Command1", 1, "Следующая", {3000, 2520, 1095, 375}, 0, &h::Form10_Command1_Click),
     }},
    {"Form11", "4", {4200, 3360, 8970, 6075}, std::nullopt, jpeg(600, 408), false,
     {
         button("Command2", 2, "Предидущая", {240, 5520, 1695, 495}, 1, &h::Form11_Command2_Click),
         button("Command1", 1, "Следующая", {7320, 5520, 1455, 495}, 0, &h::Form11_Command1_Click),
     }},
    {"Form12", "5", {3660, 2835, 8985, 5925}, std::nullopt, jpeg(600, 397), false,
     {
         button("Command2", 2, "Следующая", {7080, 5280, 1695, 495}, 1, &h::Form12_Command2_Click),
         button("Command1", 1, "Предидущая", {240, 5280, 1575, 495}, 0, &h::Form12_Command1_Click),
     }},
    {"Form13", "6", {3480, 2475, 9585, 7185}, std::nullopt, jpeg(640, 480), false,
     {
         button("Command2", 2, "Предидущая", {120, 6360, 1935, 495}, 1, &h::Form13_Command2_Click),
         button("Command1", 1, "Следующая", {7560, 6480, 1695, 495}, 0, &h::Form13_Command1_Click),
     }},
    {"Form14", "7", {5280, 3540, 5865, 5055}, std::nullopt, jpeg(393, 340), false,
     {
         button("Command1", 1, "Конец", {4440, 4440, 1335, 495}, 1, &h::Form14_Command1_Click),
         button("Command2", 2, "Предидущая", {120, 4440, 1455, 495}, 0, &h::Form14_Command2_Click),
     }},
    {"Form15", "Form15", {5460, 5145, 6180, 2565}, std::nullopt, std::nullopt, false,
     {
         button("Command1", 2, "Закрыть", {3840, 1920, 2055, 495}, 1, &h::Form15_Command1_Click),
         label("Label1", 1, kContent, {360, 120, 5775, 1575}, 0),
     }},
    {"Form16", "О себе", {60, 345, 3885, 2160}, 3, std::nullopt, false,
     {
         button("Command1", 5, "Выйти", {2160, 1800, 1575, 375}, 4, &h::Form16_Command1_Click),
         label("Label4", 4, kContent, {120, 1320, 3255, 375}, 3),
         label("Label3", 3, kContent, {120, 840, 3495, 375}, 2),
         label("Label2", 2, kContent, {120, 480, 3015, 375}, 1),
         label("Label1", 1, kContent, {120, 120, 2895, 255}, 0),
     }},
};

}  // namespace

std::span<const ExpectedWindow> expectedWindows() { return kWindows; }

model::FontValue expectedTitleFont() {
    return {.version = 1, .charset = 204, .styleFlags = 0, .weight = 700, .sizeTimes10000 = 240000,
            .name = "MS Sans Serif"};
}

}  // namespace verdalis::program_tests
