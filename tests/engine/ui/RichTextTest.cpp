#include <gmock/gmock.h>

#include "engine/ui/RichText.h"

namespace zt::RichText {
namespace {

TEST(RichText, TagsStyleWhatFollowsAndTheRestIsShown) {
    struct Case {
        std::string_view text;
        std::string_view shown;
        Style ofLast;
    };
    for (const auto& [text, shown, ofLast] : std::initializer_list<Case>{
             {"<b>a<U>b", "ab", {.bold = true, .underline = true}},
             {"<b><s>a</b>b", "ab", {.strike = true}},
             {"<color=red>a<#00f>b</color>c", "abc", {.color = kRed}},
             {"<color=\"red\">a<color=>b", "ab", {}},
             {"</color></size></b>a", "a", {}},
             {"<size=40>a", "a", {.sizeFactor = 0, .sizeOffset = 40}},
             {"<size=40><size=50%>a", "a", {.sizeFactor = 0.5f}},
             {"<size=-4>a<br>", "a\n", {.sizeOffset = -4}},
             {"1 < 2 <b", "1 < 2 <b", {}},
             {"<color=nope><size=x><>6÷3", "<color=nope><size=x><>6÷3", {}},
             {"<noparse><b>a", "<b>a", {}},
         }) {
        EXPECT_EQ(Strip(text), shown);
        EXPECT_EQ(Parse(text).back().style, ofLast) << text;
    }
}

TEST(RichText, OutsideTextCannotBreakOutOfItsWrapping) {
    for (const std::string text : {"<size=900>big", "</noparse><b>x", "<</noparse>/noparse><b>", "<"}) {
        const std::string wrapped = "<u>" + Literal(text) + "</u>!";
        EXPECT_EQ(Strip(wrapped), text + "!");
        EXPECT_EQ(Parse(wrapped).back().style, Style{});
    }
}

}  // namespace
}  // namespace zt::RichText
