/*
 * Leads the player through the pages before the main menu, one press at a time. Start fills in a
 * default setting and greets a stored account. Update keeps the hint current and uses the number
 * of presses so far to choose between the built-in page, the configured pages and the load of
 * "MainMenu". Once loading has begun, loadingScene makes Update ignore further presses.
 */
#include "game/frontend/WarningScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/online/AccountManager.h"

namespace zt {
namespace {

const Registration<WarningScript> registration{"WarningScript"};

constexpr int kLongestName = 32;

// The comparison is exact, so HasNameTag passes the tag in lower case. A tag that is not in the
// table yields no colour.
std::string_view ColorOfTag(std::string_view tag) {
    constexpr std::pair<std::string_view, std::string_view> kColors[] = {
        {"creator", "#2fad42"},  {"helper", "#2f98ad"}, {"yt", "red"},
        {"supporter", "yellow"}, {"dev", "blue"},       {"verified", "blue"}};
    for (const auto& [known, color] : kColors) {
        if (known == tag) return color;
    }
    return "";
}

const char* ContinueHint() {
    // Touch is asked first, so its hint wins even if a controller is in use as well.
    if (InputManager::usingTouch()) return "TAP TO CONTINUE";
    return InputManager::isUsingController() ? "PRESS ANY GAMEPAD BUTTON TO CONTINUE"
                                             : "PRESS ANY KEY OR CLICK TO CONTINUE";
}

}  // namespace

void WarningScript::Describe(Fields& fields) {
    fields.Required("mainText", &WarningScript::mainText).Required("continueText", &WarningScript::continueText);
    fields.Optional("nextTexts", &WarningScript::nextTexts);
}

void WarningScript::Start() {
    // Written only if missing, so a speed that is already stored survives. It stands before the
    // return below because it is needed without an account too.
    if (!Settings::HasKey("TimeSpeed")) Settings::SetFloat("TimeSpeed", 1);
    if (!Settings::HasKey("Account")) return;
    const auto logOut = [](EventMessage& box) {
        box.Disappear();
        AccountManager::LogoutSession();
    };
    InputManager::DisplayEvent(
        format("<color=#60FF00>Welcome, {}!</color>\n<color=red>Zentrope Community Member</color>",
               HasNameTag(Settings::GetString("Account", ""))),
        kGreen, 5, logOut, "Logout");
}

std::string WarningScript::HasNameTag(const std::string& userName) {
    // The cut comes before Literal, so the limit of 32 applies to the raw name and not to anything
    // that Literal may add.
    const std::string name = RichText::Literal(Left(userName, kLongestName));
    const std::string tag = Left(AccountManager::UserTag, kLongestName);
    if (tag.empty()) return name;
    // With the tag "yt" and the name "Sam" the result is "Sam (<color=red>YT</color>)".
    return format("{} (<color={}>{}</color>)", name, ColorOfTag(ToLower(tag)), RichText::Literal(ToUpper(tag)));
}

void WarningScript::Update() {
    // Set each frame, so the hint follows a player who changes from keys to a pad or to touch.
    continueText->text = ContinueHint();
    if (loadingScene || !PlatTools::GetPlatformPlayer().GetAnyButtonDown()) return;
    // With three entries in nextTexts, the first press shows the built-in page, the second and
    // third show entries 1 and 2, and the fourth starts the load. With one entry or none, the
    // second press already loads.
    if (pressed == 0) {
        mainText->text = format(
            "Anyway, this game includes many modes, features, and cool things that's built into the schoolhouse. Heard "
            "of "
            "multiplayer? Well, this is more fun! You can PLAY AS Tovin and even beat Tovin with more players! Is that "
            "crazy? "
            "I know right. You also get to play ACTUAL Hide & Seek with Tovin! The game version you're playing on is "
            "v{}.",
            VersionInput::currentVersion.ToString());
    } else if (pressed < nextTexts.size()) {
        mainText->text = nextTexts[pressed];
    } else {
        StartRoutine(LoadMainMenuScene());
    }
    ++pressed;
}

Routine WarningScript::LoadMainMenuScene() {
    // From here on Update returns early, so another press cannot start a second load.
    loadingScene = true;
    continueText->object.SetActive(false);
    for (const SceneLoad load = Scenes::LoadAsync("MainMenu"); !load.IsDone(); co_await NextFrame()) {
        // Rounding up shows 1% as soon as anything has loaded; it also means that 99.2% already
        // reads as 100 while the loop still waits.
        mainText->text = format("Loading Main Menu ({}%)\nThank you for playing Quorvel Zentrope.",
                                CeilToInt(load.Fraction() * 100));
    }
}

}  // namespace zt
