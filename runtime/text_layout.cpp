#include "runtime/text_layout.h"

namespace verdalis::runtime {

namespace {

bool isLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

// Lines of one paragraph, which holds no line end.
void layoutParagraph(std::u16string_view text, std::size_t begin, std::size_t end, int width,
                     const MeasureWidth& measure, std::vector<TextLine>& lines) {
    std::size_t lineStart = begin;
    while (true) {
        // Grow the line word by word; a word here carries the spaces before it.
        std::size_t lineEnd = lineStart;
        std::size_t cursor = lineStart;
        while (cursor < end) {
            std::size_t wordEnd = cursor;
            while (wordEnd < end && text[wordEnd] == u' ') ++wordEnd;
            while (wordEnd < end && text[wordEnd] != u' ') ++wordEnd;
            const bool fits = measure(text.substr(lineStart, wordEnd - lineStart)) <= width;
            if (!fits && lineEnd > lineStart) break;
            lineEnd = wordEnd;
            cursor = wordEnd;
            if (!fits) break;
        }
        if (cursor >= end) {
            // Spaces at the end of a paragraph stay with its last line.
            lines.push_back({lineStart, end - lineStart});
            return;
        }
        lines.push_back({lineStart, lineEnd - lineStart});
        // The spaces at a break end the line; the next line begins with the word.
        lineStart = lineEnd;
        while (lineStart < end && text[lineStart] == u' ') ++lineStart;
        if (lineStart >= end) return;
    }
}

}  // namespace

std::vector<TextLine> layoutText(std::u16string_view text, int width, const MeasureWidth& measure) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = begin;
        while (end < text.size() && !isLineEnd(text[end])) ++end;
        layoutParagraph(text, begin, end, width, measure, lines);
        if (end >= text.size()) break;
        // CR LF counts as one line end; a lone CR or LF ends a line too.
        begin = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
        if (begin >= text.size()) break;
    }
    return lines;
}

}  // namespace verdalis::runtime
