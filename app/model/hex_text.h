#pragma once

// How offsets and bytes appear in messages: "0x49CE", "0x07", "ff cc 31 00".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace verdalis::model::detail {

// At least four digits, as offsets into a block are usually quoted.
std::string hexOffset(std::size_t offset);

std::string hexByte(std::uint8_t byte);

// Upper-case digits, at least `minDigits` of them, without "0x".
void appendHex(std::string& out, std::uintmax_t value, int minDigits);

// Lower-case pairs separated by spaces, as byte runs are written in tables.
std::string hexBytes(std::span<const std::uint8_t> bytes);

}  // namespace verdalis::model::detail
