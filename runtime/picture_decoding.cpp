#include "runtime/picture_decoding.h"

#include "runtime/bmp_decoding.h"
#include "runtime/jpeg_decoding.h"

namespace verdalis::runtime {

QImage decodePicture(const model::StoredPicture& picture) {
    QImage image = picture.format == model::PictureFormat::Jpeg ? decodeJpeg(picture.image) : decodeBmp(picture.image);
    if (image.isNull()) return {};
    // One image pixel to one screen pixel, whatever the file records.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

}  // namespace verdalis::runtime
