#include "byte_cursor.h"

#include "hex_text.h"

#include <algorithm>
#include <utility>

namespace verdalis::model::detail {

void ByteCursor::refuse(std::size_t offset, std::string rule) {
    if (!refusal_) refusal_ = Refusal{offset, std::move(rule)};
}

std::string ByteCursor::name(std::string_view what) const {
    std::string out(what);
    if (!subject_.empty()) out += " of " + subject_;
    return out;
}

const std::uint8_t* ByteCursor::take(std::size_t count, std::string_view what) {
    if (refusal_) return nullptr;
    const std::size_t remaining = range_.limit - offset_;
    if (count > remaining) {
        const std::string within = range_.recordStart ? "the record at " + hexOffset(*range_.recordStart) +
                                                            " of record size " + std::to_string(range_.recordSize)
                                                      : "the block";
        refuse(offset_, name(what) + " at " + hexOffset(offset_) + " needs " + std::to_string(count) +
                            (count == 1 ? " byte" : " bytes") + ", but only " + std::to_string(remaining) +
                            " remain in " + within);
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

ByteCursor::Range ByteCursor::enterRecord(std::size_t start, std::uint32_t size) {
    const Range outside = range_;
    const std::size_t room = range_.limit - std::min(start, range_.limit);
    range_ = Range{std::clamp(start + std::min<std::size_t>(size, room), offset_, range_.limit), start, size};
    return outside;
}

void ByteCursor::leaveRecord(Range outside) noexcept { range_ = outside; }

}  // namespace verdalis::model::detail
