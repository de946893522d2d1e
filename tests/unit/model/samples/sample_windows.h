#pragma once

// Window descriptions shaped like the program's own, for tests, fuzz seeds
// and benchmarks. Pictures view the caller's bytes, so keep those alive.

#include "app/model/window_description.h"

#include <string>
#include <string_view>
#include <vector>

namespace verdalis::samples {

// Code page 1251 bytes of a UTF-8 literal; throws where the code page has no form.
model::Text cp1251(std::string_view utf8);

// The third gallery window exactly as its layout table gives it, around an
// 18,685-byte JPEG of 280 by 197 pixels.
model::WindowDescription form10(model::ByteView jpeg);

struct SampleBlock {
    std::string window;
    std::vector<std::uint8_t> bytes;
};

// Form1 (ten buttons out of number order, every optional window setting),
// Form2 (a Cancel button, a bitmap Image), Form3 (a 1,299,654-byte bitmap
// background), Form4 (a Font as the block's last value), Form5 (a label
// without Caption, a 4,938-byte text, an image with no pixel size in its
// header), Form10 and Form16 (shaped like the program's smallest window,
// numbers 5 down to 1; its block is 478 bytes, the program's own 435).
std::vector<SampleBlock> sampleBlocks();

}  // namespace verdalis::samples
