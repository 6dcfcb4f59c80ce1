/*
 * Shows the name of the current room as a code, plain or in asterisks, copies it, and switches the
 * cover objects. Update rewrites the text from IsHidden in each frame, so the toggle only has to
 * flip that flag, store it and swap the eye's picture. The C key and the SetCoverup action share
 * the overload without arguments, which inverts Coverups.
 */
#include "game/multiplayer/SimpleCodeDetails.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {
namespace {

const Registration<SimpleCodeDetails> registration{"SimpleCodeDetails"};

}  // namespace

void SimpleCodeDetails::Describe(Fields& fields) {
    using Self = SimpleCodeDetails;
    fields.Required("CopyAnimator", &Self::CopyAnimator).Required("CodeText", &Self::CodeText);
    fields.Required("T_1", &Self::T_1).Required("T_2", &Self::T_2).Required("EyeImage", &Self::EyeImage);
    fields.Optional("CoverUps", &Self::CoverUps).State("IsHidden", &Self::IsHidden);
    fields.State("Coverups", &Self::Coverups).State("Censored", &Self::Censored);
    fields.Action("ToggleHideButton", &Self::ToggleHideButton).Action("CopyCode", &Self::CopyCode);
    fields.Action("SetCoverup", static_cast<void (Self::*)()>(&Self::SetCoverup));
}

std::string SimpleCodeDetails::RoomName() const {
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    // The manager's client comes first, then one found in the scene; with neither, the name is
    // empty.
    const Ref<Client> client = manager && manager->client ? manager->client : Find<Client>();
    return client ? client->service.Room().name : "";
}

void SimpleCodeDetails::Start() {
    // Needs the room to be joined by now: Update shows this mask as it stands and does not build
    // it again.
    Censored = CensorText(RoomName());
    IsHidden = Settings::GetBool("MP_HideText", false);
    EyeImage->image = IsHidden ? T_2 : T_1;
}

void SimpleCodeDetails::Update() {
    CodeText->text = IsHidden ? Censored : RoomName();
    // Read from the keyboard itself, but not while a name or a number is being typed.
    if (Input::WentDown(Key::C) && !TextField::Focused()) SetCoverup();
}

void SimpleCodeDetails::OnDisable() {
    // Takes the covers away with the panel and leaves Coverups false, so the next toggle puts them
    // up.
    SetCoverup(false);
}

void SimpleCodeDetails::ToggleHideButton() {
    IsHidden = !IsHidden;
    Settings::SetBool("MP_HideText", IsHidden);
    EyeImage->image = IsHidden ? T_2 : T_1;
}

void SimpleCodeDetails::CopyCode() {
    // Copies the real name even while the mask is shown.
    Input::SetClipboard(RoomName());
    CopyAnimator->SetTrigger("Copy");
}

void SimpleCodeDetails::SetCoverup() {
    SetCoverup(!Coverups);
}

void SimpleCodeDetails::SetCoverup(bool Enabled) {
    for (const Ref<Object>& cover : CoverUps) {
        if (cover) cover->SetActive(Enabled);
    }
    Coverups = Enabled;
}

std::string SimpleCodeDetails::CensorText(const std::string& text) {
    // A code such as "AB12" becomes "****", so the mask still tells its length.
    return std::string(static_cast<size_t>(CharacterCount(text)), '*');
}

}  // namespace zt
