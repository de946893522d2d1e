#include "app/window_definitions.h"

namespace verdalis::authoring {

namespace {

using app::Window;

model::FontValue titleFont() {
    return {.version = 1, .charset = 204, .styleFlags = 0, .weight = 700, .sizeTimes10000 = 240000,
            .name = "MS Sans Serif"};
}

model::WindowDescription form2(Content& content) {
    model::WindowDescription w = form(Window::Form2, "Загрязнение атмосферы и кислотные дожди", {60, 345, 9330, 8835});
    w.settings.startUpPosition = 1;
    model::ControlDescription exit = button(1, "Command1", " Выход из статьи", twips(7200, 8160, 1935, 615), 1);
    std::get<model::CommandButtonSettings>(exit.settings).cancel = true;
    w.controls = {
        exit,
        image(2, "Image1", content.picture("Form2/Image1.jpg"), twips(0, 6360, 9600, 6375)),
        label(3, "Label1", content.text("Form2/Label1.txt"), twips(120, 120, 9135, 6375), 0),
    };
    return w;
}

model::WindowDescription form3(Content& content) {
    model::WindowDescription w = form(Window::Form3, "Природа России", {60, 345, 9135, 8100});
    w.settings.picture = content.picture("Form3/Picture.bmp");
    w.settings.startUpPosition = 1;
    w.controls = {
        button(1, "Command1", "Выход из статьи", twips(7080, 7320, 1935, 615), 1),
        label(2, "Label1", content.text("Form3/Label1.txt"), twips(120, 120, 8895, 7095), 0),
    };
    return w;
}

model::WindowDescription form4(Content& content) {
    model::WindowDescription w = form(Window::Form4, "О программе", {5100, 5145, 6870, 3060});
    model::ControlDescription title = label(5, "Label1", ownText("Вердалис"), twips(1440, 240, 4215, 615), 0);
    std::get<model::LabelSettings>(title.settings).font = titleFont();
    w.controls = {
        button(1, "Command1", "Закрыть", twips(5160, 2520, 1575, 495), 4),
        label(2, "Label4", content.text("Form4/Label4.txt"), twips(120, 1920, 2175, 975), 3),
        label(3, "Label3", ownText("2009 год"), twips(120, 1440, 3015, 375), 2),
        label(4, "Label2", content.text("Form4/Label2.txt"), twips(120, 1080, 3135, 255), 1),
        title,
    };
    return w;
}

model::WindowDescription form5(Content& content) {
    model::WindowDescription w = form(Window::Form5, "Загрязнение морской акватории", {3300, 1410, 10440, 10815});
    w.settings.picture = content.picture("Form5/Picture.jpg");
    w.controls = {
        button(1, "Command1", " Выход из статьи", twips(8520, 9960, 1695, 615), 2),
        label(2, "Label1", content.text("Form5/Label1.txt"), twips(120, 0, 9855, 9255), 0),
        image(3, "Image1", content.picture("Form5/Image1.jpg"), twips(120, 8880, 8250, 5520)),
        emptyLabel(4, "Label2", twips(0, 0, 135, 7095), 1),
    };
    return w;
}

model::WindowDescription form6(Content& content) {
    model::WindowDescription w = form(Window::Form6, "Российские заповедники", {4200, 2475, 9000, 8010});
    w.controls = {
        button(1, "Command1", "Выйти из статьи", twips(6120, 7200, 2655, 615), 1),
        label(2, "Label1", content.text("Form6/Label1.txt"), twips(120, 120, 8535, 6135), 0),
        image(3, "Image1", content.picture("Form6/Image1.bmp"), twips(120, 5880, 5655, 6300)),
    };
    return w;
}

model::WindowDescription form7(Content& content) {
    model::WindowDescription w = form(Window::Form7, "Красная книга", {3840, 3360, 9765, 5490});
    w.controls = {
        button(1, "Command1", "Выход из статьи", twips(7680, 4920, 1815, 495), 1),
        label(2, "Label1", content.text("Form7/Label1.txt"), twips(120, 120, 9495, 4575), 0),
    };
    return w;
}

model::WindowDescription form15(Content& content) {
    model::WindowDescription w = form(Window::Form15, "Form15", {5460, 5145, 6180, 2565});
    w.controls = {
        button(2, "Command1", "Закрыть", twips(3840, 1920, 2055, 495), 1),
        label(1, "Label1", content.text("Form15/Label1.txt"), twips(360, 120, 5775, 1575), 0),
    };
    return w;
}

model::WindowDescription form16(Content& content) {
    model::WindowDescription w = form(Window::Form16, "О себе", {60, 345, 3885, 2160});
    w.settings.startUpPosition = 3;  // where the window system puts it
    w.controls = {
        button(5, "Command1", "Выйти", twips(2160, 1800, 1575, 375), 4),
        label(4, "Label4", content.text("Form16/Label4.txt"), twips(120, 1320, 3255, 375), 3),
        label(3, "Label3", content.text("Form16/Label3.txt"), twips(120, 840, 3495, 375), 2),
        label(2, "Label2", content.text("Form16/Label2.txt"), twips(120, 480, 3015, 375), 1),
        label(1, "Label1", content.text("Form16/Label1.txt"), twips(120, 120, 2895, 255), 0),
    };
    return w;
}

}  // namespace

std::vector<model::WindowDescription> readingWindows(Content& content) {
    return {form2(content), form3(content), form4(content), form5(content),
            form6(content), form7(content), form15(content), form16(content)};
}

}  // namespace verdalis::authoring
