#include "sample_windows.h"

#include "app/model/cp1251.h"
#include "sample_images.h"

#include <stdexcept>

namespace verdalis::samples {

using namespace verdalis::model;

Text cp1251(std::string_view utf8) {
    auto converted = utf8ToCp1251(utf8);
    if (auto* error = std::get_if<EncodingError>(&converted)) throw std::invalid_argument(error->message());
    return std::get<std::string>(std::move(converted));
}

namespace {

Guid sampleGuid(std::uint8_t seed) {
    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) guid.bytes[i] = static_cast<std::uint8_t>(seed * 31 + i * 17);
    return guid;
}

WindowDescription window(std::string name, std::uint8_t seed, std::string_view caption, ClientRect client) {
    WindowDescription w;
    w.windowId = sampleGuid(seed);
    w.interfaceId = sampleGuid(static_cast<std::uint8_t>(seed + 100));
    w.name = name;
    w.settings.caption = cp1251(caption);
    w.settings.setting19 = FourBytes{0x01, 0x00, 0x42, 0x00};
    w.settings.setting23 = FourBytes{0xff, 0xff, 0xff, 0xff};
    w.settings.linkTopic = std::move(name);
    w.settings.client = client;
    return w;
}

ControlDescription button(std::uint8_t number, std::string_view caption, ControlRect rect, std::uint16_t tab) {
    CommandButtonSettings s;
    s.caption = cp1251(caption);
    s.rect = rect;
    s.tabIndex = tab;
    return {number, "Command" + std::to_string(number), s};
}

ControlDescription label(std::string name, std::uint8_t number, std::optional<Text> caption, ControlRect rect,
                         std::uint16_t tab) {
    LabelSettings s;
    s.caption = std::move(caption);
    s.rect = rect;
    s.tabIndex = tab;
    return {number, std::move(name), s};
}

ControlDescription image(std::uint8_t number, ByteView file, PictureFormat format, ControlRect rect) {
    ImageSettings s;
    s.picture = StoredPicture{format, file};
    s.rect = rect;
    return {number, "Image1", s};
}

// Paragraphs after the first begin with four spaces; lines break with CR LF.
Text articleText(std::size_t length) {
    const Text sentence = cp1251("Заповедник хранит природу такой, какой она была до человека. ");
    Text text = " ";
    while (text.size() < length) {
        text += sentence;
        if (text.size() % 5 == 0) text += "\r\n    ";
    }
    text.resize(length);
    return text;
}

WindowDescription form1(ByteView background) {
    WindowDescription w = window("Form1", 1, "Охрана природы", {2175, 1545, 9600, 7200});
    w.settings.picture = StoredPicture{PictureFormat::Jpeg, background};
    w.settings.maxButton = false;
    w.settings.minButton = false;
    w.settings.setting3E = 0;
    w.settings.showInTaskbar = 0;
    w.settings.startUpPosition = 1;
    const char* captions[] = {"Выход",
                              "О себе",
                              "Галерея",
                              "Загрязнение атмосферы и кислотные дожди",
                              "Природа России",
                              "Загрязнение морской акватории",
                              "Российские заповедники",
                              "Красная книга",
                              "Итого",
                              "О программе"};
    const std::uint8_t numbers[] = {10, 9, 8, 1, 2, 3, 4, 5, 6, 7};
    for (std::uint16_t i = 0; i < 10; ++i) {
        const auto top = static_cast<std::uint16_t>(600 + 600 * i);
        w.controls.push_back(button(numbers[i], captions[i], {360, top, 4500, 495}, static_cast<std::uint16_t>(9 - i)));
    }
    return w;
}

WindowDescription form2(ByteView picture) {
    WindowDescription w = window("Form2", 2, "Загрязнение атмосферы и кислотные дожди", {0, 0, 11520, 8235});
    w.settings.startUpPosition = 1;
    ControlDescription exit = button(1, " Выход из статьи", {9000, 7560, 2295, 495}, 1);
    std::get<CommandButtonSettings>(exit.settings).cancel = true;
    w.controls.push_back(exit);
    w.controls.push_back(label("Label1", 2, articleText(1200), {120, 120, 6735, 7335}, 0));
    w.controls.push_back(image(3, picture, PictureFormat::Bitmap, {7080, 120, 4320, 3240}));
    return w;
}

WindowDescription form3(ByteView background) {
    WindowDescription w = window("Form3", 3, "Природа России", {0, 0, 11400, 8550});
    w.settings.picture = StoredPicture{PictureFormat::Bitmap, background};
    w.settings.startUpPosition = 1;
    w.controls.push_back(label("Label1", 1, articleText(3000), {240, 240, 6000, 7000}, 1));
    w.controls.push_back(button(2, " Выход из статьи", {8880, 7800, 2295, 495}, 0));
    return w;
}

WindowDescription form4() {
    WindowDescription w = window("Form4", 4, "О программе", {3000, 2400, 6000, 3600});
    w.controls.push_back(button(1, "Выход", {2280, 2880, 1455, 495}, 1));
    ControlDescription title = label("Label1", 2, cp1251("Verdalis"), {240, 240, 5520, 735}, 0);
    std::get<LabelSettings>(title.settings).font = FontValue{1, 204, 0, 700, 240000, "MS Sans Serif"};
    w.controls.push_back(title);
    return w;
}

WindowDescription form5(ByteView background, ByteView picture) {
    WindowDescription w = window("Form5", 5, "Российские заповедники", {240, 240, 11400, 8520});
    w.settings.picture = StoredPicture{PictureFormat::Jpeg, background};
    w.controls.push_back(button(1, " Выход из статьи", {9000, 7800, 2295, 495}, 2));
    w.controls.push_back(label("Label1", 3, articleText(4938), {120, 120, 6855, 7095}, 0));
    w.controls.push_back(label("Label2", 4, std::nullopt, {0, 0, 135, 7095}, 1));
    w.controls.push_back(image(2, picture, PictureFormat::Jpeg, {7200, 240, 3960, 2970}));
    return w;
}

WindowDescription form16() {
    WindowDescription w = window("Form16", 16, "О себе", {4200, 3000, 4800, 3000});
    w.settings.startUpPosition = 3;
    w.controls.push_back(button(5, "Выход", {1680, 2280, 1455, 495}, 4));
    w.controls.push_back(
        label("Label4", 4, cp1251("Ученица 9 «Б» класса средней школы № 1"), {240, 1560, 4320, 255}, 3));
    w.controls.push_back(label("Label3", 3, cp1251("Фотографии и тексты собраны автором"), {240, 1080, 4320, 255}, 2));
    w.controls.push_back(label("Label2", 2, cp1251("Автор программы:"), {240, 600, 4320, 255}, 1));
    w.controls.push_back(label("Label1", 1, cp1251("В целях достучаться до сердец!!! Берегите природу России."),
                               {240, 120, 4320, 375}, 0));
    return w;
}

}  // namespace

