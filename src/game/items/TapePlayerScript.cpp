/*
 * Plays a tape at full reach, grants 30 seconds of anti-hearing and shows the closed picture for
 * as long. `Play` does this locally and may then tell the other player, while a tape started
 * elsewhere enters at `Play_MP` and so is not announced again.
 */
#include "game/items/TapePlayerScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/NullScript.h"
#include "game/characters/TovinScript.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/ObjectIds.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"

namespace zt {
namespace {

const Registration<TapePlayerScript> registration{"TapePlayerScript"};

constexpr float kTapeSeconds = 30;
/// Farther than any two points of the school lie apart.
constexpr float kEverywhere = 10000;

}  // namespace

void TapePlayerScript::Describe(Fields& fields) {
    fields.Required("sprite", &TapePlayerScript::sprite).Required("closedSprite", &TapePlayerScript::closedSprite);
    fields.Action("Play", &TapePlayerScript::Play);
}

void TapePlayerScript::Start() {
    audioDevice = Get<AudioSource>();
    // Kept before the first tape replaces it, so that it can be put back.
    openSprite = sprite->GetImage();
    // He may still be inactive at this point, so `IsTovinAbout` asks again at each use.
    tovin = Find<TovinScript>(Inactive::Include);
}

void TapePlayerScript::Update() {
    if (!TimeRuns()) {
        if (audioDevice->IsPlaying()) audioDevice->Pause();
    } else if (tovin && tovin->antiHearingTime > 0) {
        audioDevice->Resume();
    }
}

void TapePlayerScript::Play() {
    Play_MP();
    if (!IsTovinAbout() || !PlaysStudent()) return;
    ClientSend::SendActionToOtherPlayer(format("antihearing:{}", GetIdFromPosition<TapePlayerScript>(Position())));
}

void TapePlayerScript::Play_MP() {
    sprite->SetImage(closedSprite);
    audioDevice->SetRange(kEverywhere, 2 * kEverywhere);
    audioDevice->PlayClip(audioDevice->clip);
    if (NullManager::Instance) {
        NullManager::Instance->Null->ActivateAntiHearing(kTapeSeconds);
    } else if (IsTovinAbout()) {
        tovin->ActivateAntiHearing(kTapeSeconds);
    }
    // A second tape drops the first one's pending swap: started at 0 and again at 20 seconds, the
    // open picture returns at 50, not at 30.
    CancelInvokes();
    Invoke(kTapeSeconds, [this] { sprite->SetImage(openSprite); });
}

bool TapePlayerScript::IsTovinAbout() const {
    return tovin && tovin->IsActiveAndEnabled();
}

}  // namespace zt
