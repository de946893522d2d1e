#include "runtime/text_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace verdalis::runtime {
namespace {

// Every character 10 pixels wide: lines are easy to reason about.
int tenEach(std::u16string_view run) { return static_cast<int>(run.size()) * 10; }

std::vector<std::u16string> lines(std::u16string_view text, int width) {
    std::vector<std::u16string> result;
    for (const TextLine& line : layoutText(text, width, tenEach)) result.emplace_back(text.substr(line.start, line.length));
    return result;
}

struct Case {
    const char* what;
    std::u16string text;
    int width;
    std::vector<std::u16string> expected;
};

// Test output and CTest's names show the case, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, BreaksAsTheUserExpects) {
    EXPECT_EQ(lines(GetParam().text, GetParam().width), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        Case{"fits on one line", u"один два", 80, {u"один два"}},
        Case{"breaks at the space before the word that does not fit", u"один два три", 80, {u"один два", u"три"}},
        Case{"exactly the width still fits", u"abcd efgh", 90, {u"abcd efgh"}},
        Case{"CR LF always ends a line", u"раз\r\nдва", 500, {u"раз", u"два"}},
        Case{"a trailing CR LF adds no empty line", u"раз\r\n", 500, {u"раз"}},
        Case{"leading spaces indent the first line", u"    отступ и текст", 120, {u"    отступ и", u"текст"}},
        Case{"a run of spaces keeps its width inside a line", u"a   b", 50, {u"a   b"}},
        Case{"the spaces at a break are not carried to the next line", u"aaa     bbb", 50, {u"aaa", u"bbb"}},
        Case{"a word wider than the line stands alone", u"a bbbbbbbbbb c", 50, {u"a", u"bbbbbbbbbb", u"c"}},
        Case{"trailing spaces stay with the last line", u"конец. ", 500, {u"конец. "}},
        Case{"an empty text is one empty line", u"", 100, {u""}}),
    [](const ::testing::TestParamInfo<Case>& param) {
        std::string name;
        for (const char* c = param.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
}  // namespace verdalis::runtime
