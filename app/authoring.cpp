#include "app/authoring.h"

#include "app/model/cp1251.h"
#include "app/window_identifiers.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace verdalis::authoring {

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

model::Text encode(std::string_view utf8, std::string_view where) {
    auto result = model::utf8ToCp1251(utf8);
    if (const auto* error = std::get_if<model::EncodingError>(&result))
        throw std::runtime_error(std::string(where) + ": " + error->message());
    return std::get<std::string>(std::move(result));
}

}  // namespace

Content::Content(std::filesystem::path root) : root_(std::move(root)) {}

model::Text Content::text(std::string_view relativePath) const {
    const auto bytes = readFile(root_ / relativePath);
    std::string withCrLf;
    withCrLf.reserve(bytes.size() + bytes.size() / 32);
    for (const std::uint8_t byte : bytes) {
        if (byte == '\r') throw std::runtime_error(std::string(relativePath) + ": stray CR; author with LF only");
        if (byte == '\n') withCrLf += '\r';
        withCrLf += static_cast<char>(byte);
    }
    return encode(withCrLf, relativePath);
}

model::StoredPicture Content::picture(std::string_view relativePath) {
    const auto& bytes = pictures_.emplace_back(readFile(root_ / relativePath));
    const bool bitmap = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    return {bitmap ? model::PictureFormat::Bitmap : model::PictureFormat::Jpeg, bytes};
}

model::Text ownText(std::string_view utf8) { return encode(utf8, "program text"); }

model::ControlRect twips(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height) {
    return {left, top, width, height};
}

model::WindowDescription form(app::Window window, std::string_view caption, model::ClientRect client) {
    const auto& ids = app::kWindowIdentifiers.at(app::indexOf(window));
    model::WindowDescription description;
    description.windowId = ids.windowId;
    description.interfaceId = ids.interfaceId;
    description.name = "Form" + std::to_string(app::indexOf(window) + 1);
    description.settings.caption = ownText(caption);
    description.settings.setting19 = model::FourBytes{0x01, 0x00, 0x42, 0x00};
    description.settings.setting23 = model::FourBytes{0xff, 0xff, 0xff, 0xff};
    description.settings.linkTopic = description.name;
    description.settings.client = client;
    return description;
}

model::ControlDescription button(std::uint8_t number, std::string_view name, std::string_view caption,
                                 model::ControlRect rect, std::uint16_t tabIndex) {
    model::CommandButtonSettings settings;
    settings.caption = ownText(caption);
    settings.rect = rect;
    settings.tabIndex = tabIndex;
    return {number, std::string(name), settings};
}

model::ControlDescription label(std::uint8_t number, std::string_view name, model::Text caption,
                                model::ControlRect rect, std::uint16_t tabIndex) {
    model::ControlDescription control = emptyLabel(number, name, rect, tabIndex);
    std::get<model::LabelSettings>(control.settings).caption = std::move(caption);
    return control;
}

model::ControlDescription emptyLabel(std::uint8_t number, std::string_view name, model::ControlRect rect,
                                     std::uint16_t tabIndex) {
    model::LabelSettings settings;
    settings.rect = rect;
    settings.tabIndex = tabIndex;
    return {number, std::string(name), settings};
}

model::ControlDescription image(std::uint8_t number, std::string_view name, model::StoredPicture picture,
                                model::ControlRect rect) {
    model::ImageSettings settings;
    settings.picture = picture;
    settings.rect = rect;
    return {number, std::string(name), settings};
}

}  // namespace verdalis::authoring
