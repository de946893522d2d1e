// The decoders against Qt's own image readers, on every stored picture, and
// what they refuse.

#include "runtime/bmp_decoding.h"
#include "runtime/jpeg_decoding.h"
#include "runtime/picture_decoding.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdalis::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes contentFile(const std::string& name) {
    QFile file(QString::fromStdString(std::string(VERDALIS_CONTENT_DIR) + "/" + name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

QImage decodedByQt(const Bytes& bytes, const char* format) {
    QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), format);
    return image.convertToFormat(QImage::Format_RGB32);
}

// QImage::operator== ignores the fourth byte of an RGB32 pixel, which Qt
// takes to be 0xff all the same.
bool everyFourthByteIsFF(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0xff) return false;
    }
    return true;
}

struct Stored {
    const char* file;
    model::PictureFormat format;
    QSize size;
};

TEST(PictureDecoding, EveryStoredPictureDecodesAsQtsOwnReaderDecodesIt) {
    const Stored pictures[] = {
        {"Form1/Picture.jpg", model::PictureFormat::Jpeg, {600, 400}},
        {"Form2/Image1.jpg", model::PictureFormat::Jpeg, {640, 425}},
        {"Form3/Picture.bmp", model::PictureFormat::Bitmap, {760, 570}},
        {"Form5/Picture.jpg", model::PictureFormat::Jpeg, {600, 397}},
        {"Form5/Image1.jpg", model::PictureFormat::Jpeg, {550, 368}},
        {"Form6/Image1.bmp", model::PictureFormat::Bitmap, {377, 420}},
        {"Form8/Picture.jpg", model::PictureFormat::Jpeg, {450, 675}},  // progressive
        {"Form9/Picture.jpg", model::PictureFormat::Jpeg, {640, 369}},  // progressive
        {"Form10/Picture.jpg", model::PictureFormat::Jpeg, {280, 197}},
        {"Form11/Picture.jpg", model::PictureFormat::Jpeg, {600, 408}},
        {"Form13/Picture.jpg", model::PictureFormat::Jpeg, {640, 480}},
        {"Form14/Picture.jpg", model::PictureFormat::Jpeg, {393, 340}},
    };
    for (const Stored& stored : pictures) {
        SCOPED_TRACE(stored.file);
        const Bytes bytes = contentFile(stored.file);
        ASSERT_FALSE(bytes.empty());
        const QImage image = runtime::decodePicture({stored.format, bytes});
        ASSERT_EQ(image.size(), stored.size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.dotsPerMeterX(), 3780);
        EXPECT_EQ(image, decodedByQt(bytes, stored.format == model::PictureFormat::Jpeg ? "JPEG" : "BMP"));
        EXPECT_TRUE(everyFourthByteIsFF(image));
    }
}

TEST(PictureDecoding, BitmapsOtherThanUncompressed24BitAreRefused) {
    const Bytes good = contentFile("Form6/Image1.bmp");
    ASSERT_EQ(runtime::decodeBmp(good).size(), QSize(377, 420));
    struct Broken {
        const char* what;
        std::size_t at;
        std::size_t width;  // of the field, in bytes
        std::uint32_t value;
    };
    const Broken cases[] = {
        {"not BM", 0, 2, 0x4D43},           {"another header size", 14, 4, 108},
        {"32 bits per pixel", 28, 2, 32},   {"run-length compressed", 30, 4, 1},
        {"no width", 18, 4, 0},             {"no height", 22, 4, 0},
        {"pixels beyond the file", 10, 4, 60}, {"taller than its data", 22, 4, 421},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bad = good;
        for (std::size_t i = 0; i < c.width; ++i) bad[c.at + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
        EXPECT_TRUE(runtime::decodeBmp(bad).isNull());
    }
    EXPECT_TRUE(runtime::decodeBmp(Bytes(good.begin(), good.begin() + 53)).isNull());
}

TEST(PictureDecoding, ATopDownBitmapIsReadTopDown) {
    Bytes bytes = contentFile("Form6/Image1.bmp");
    const QImage bottomUp = runtime::decodeBmp(bytes);
    const auto up = static_cast<std::uint32_t>(-420);
    for (std::size_t i = 0; i < 4; ++i) bytes[22 + i] = static_cast<std::uint8_t>(up >> (8 * i));
    EXPECT_EQ(runtime::decodeBmp(bytes), bottomUp.mirrored(false, true));
}

TEST(PictureDecoding, AJpegWithoutAFrameIsRefusedAndADamagedScanStillShows) {
    const Bytes good = contentFile("Form10/Picture.jpg");
    EXPECT_TRUE(runtime::decodeJpeg({}).isNull());
    EXPECT_TRUE(runtime::decodeJpeg(Bytes{0xFF, 0xD8, 0x00, 0x11, 0x22, 0x33, 0xFF, 0xD9}).isNull());
    EXPECT_TRUE(runtime::decodeJpeg(Bytes(good.begin(), good.begin() + 100)).isNull());
    // Cut inside its scan, as an image viewer would show it: the top as
    // stored, the rest filled in.
    const QImage cut = runtime::decodeJpeg(Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)));
    ASSERT_EQ(cut.size(), QSize(280, 197));
    EXPECT_TRUE(everyFourthByteIsFF(cut));
    EXPECT_EQ(cut.copy(0, 0, 280, 16), runtime::decodeJpeg(good).copy(0, 0, 280, 16));
}

}  // namespace
}  // namespace verdalis::testing
