/*
 * Checks how marked-up text becomes shown characters with styles, how much markup a partly typed
 * text carries, and how outside text is wrapped so that its tags stay plain text. Strip gives the
 * shown text and Parse one styled character for each shown one, so tags that take effect leave no
 * entry.
 */
#include <gmock/gmock.h>

#include "engine/ui/RichText.h"

namespace zt::RichText {
namespace {

TEST(RichText, TagsStyleWhatFollowsAndTheRestIsShown) {
    struct Case {
        std::string_view text;
        std::string_view shown;
        // Read from the back of the parsed text, so each case has to show at least one character.
        Style ofLast;
    };
    // A size is kept as a factor and an offset: at a base of 20, 40 gives 40, 50% gives 10 and -4
    // gives 16. Tags with a value that can't be read are shown as written.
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

TEST(RichText, TagsNestWithinTagsOfTheirKindAndOthers) {
    const Style kPlain;
    const Style kInRed{.color = kRed};
    const Style kInYellow{.color = Color::FromHtml("yellow")};
    const Style kBold{.bold = true};
    for (const auto& [text, styles] : std::initializer_list<std::pair<std::string_view, std::vector<Style>>>{
             // A guest's name, with its mark, inside a notice's colour.
             {"<color=red><color=yellow>~</color>A</color>.", {kInYellow, kInRed, kPlain}},
             {"<b>a<b>b</b>c</b>d", {kBold, kBold, kBold, kPlain}},
             {"<b><color=red>a</b>b</color>", {{.color = kRed, .bold = true}, kInRed}},
             {"<u><i>a</i></u>b", {{.italic = true, .underline = true}, kPlain}},
             {"<size=50%><size=+4>a</size>b</size>c",
              {{.sizeFactor = 1, .sizeOffset = 4}, {.sizeFactor = 0.5f}, kPlain}},
         }) {
        // An inner size replaces the outer one rather than adding to it, and closing it brings the
        // outer back.
        std::vector<Style> parsed;
        for (const Character& character : Parse(text)) parsed.push_back(character.style);
        EXPECT_EQ(parsed, styles) << text;
    }
}

TEST(RichText, TypingShowsWholeTagsAndCountsOnlyWhatShows) {
    // A closing tag waits for the next shown character, as at 5 and 6, but at the end of the text
    // it comes along at once.
    for (const auto& [count, typed] : std::initializer_list<std::pair<size_t, std::string_view>>{
             {0, ""},
             {1, "<u>T"},
             {5, "<u>TIP: "},
             {6, "<u>TIP: </u>O"},
             {7, "<u>TIP: </u>Oh"},
             {8, "<u>TIP: </u>Oh<b>!</b>"},
             {99, "<u>TIP: </u>Oh<b>!</b>"},
         }) {
        EXPECT_EQ(Typed("<u>TIP: </u>Oh<b>!</b>", count), typed) << count;
    }
    EXPECT_EQ(Typed("<noparse><b></noparse>x", 2), "<noparse><b");
    EXPECT_EQ(Typed("a<br>b", 2), "a<br>");
}

TEST(RichText, OutsideTextCannotBreakOutOfItsWrapping) {
    // In the third text, cutting out the inner closing tag would join the rest into a new one. The
    // plain style of the final mark shows that the wrapping closed properly.
    for (const std::string text : {"<size=900>big", "</noparse><b>x", "<</noparse>/noparse><b>", "<"}) {
        const std::string wrapped = "<u>" + Literal(text) + "</u>!";
        EXPECT_EQ(Strip(wrapped), text + "!");
        EXPECT_EQ(Parse(wrapped).back().style, Style{});
    }
}

}  // namespace
}  // namespace zt::RichText
