#pragma once

// A bounds-checked, little-endian reader over one block. The first refusal
// sticks: after it every read gives zero or an empty view and moves nothing,
// so a caller checks once where a value steers what comes next. Refusal
// texts are built only when a read fails.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace verdalis::model::detail {

struct Refusal {
    std::size_t offset = 0;
    std::string rule;
};

class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> block) noexcept
        : block_(block), range_{block.size(), std::nullopt, 0} {}

    std::size_t offset() const noexcept { return offset_; }
    std::size_t blockSize() const noexcept { return block_.size(); }
    bool failed() const noexcept { return refusal_.has_value(); }
    const std::optional<Refusal>& refusal() const noexcept { return refusal_; }

    // Keeps only the first refusal.
    void refuse(std::size_t offset, std::string rule);

    // Whose values are being read ("Command2"); empty for the block's header.
    void setSubject(std::string subject) { subject_ = std::move(subject); }
    const std::string& subject() const noexcept { return subject_; }
    // "the Caption of Command2".
    std::string name(std::string_view what) const;

    // `what` names the value in a refusal: "the body length".
    std::uint8_t byte(std::string_view what);
    std::uint16_t word(std::string_view what);
    std::uint32_t dword(std::string_view what);
    std::span<const std::uint8_t> bytes(std::size_t count, std::string_view what);

    // Reading stops at the end of the record of `size` bytes from `start`
    // (kept within the current range) until the returned range is restored.
    struct Range {
        std::size_t limit;
        std::optional<std::size_t> recordStart;
        std::uint32_t recordSize;
    };
    Range enterRecord(std::size_t start, std::uint32_t size);
    void leaveRecord(Range outside) noexcept;

private:
    // The next `count` bytes, or a refusal naming `what`.
    const std::uint8_t* take(std::size_t count, std::string_view what);

    std::span<const std::uint8_t> block_;
    std::size_t offset_ = 0;
    Range range_;
    std::string subject_;
    std::optional<Refusal> refusal_;
};

}  // namespace verdalis::model::detail
