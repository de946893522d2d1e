#pragma once

#include "app/model/window_description.h"

#include <QImage>

namespace verdalis::runtime {

// One image pixel to one screen pixel: whatever density or orientation the
// file records plays no part. A null image means the file does not decode.
QImage decodePicture(const model::StoredPicture& picture);

}  // namespace verdalis::runtime