WindowDescription form10(ByteView jpeg) {
    WindowDescription w;
    w.windowId = {{0xe9, 0x7e, 0x31, 0x03, 0xf8, 0xc2, 0xed, 0x43, 0x8f, 0xdb, 0x49, 0x8b, 0x07, 0x05, 0x28, 0x7f}};
    w.interfaceId = {{0xc6, 0xa4, 0x8c, 0x83, 0x02, 0xdc, 0xd3, 0x4b, 0xb6, 0x2c, 0xf1, 0x52, 0xf2, 0x2e, 0x6a, 0xa9}};
    w.name = "Form10";
    w.settings.caption = "3";
    w.settings.setting19 = FourBytes{0x01, 0x00, 0x42, 0x00};
    w.settings.picture = StoredPicture{PictureFormat::Jpeg, jpeg};
    w.settings.setting23 = FourBytes{0xff, 0xff, 0xff, 0xff};
    w.settings.linkTopic = "Form10";
    w.settings.client = ClientRect{6540, 5490, 4155, 2925};
    w.controls.push_back(button(2, "Предидущая", {120, 2520, 1215, 375}, 1));
    w.controls.push_back(button(1, "Следующая", {3000, 2520, 1095, 375}, 0));
    return w;
}

std::vector<SampleBlock> sampleBlocks() {
    const auto menuBackground = jpegFile(4000, 640, 480);
    const auto articleBitmap = bitmapFile(40, 30);
    const auto bigBitmap = bitmapFile(760, 570);
    const auto reserveBackground = jpegFile(3000, 760, 568);
    const auto frameless = jpegFileWithoutFrame(600);
    const auto galleryPicture = jpegFile(18685, 280, 197);

    std::vector<SampleBlock> blocks;
    for (const WindowDescription& w : {form1(menuBackground), form2(articleBitmap), form3(bigBitmap), form4(),
                                       form5(reserveBackground, frameless), form10(galleryPicture), form16()})
        blocks.push_back({w.name, writeWindowDescription(w)});
    return blocks;
}

}  // namespace verdalis::samples
