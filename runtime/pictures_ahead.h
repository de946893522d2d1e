#pragma once

#include "app/model/program_table.h"
#include "app/model/window_description.h"

#include <QImage>

#include <cstdint>
#include <future>
#include <optional>
#include <vector>

namespace verdalis::runtime {

// The pictures of one window, decoded on a thread of their own while the
// caller goes on: at start, while the desktop connection is set up.
class PicturesAhead {
public:
    explicit PicturesAhead(const model::WindowEntry& window);

    // The picture decoded from these stored bytes, once it is ready; each is
    // handed out once. Nothing if it was not decoded here.
    std::optional<QImage> take(const model::StoredPicture& picture);

private:
    struct Decoded {
        const std::uint8_t* bytes;
        QImage image;
    };
    std::future<std::vector<Decoded>> decoding_;
    std::vector<Decoded> decoded_;
};

}  // namespace verdalis::runtime
