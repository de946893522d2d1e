#include "app/window_definitions.h"

namespace verdalis::authoring {

namespace {

using app::Window;

constexpr const char* kNext = "Следующая";
constexpr const char* kPrevious = "Предидущая";

}  // namespace

std::vector<model::WindowDescription> galleryWindows(Content& content) {
    std::vector<model::WindowDescription> windows;

    auto add = [&](Window window, const char* caption, model::ClientRect client, std::string_view picturePath,
                   std::vector<model::ControlDescription> buttons) {
        model::WindowDescription w = form(window, caption, client);
        w.settings.picture = content.picture(picturePath);
        w.controls = std::move(buttons);
        windows.push_back(std::move(w));
    };

    add(Window::Form8, "1", {5280, 1950, 6720, 10080}, "Form8/Picture.jpg",
        {button(1, "Command1", kNext, twips(4920, 9480, 1455, 495), 0)});
    add(Window::Form9, "2", {3660, 4080, 9600, 5520}, "Form9/Picture.jpg",
        {button(2, "Command2", kPrevious, twips(120, 4680, 1695, 615), 1),
         button(1, "Command1", kNext, twips(7680, 4680, 1815, 615), 0)});
    add(Window::Form10, "3", {6540, 5490, 4155, 2925}, "Form10/Picture.jpg",
        {button(2, "Command2", kPrevious, twips(120, 2520, 1215, 375), 1),
         button(1, "Command1", kNext, twips(3000, 2520, 1095, 375), 0)});
    add(Window::Form11, "4", {4200, 3360, 8970, 6075}, "Form11/Picture.jpg",
        {button(2, "Command2", kPrevious, twips(240, 5520, 1695, 495), 1),
         button(1, "Command1", kNext, twips(7320, 5520, 1455, 495), 0)});
    // The fifth picture is the background of the sea article, the same file.
    add(Window::Form12, "5", {3660, 2835, 8985, 5925}, "Form5/Picture.jpg",
        {button(2, "Command2", kNext, twips(7080, 5280, 1695, 495), 1),
         button(1, "Command1", kPrevious, twips(240, 5280, 1575, 495), 0)});
    add(Window::Form13, "6", {3480, 2475, 9585, 7185}, "Form13/Picture.jpg",
        {button(2, "Command2", kPrevious, twips(120, 6360, 1935, 495), 1),
         button(1, "Command1", kNext, twips(7560, 6480, 1695, 495), 0)});
    add(Window::Form14, "7", {5280, 3540, 5865, 5055}, "Form14/Picture.jpg",
        {button(1, "Command1", "Конец", twips(4440, 4440, 1335, 495), 1),
         button(2, "Command2", kPrevious, twips(120, 4440, 1455, 495), 0)});
    return windows;
}

}  // namespace verdalis::authoring
