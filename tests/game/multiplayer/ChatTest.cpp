/*
 * Drives the chat box through its own calls and through key and text events, and reads back the
 * two texts a line can reach: the lasting log and the brief popup. The log gathers lines while the
 * popup holds one, so tests that compare a whole text clear it first or start from a fresh school.
 * The last test needs no school, as it strips tags from plain strings.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Chat.h"
#include "game/multiplayer/ClientHandle.h"
#include "support/QuietSchool.h"

namespace zt {
namespace {

/// The chat box of a school played alone, where a line is only shown here.
class ChatTest : public QuietSchool {
protected:
    void SetUp() override { Enter(); }

    static Chat& chat() { return The<Chat>(); }
    static std::string Log() { return chat().chat->text; }
};

TEST_F(ChatTest, ALineAloneIsShownMaskedWordByWordUnderTheAnonymousName) {
    // Blanks at the ends go and inner runs shrink to one. A masked word keeps its length, 9 stars
    // for BASTARDLY, while a word that merely contains a listed one, such as classy, stays.
    const std::pair<std::string, std::string> lines[] = {
        {"  what   BASTARDLY  luck ", "[Player] what ********* luck\n"},
        {"b.a.s.t.a.r.d, said the ass", "[Player] b.a.s.t.a.r.d, said the ***\n"},
        {"a classy assessment", "[Player] a classy assessment\n"},
    };
    for (const auto& [typed, shown] : lines) {
        chat().chat->text.clear();
        chat().SendMsg(typed);
        EXPECT_EQ(Log(), shown) << typed;
    }
}

TEST_F(ChatTest, ABlankLineChangesNothingNotEvenTheField) {
    // SendMsg gets its text as an argument, so the field is filled apart to show that it is not
    // emptied.
    chat().InputField->SetValueWithoutNotify("   ");
    const std::string before = Log();
    chat().SendMsg("   ");
    EXPECT_EQ(Log(), before);
    EXPECT_EQ(chat().InputField->Value(), "   ");
}

TEST_F(ChatTest, TheBoxIsAPauseWithoutItsMenuAndTheKeyIsLeftToTheSchoolAlone) {
    // The chat's key begins the word that the school listens for.
    Tap(Key::T);
    EXPECT_FALSE(chat().isOpened);

    chat().ToggleChat(true);
    Step();
    ASSERT_TRUE(chat().Box->IsActive());
    EXPECT_TRUE(gc->gamePaused);
    EXPECT_FALSE(gc->pauseText->IsActive());
    ASSERT_TRUE(Ui::IsTyping());
    // The line goes the way of a real one: typed into the focused field, then sent by Return,
    // which also empties the field.
    Act(Input::TextEvent{"hi"});
    Tap(Key::Return);
    EXPECT_EQ(Log(), "[Player] hi\n");
    EXPECT_EQ(chat().InputField->Value(), "");

    // Resumed from elsewhere, the box closes with the pause.
    gc->UnpauseGame();
    Step();
    EXPECT_FALSE(chat().isOpened);
    EXPECT_FALSE(chat().Box->IsActive());
}

TEST_F(ChatTest, ALineFlashesOnlyWhileTheBoxIsShutAndPopupsAreOn) {
    const struct {
        bool open;
        std::string popups;
        bool flashes;
    } cases[] = {{false, "true", true}, {false, "false", false}, {true, "true", false}};
    for (const auto& [open, popups, flashes] : cases) {
        chat().ToggleChat(open);
        Settings::SetString("ChatPopups", popups);
        // Cleared after the toggle, so that only the message below can fill it.
        chat().popupMessage->text.clear();
        chat().AddMessage("[Ben] hello");
        EXPECT_EQ(chat().popupMessage->text == "[Ben] hello", flashes) << open << popups;
    }
}

TEST_F(ChatTest, LineBreaksBeforeALinePushTheEarlierOnesOutWhileItsFlashShowsItAlone) {
    chat().AddMessage("[Ben] hello");
    const std::string notice = "Access to chat by pressing the chat button.";
    chat().AddMessage(std::string(26, '\n') + notice);
    EXPECT_EQ(Log(), "[Ben] hello\n" + std::string(26, '\n') + notice + "\n");
    EXPECT_EQ(chat().popupMessage->text, notice);
}

TEST(ChatLineTest, ALineFromAnotherPlayerLosesEveryTag) {
    // A tag runs from a < to the next >, whatever lies between: "< 2 and 3 >" goes and leaves two
    // blanks, and "<<b>" goes as one, leaving the last >. A < that is never closed stays.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"<b>bold</b> move", "bold move"},
        {"<size=200>BIG", "BIG"},
        {"1 < 2 and 3 > 2", "1  2"},
        {"<<b>>", ">"},
        {"a < b", "a < b"},
    };
    for (const auto& [text, bare] : texts) EXPECT_EQ(ClientHandle::RemoveTags(text), bare) << text;
}

}  // namespace
}  // namespace zt
