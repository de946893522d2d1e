#pragma once

#include <QImage>

namespace verdalis::runtime {

// A 32-bit RGB image whose memory is all there from the start, its pixels
// not yet set. Left to come in page by page as the decoder writes, the
// megabyte of a large picture costs more than decoding it. Null if there is
// no memory for it.
QImage committedImage(int width, int height);

}  // namespace verdalis::runtime
