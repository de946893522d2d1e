#pragma once

// Counted nouns in messages: "1 byte", "2 bytes".

#include <cstddef>
#include <string>

namespace verdalis::model::detail {

inline std::string plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace verdalis::model::detail
