#pragma once

// A bounds-checked, little-endian reader over one block. The first refusal
// sticks: after it every read gives zero or an empty view and moves nothing,
// so a caller checks once where a value steers what comes next.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace verdalis::model::detail {

struct Refusal {
    std::size_t offset = 0;
    std::string rule;
};

class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> block) noexcept
        : block_(block), limit_(block.size()) {}

    std::size_t offset() const noexcept { return offset_; }
    std::size_t blockSize() const noexcept { return block_.size(); }
    bool failed() const noexcept { return refusal_.has_value(); }
    const std::optional<Refusal>& refusal() const noexcept { return refusal_; }

    // Keeps only the first refusal.
    void refuse(std::size_t offset, std::string rule);

    // `what` names the value in a refusal: "the body length".
    std::uint8_t byte(std::string_view what);
    std::uint16_t word(std::string_view what);
    std::uint32_t dword(std::string_view what);
    std::span<const std::uint8_t> bytes(std::size_t count, std::string_view what);

    // Reading stops at `end` (kept within the current range) until
    // the returned limit is restored; `owner` names the range in refusals.
    struct Limit {
        std::size_t end;
        std::string owner;
    };
    Limit narrowTo(std::size_t end, std::string owner);
    void restore(Limit previous);

private:
    // The next `count` bytes, or a refusal naming `what`.
    const std::uint8_t* take(std::size_t count, std::string_view what);

    std::span<const std::uint8_t> block_;
    std::size_t offset_ = 0;
    std::size_t limit_;
    std::string owner_ = "the block";
    std::optional<Refusal> refusal_;
};

}  // namespace verdalis::model::detail
