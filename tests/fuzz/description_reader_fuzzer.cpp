// Any bytes, read as a window block: the reader must refuse or take them
// without a single read outside, and a block it takes must write back as it was.

#include "app/model/block_layout.h"
#include "app/model/window_description.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The name the window record stores, so that mutated seeds get past the name
// check and into the records; the check itself is tested apart.
std::string storedName(verdalis::model::ByteView block) {
    // After the header: the body length, the record size and the control number.
    constexpr std::size_t kNameLength = verdalis::model::layout::kBodyLengthOffset + 4 + 4 + 1;
    if (block.size() < kNameLength + 2) return "Form1";
    const std::size_t length = block[kNameLength] | static_cast<std::size_t>(block[kNameLength + 1]) << 8;
    if (block.size() - (kNameLength + 2) < length) return "Form1";
    return std::string(block.begin() + kNameLength + 2,
                       block.begin() + static_cast<std::ptrdiff_t>(kNameLength + 2 + length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const verdalis::model::ByteView block(data, size);
    const auto result = verdalis::model::readWindowDescription(block, storedName(block));
    if (const auto* window = std::get_if<verdalis::model::WindowDescription>(&result)) {
        const std::vector<std::uint8_t> written = verdalis::model::writeWindowDescription(*window);
        if (written.size() != size || !std::equal(written.begin(), written.end(), data)) std::abort();
    } else {
        (void)std::get<verdalis::model::ReadError>(result).message();
    }
    return 0;
}
