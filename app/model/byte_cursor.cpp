#include "byte_cursor.h"

#include "hex_text.h"

#include <algorithm>
#include <utility>

namespace verdalis::model::detail {

void ByteCursor::refuse(std::size_t offset, std::string rule) {
    if (!refusal_) refusal_ = Refusal{offset, std::move(rule)};
}

const std::uint8_t* ByteCursor::take(std::size_t count, std::string_view what) {
    if (refusal_) return nullptr;
    const std::size_t remaining = limit_ - offset_;
    if (count > remaining) {
        refuse(offset_, std::string(what) + " at " + hexOffset(offset_) + " needs " + std::to_string(count) +
                            (count == 1 ? " byte" : " bytes") + ", but only " + std::to_string(remaining) +
                            " remain in " + owner_);
        return nullptr;
    }
    const std::uint8_t* at = block_.data() + offset_;
    offset_ += count;
    return at;
}

std::uint8_t ByteCursor::byte(std::string_view what) {
    const std::uint8_t* at = take(1, what);
    return at ? at[0] : 0;
}

std::uint16_t ByteCursor::word(std::string_view what) {
    const std::uint8_t* at = take(2, what);
    return at ? static_cast<std::uint16_t>(at[0] | at[1] << 8) : 0;
}

std::uint32_t ByteCursor::dword(std::string_view what) {
    const std::uint8_t* at = take(4, what);
    if (!at) return 0;
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::span<const std::uint8_t> ByteCursor::bytes(std::size_t count, std::string_view what) {
    const std::uint8_t* at = take(count, what);
    return at ? std::span<const std::uint8_t>(at, count) : std::span<const std::uint8_t>();
}

ByteCursor::Limit ByteCursor::narrowTo(std::size_t end, std::string owner) {
    Limit previous{limit_, std::exchange(owner_, std::move(owner))};
    limit_ = std::clamp(end, offset_, limit_);
    return previous;
}

void ByteCursor::restore(Limit previous) {
    limit_ = previous.end;
    owner_ = std::move(previous.owner);
}

}  // namespace verdalis::model::detail
