// The hand table against the C library's own code page 1251 converter.

#include "app/model/cp1251.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

namespace verdalis::model {
namespace {

class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(handle_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Nothing where the converter refuses the input.
    std::optional<std::string> convert(std::string input) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char out[16];
        char* in = input.data();
        std::size_t inLeft = input.size();
        char* outAt = out;
        std::size_t outLeft = sizeof out;
        if (iconv(handle_, &in, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
        return std::string(out, static_cast<std::size_t>(outAt - out));
    }

private:
    iconv_t handle_;
};

std::string utf32le(char32_t c) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((c >> shift) & 0xFF);
    return out;
}

TEST(Cp1251, EveryByteDecodesAsIconvDoes) {
    Iconv toUtf8("UTF-8", "CP1251");
    ASSERT_TRUE(toUtf8.ok());
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::optional<std::string> expected = toUtf8.convert(one);
        // The one byte without a character (0x98) stands for U+FFFD.
        EXPECT_EQ(cp1251ToUtf8(one), expected.value_or("\xEF\xBF\xBD")) << "byte " << byte;
    }
}

TEST(Cp1251, EveryCharacterEncodesAsIconvDoes) {
    Iconv toCp1251("CP1251", "UTF-32LE");
    Iconv toUtf8("UTF-8", "UTF-32LE");
    ASSERT_TRUE(toCp1251.ok() && toUtf8.ok());
    int encodable = 0;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::optional<std::string> expected = toCp1251.convert(utf32le(c));
        // glibc drops the tag characters U+E0000 to U+E007F instead of refusing them.
        if (expected && expected->empty()) expected.reset();
        const auto got = utf8ToCp1251(*toUtf8.convert(utf32le(c)));
        if (expected) {
            ++encodable;
            ASSERT_TRUE(std::holds_alternative<std::string>(got)) << std::hex << "U+" << std::uint32_t{c};
            ASSERT_EQ(std::get<std::string>(got), *expected) << std::hex << "U+" << std::uint32_t{c};
        } else {
            ASSERT_TRUE(std::holds_alternative<EncodingError>(got)) << std::hex << "U+" << std::uint32_t{c};
            ASSERT_EQ(std::get<EncodingError>(got).character, c);
        }
    }
    EXPECT_EQ(encodable, 254);
}

TEST(Cp1251, RussianRoundTrip) {
    const std::string utf8 = "Предидущая «Итого» № 1\r\n";
    const auto cp = utf8ToCp1251(utf8);
    ASSERT_TRUE(std::holds_alternative<std::string>(cp));
    EXPECT_EQ(std::get<std::string>(cp).size(), 24u);
    EXPECT_EQ(static_cast<std::uint8_t>(std::get<std::string>(cp)[9]), 0xFF);
    EXPECT_EQ(cp1251ToUtf8(std::get<std::string>(cp)), utf8);
}

TEST(Cp1251, RefusalNamesCharacterAndOffset) {
    const auto result = utf8ToCp1251("Привет é");
    ASSERT_TRUE(std::holds_alternative<EncodingError>(result));
    const EncodingError& error = std::get<EncodingError>(result);
    EXPECT_EQ(error.offset, 13u);
    EXPECT_EQ(error.character, U'é');
    EXPECT_EQ(error.message(), "character U+00E9 'é' at byte 13 has no code page 1251 form");

    const auto astral = utf8ToCp1251("a😀");
    ASSERT_TRUE(std::holds_alternative<EncodingError>(astral));
    EXPECT_EQ(std::get<EncodingError>(astral).message(), "character U+1F600 '😀' at byte 1 has no code page 1251 form");
}

TEST(Cp1251, MalformedUtf8IsRefusedWhereItStarts) {
    const struct {
        const char* input;
        std::size_t offset;
    } cases[] = {
        {"ab\x80", 2},            // continuation byte without a lead
        {"a\xD0", 1},             // cut two-byte sequence
        {"a\xD0z", 1},            // lead followed by no continuation
        {"\xC0\xAF", 0},          // overlong '/'
        {"\xE0\x80\xAF", 0},      // overlong three-byte form
        {"x\xED\xA0\x80", 1},     // a surrogate
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xFF", 0},              // no lead byte has this form
    };
    for (const auto& c : cases) {
        const auto result = utf8ToCp1251(c.input);
        ASSERT_TRUE(std::holds_alternative<EncodingError>(result)) << c.input;
        const EncodingError& error = std::get<EncodingError>(result);
        EXPECT_EQ(error.character, 0xFFFFFFFF) << c.input;
        EXPECT_EQ(error.offset, c.offset) << c.input;
        EXPECT_EQ(error.message(), "malformed UTF-8 at byte " + std::to_string(c.offset));
    }
}

}  // namespace
}  // namespace verdalis::model
