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
    chat().InputField->SetValueWithoutNotify("   ");
    const std::string before = Log();
    chat().SendMsg("   ");
    EXPECT_EQ(Log(), before);
    EXPECT_EQ(chat().InputField->Value(), "   ");
}

TEST_F(ChatTest, TheChatKeyOpensTheBoxAsAPauseAndTypesIntoItOnceOpen) {
    Tap(Key::T);
    Step();
    ASSERT_TRUE(chat().isOpened);
    EXPECT_TRUE(chat().Box->IsActive());
    EXPECT_TRUE(gc->gamePaused);
    EXPECT_FALSE(gc->pauseText->IsActive());
    // The key that opened it is not typed, but the next one is, and keeps it open.
    EXPECT_EQ(chat().InputField->Value(), "");
    ASSERT_TRUE(Ui::IsTyping());
    Act(Input::TextEvent{"t"});
    Tap(Key::T);
    EXPECT_TRUE(chat().isOpened);
    EXPECT_EQ(chat().InputField->Value(), "t");

    Tap(Key::Return);
    EXPECT_EQ(Log(), "[Player] t\n");
    chat().ToggleChat(false);
    EXPECT_FALSE(gc->gamePaused);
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
        chat().popupMessage->text.clear();
        chat().AddMessage("[Ben] hello");
        EXPECT_EQ(chat().popupMessage->text == "[Ben] hello", flashes) << open << popups;
    }
}

TEST(ChatLineTest, ALineFromAnotherPlayerLosesEveryTag) {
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
