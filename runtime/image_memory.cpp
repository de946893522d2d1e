#include "runtime/image_memory.h"

#if defined(__linux__)
#include <sys/mman.h>

#include <cstddef>
#endif

namespace verdalis::runtime {

#if defined(__linux__)

namespace {

struct Mapping {
    void* at;
    std::size_t bytes;
};

void unmap(void* mapping) {
    const auto* m = static_cast<Mapping*>(mapping);
    munmap(m->at, m->bytes);
    delete m;
}

}  // namespace

QImage committedImage(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t bytesPerLine = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(height);
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (at == MAP_FAILED) return {};
    return QImage(static_cast<uchar*>(at), width, height, static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32,
                  unmap, new Mapping{at, bytes});
}

#else

QImage committedImage(int width, int height) { return QImage(width, height, QImage::Format_RGB32); }

#endif

}  // namespace verdalis::runtime
