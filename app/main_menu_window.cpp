#include "app/window_definitions.h"

namespace verdalis::authoring {

model::WindowDescription mainMenuWindow(Content& content) {
    model::WindowDescription w = form(app::Window::Form1, "Вердалис", {60, 345, 7590, 4590});
    w.settings.picture = content.picture("Form1/Picture.jpg");
    w.settings.maxButton = false;
    w.settings.minButton = false;
    w.settings.setting3E = 0;
    w.settings.showInTaskbar = 0;
    w.settings.startUpPosition = 1;  // centred
    w.controls = {
        button(10, "Command10", "О себе", twips(5520, 840, 1935, 495), 9),
        button(9, "Command9", "Итого", twips(3240, 240, 1935, 495), 8),
        button(8, "Command8", "Галерея", twips(120, 3360, 2535, 615), 7),
        button(1, "Command7", "Красная книга", twips(120, 2640, 2535, 615), 6),
        button(2, "Command6", "Российские заповедники", twips(120, 2040, 2535, 495), 5),
        button(3, "Command5", "Загрязнение морской акватории", twips(120, 1440, 2535, 495), 4),
        button(4, "Command3", "О программе", twips(5520, 240, 1935, 495), 3),
        button(5, "Command2", "Природа России", twips(120, 840, 2535, 495), 2),
        button(6, "Command1", "Загрязнение атмосферы и кислотные дожди", twips(120, 240, 2535, 495), 1),
        button(7, "Command4", "Выход", twips(5880, 3960, 1575, 495), 0),
    };
    return w;
}

}  // namespace verdalis::authoring
