#include "runtime/jpeg_decoding.h"

#include "runtime/image_memory.h"

#include <QSysInfo>

// jpeglib.h wants size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

namespace verdalis::runtime {

namespace {

// libjpeg reports a fatal error by calling back; the call must not return.
struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1); }

// Warnings about damaged data are not fatal, as with any image viewer, and
// are not printed.
void quiet(j_common_ptr) {}

// The same bound as Qt's own image reader.
constexpr std::uint64_t kMostBytes = 256ull * 1024 * 1024;

// Only trivially destructible objects live in the functions that set a jump
// point, so the jump back skips no destructor.
bool start(jpeg_decompress_struct& info, ErrorExit& error, std::span<const std::uint8_t> file) {
    if (setjmp(error.jump)) return false;
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Written straight into the image's 0xffRRGGBB words: the alpha forms
    // write 0xff in the fourth byte, which the X forms leave undefined.
    info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_calc_output_dimensions(&info);
    if (std::uint64_t{info.output_width} * info.output_height * 4 > kMostBytes) return false;
    jpeg_start_decompress(&info);
    return true;
}

bool readRows(jpeg_decompress_struct& info, ErrorExit& error, uchar* bits, qsizetype bytesPerLine) {
    if (setjmp(error.jump)) return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = bits + static_cast<qsizetype>(info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool create(jpeg_decompress_struct& info, ErrorExit& error) {
    if (setjmp(error.jump)) return false;
    jpeg_create_decompress(&info);
    return true;
}

}  // namespace

QImage decodeJpeg(std::span<const std::uint8_t> file) {
    jpeg_decompress_struct info{};
    ErrorExit error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leave;
    error.manager.output_message = quiet;
    if (!create(info, error)) return {};

    QImage image;
    if (start(info, error, file)) {
        image = committedImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
        if (image.isNull() || !readRows(info, error, image.bits(), image.bytesPerLine())) image = QImage();
    }
    jpeg_destroy_decompress(&info);
    return image;
}

}  // namespace verdalis::runtime
