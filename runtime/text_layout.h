#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace verdalis::runtime {

struct TextLine {
    std::size_t start = 0;
    std::size_t length = 0;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// The advance width, in pixels, of a run of text in the font it is drawn in.
using MeasureWidth = std::function<int(std::u16string_view)>;

// Breaks text into lines no wider than `width`: each line holds as many whole
// words as fit and breaks at the spaces before the first word that does not;
// CR LF always ends a line. Spaces inside a line are kept as they stand, so
// leading spaces indent. A word wider than a whole line stands alone on its
// line (and is cut where it is drawn).
std::vector<TextLine> layoutText(std::u16string_view text, int width, const MeasureWidth& measure);

}  // namespace verdalis::runtime
