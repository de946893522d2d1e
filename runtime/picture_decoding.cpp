#include "runtime/picture_decoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace verdalis::runtime {

QImage decodePicture(const model::StoredPicture& picture) {
    // The bytes stay where they lie in the block.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(picture.image.data()),
                                                     static_cast<qsizetype>(picture.image.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.format == model::PictureFormat::Jpeg ? "jpeg" : "bmp");
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) return {};
    image.setDevicePixelRatio(1.0);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace verdalis::runtime
