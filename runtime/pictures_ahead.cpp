#include "runtime/pictures_ahead.h"

#include "runtime/picture_decoding.h"

#include <algorithm>
#include <system_error>
#include <variant>

namespace verdalis::runtime {

namespace {

// A block that does not read has no pictures to go ahead with: building the
// window reports it.
std::vector<model::StoredPicture> picturesOf(const model::WindowEntry& window) {
    std::vector<model::StoredPicture> pictures;
    const auto read = model::readWindowDescription(window.description, window.name);
    const auto* description = std::get_if<model::WindowDescription>(&read);
    if (description == nullptr) return pictures;
    if (description->settings.picture) pictures.push_back(*description->settings.picture);
    for (const model::ControlDescription& control : description->controls)
        if (const auto* image = std::get_if<model::ImageSettings>(&control.settings); image && image->picture)
            pictures.push_back(*image->picture);
    return pictures;
}

}  // namespace

PicturesAhead::PicturesAhead(const model::WindowEntry& window) {
    try {
        decoding_ = std::async(std::launch::async, [pictures = picturesOf(window)] {
            std::vector<Decoded> decoded;
            for (const model::StoredPicture& picture : pictures)
                decoded.push_back({picture.image.data(), decodePicture(picture)});
            return decoded;
        });
    } catch (const std::system_error&) {
        // No thread to spare: the window decodes its pictures as it is built.
    }
}

std::optional<QImage> PicturesAhead::take(const model::StoredPicture& picture) {
    if (decoding_.valid()) decoded_ = decoding_.get();
    const auto found = std::find_if(decoded_.begin(), decoded_.end(),
                                    [&](const Decoded& d) { return d.bytes == picture.image.data(); });
    if (found == decoded_.end()) return std::nullopt;
    QImage image = std::move(found->image);
    decoded_.erase(found);
    return image;
}

}  // namespace verdalis::runtime
