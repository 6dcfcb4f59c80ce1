/*
 * Shows one notice at a time on the HUD and hides it by timer or on request. Both ways of showing
 * share the untimed overload, and ShowNotice lets other code reach the box without holding a
 * reference to it.
 */
#include "game/session/hud/HudScreenTextScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace zt {
namespace {

const Registration<HudScreenTextScript> registration{"HudScreenTextScript"};

}  // namespace

void HudScreenTextScript::Describe(Fields& fields) {
    using Self = HudScreenTextScript;
    fields.Required("hudText", &Self::hudText).Required("hudScreen", &Self::hudScreen);
    fields.Action("ShowHudText", &ShowNotice).Action("HideHudText", &Self::HideHudText);
}

void HudScreenTextScript::ShowHudText(float time, const std::string& text) {
    // This call stops hideTimer, so the new timer has to start after it.
    ShowHudText(text);
    hideTimer = Invoke(time, [this] { HideHudText(); });
}

void HudScreenTextScript::ShowHudText(const std::string& text) {
    // Without this, a 5 second notice replaced after 3 seconds would hide its successor 2 seconds
    // later.
    hideTimer.Stop();
    hudText->align = Contains(text, "Bell Event") ? Align::Top : Align::Center;
    hudText->text = text;
    hudScreen->SetActive(true);
}

void HudScreenTextScript::HideHudText() {
    hideTimer.Stop();
    hudScreen->SetActive(false);
    hudText->text.clear();
}

void ShowNotice(float seconds, const std::string& text) {
    // The head teacher's player has a HUD of his own, and the students' is hidden from him.
    auto notices = Find<HudScreenTextScript>();
    // An inactive HUD is taken only when no active one is found.
    if (!notices) notices = Find<HudScreenTextScript>(Inactive::Include);
    if (notices) notices->ShowHudText(seconds, text);
}

}  // namespace zt
