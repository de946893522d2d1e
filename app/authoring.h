#pragma once

// Build-time helpers for writing down a window's stored settings. Only the
// packer links these; the program itself reads its windows from their blocks.

#include "app/model/window_description.h"
#include "app/windows.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

namespace verdalis::authoring {

// The content files: texts authored as UTF-8 with LF, pictures as whole files.
class Content {
public:
    explicit Content(std::filesystem::path root);

    // The stored form: code page 1251, every LF as CR LF.
    model::Text text(std::string_view relativePath) const;
    // Stays valid as long as this Content.
    model::StoredPicture picture(std::string_view relativePath);

private:
    std::filesystem::path root_;
    std::deque<std::vector<std::uint8_t>> pictures_;
};

// A text of the program's own, written in UTF-8 in the source.
model::Text ownText(std::string_view utf8);

model::ControlRect twips(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height);

// A window with what every window stores: its identity, caption, the two
// constant settings, its name as link topic and its client rectangle.
// Anything else is set on the result; the picture lies between them in tag order.
model::WindowDescription form(app::Window window, std::string_view caption, model::ClientRect client);

model::ControlDescription button(std::uint8_t number, std::string_view name, std::string_view caption,
                                 model::ControlRect rect, std::uint16_t tabIndex);
model::ControlDescription label(std::uint8_t number, std::string_view name, model::Text caption,
                                model::ControlRect rect, std::uint16_t tabIndex);
// A label whose caption is not stored at all.
model::ControlDescription emptyLabel(std::uint8_t number, std::string_view name, model::ControlRect rect,
                                     std::uint16_t tabIndex);
model::ControlDescription image(std::uint8_t number, std::string_view name, model::StoredPicture picture,
                                model::ControlRect rect);

}  // namespace verdalis::authoring
