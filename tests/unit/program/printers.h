#pragma once

// Readable failure messages for the stored values the tests compare.

#include "app/model/guid.h"
#include "app/model/window_description.h"

#include <ostream>

namespace verdalis::model {

inline void PrintTo(const Guid& id, std::ostream* out) { *out << id.toString(); }

inline void PrintTo(const ControlRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

inline void PrintTo(const ClientRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

inline void PrintTo(const FontValue& f, std::ostream* out) {
    *out << "{version " << int{f.version} << ", charset " << f.charset << ", style " << int{f.styleFlags}
         << ", weight " << f.weight << ", size " << f.sizeTimes10000 << ", \"" << f.name << "\"}";
}

}  // namespace verdalis::model
