/*
 * Lets the player collect a notebook, decides whether problems open, and brings the notebook back
 * where the mode or room allows it. Update runs the respawn countdown first and then looks for a
 * press, which leads into Collect. Collect sinks the notebook, reports it to the controller and,
 * in multiplayer, to the other players, and then opens a learning screen or skips it. A notebook
 * is never destroyed: it waits under the floor, with up telling whether it is raised and isUp
 * whether it still owes a return.
 */
#include "game/session/school/NotebookScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/characters/NullScript.h"
#include "game/characters/TovinScript.h"
#include "game/core/Settings.h"
#include "game/events/FogScript.h"
#include "game/learning/LearningScreen.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<NotebookScript> registration{"NotebookScript"};

constexpr float kUnderTheFloor = -20;
constexpr float kEndlessRespawnSeconds = 120;
/// Alone, a notebook comes back only behind the player's back.
constexpr float kRespawnDistance = 60;
/// What a notebook does to NULL when it opens no screen.
constexpr float kNullTauntAnger = 0.2f;

/// The room setting "QuizUsage".
enum QuizUsage { kOwnChoice, kAlways, kOnlyMath, kNever };

int RoomQuizUsage() {
    return IsMultiplayer() ? MultiplayerManager::instance->CurrentSettings.QuizUsage : kOwnChoice;
}

/// 0 when the room lets no notebook come back.
float RoomRespawnSeconds() {
    return IsMultiplayer() ? MultiplayerManager::instance->CurrentSettings.AllowNotebookRespawning : 0;
}

/// The computer's head teacher leaves the players time for their problems, if they have any.
void ReleaseTovin(TovinScript& tovin) {
    constexpr Vec3 kPatientStart{5, 1.64f, 125};
    constexpr Vec3 kEagerStart{5, 1.64f, 120};
    if (NotebookScript::NeedsToUseQuiz()) {
        tovin.SetPosition(kPatientStart);
        tovin.ResetTime();
    } else {
        tovin.SetPosition(kEagerStart);
        tovin.timeToMove = 0;
    }
}

}  // namespace

void NotebookScript::Describe(Fields& fields) {
    using Self = NotebookScript;
    fields.Required("gc", &Self::gc).Required("audioDevice", &Self::audioDevice);
    fields.Optional("openingDistance", &Self::openingDistance).Optional("notebookType", &Self::notebookType);
    fields.Optional("learningGame", &Self::learningGame).Optional("hints", &Self::hints);
    fields.Optional("questions", &Self::questions).Optional("answers", &Self::answers);
    fields.Optional("opinion", &Self::opinion).Optional("impossibleQuestion", &Self::impossibleQuestion);
    fields.State("up", &Self::up).State("isUp", &Self::isUp).State("respawnTime", &Self::respawnTime);
    fields.Action("SetDown", &Self::SetDown).Action("SetUp", &Self::SetUp);
}

void NotebookScript::Awake() {
    // The height is noted before anything can sink the notebook, since SetUp and the distance test
    // rely on it.
    y = Position().y;
    if (notebookType.empty()) notebookType = "Math";
}

void NotebookScript::Update() {
    if (gc->mode == kEndlessMode || RoomRespawnSeconds() > 0) UpdateRespawn();
    if (!gc->player->IsFlat && aim.Pressed(openingDistance)) Collect();
}

bool NotebookScript::NeedsToUseQuiz() {
    // A room's choice overrides the player's own: kAlways and kOnlyMath give true, kNever gives
    // false. Only kOwnChoice, which also stands for single player, goes on to the variant and the
    // saved setting.
    if (RoomQuizUsage() > kOwnChoice) return RoomQuizUsage() < kNever;
    if (!IsMultiplayer() && (IsVariant("Speedy") || IsVariant("Stealthy"))) return false;
    return !Settings::GetBool("NoQuiz", false);
}

void NotebookScript::SetDown(bool HasCollected) {
    Sink();
    // Hiding without collecting leaves isUp as it was, so a notebook that had isUp set stays down
    // until SetUp is called. A collected one rises by itself once its time is over, if respawning
    // is on.
    if (!HasCollected) return;
    isUp = false;
    if (IsMultiplayer()) respawnTime = RoomRespawnSeconds();
}

void NotebookScript::SetUp() {
    object.SetPosition(WithY(Position(), y));
    up = true;
}

void NotebookScript::Sink() {
    object.SetPosition(WithY(Position(), kUnderTheFloor));
    up = false;
}

void NotebookScript::UpdateRespawn() {
    if (respawnTime > 0) {
        // Measured from the height it will return to, because the depth of the hidden notebook
        // would add to the distance. In single player the countdown stands still while the player
        // is within 60 units, so the 120 seconds count only time spent away.
        const bool isUnwatched = Distance(WithY(Position(), y), gc->player->Position()) > kRespawnDistance;
        if (IsMultiplayer() || isUnwatched) respawnTime -= Time::Delta();
    } else if (!up && !isUp) {
        isUp = true;
        SetUp();
        audioDevice->Play();
    }
}

void NotebookScript::Collect() {
    Sink();
    isUp = false;
    respawnTime = IsMultiplayer() ? RoomRespawnSeconds() : kEndlessRespawnSeconds;
    gc->CollectNotebook();
    // In such a room other notebooks borrow the learning game of the first in the order, and keep
    // the type "Math" afterwards. NeedsToUseQuiz is true under this setting, so the borrowed game
    // opens below.
    if (RoomQuizUsage() == kOnlyMath && notebookType != "NoQuiz" && notebookType != "Note") {
        learningGame = gc->Get<FogScript>()->OrderOfNotebooks.at(0)->learningGame;
        notebookType = "Math";
    }
    if (IsMultiplayer()) TellOtherPlayers();

    if (notebookType == "NoQuiz") return gc->DeactivateLearningGame(nullptr);
    // A "Note" opens its screen even when quizzes are turned off.
    notebookType == "Note" || NeedsToUseQuiz() ? OpenProblems() : SkipProblems();
}

void NotebookScript::TellOtherPlayers() {
    if (PlaysTovin()) return;
    ClientSend::SendActionToOtherPlayer(format("notebook:{}:{}:{}", Name(), gc->notebooks, NeedsToUseQuiz()));
    // Only the main player's game does this, so that the players do not each release him. The
    // count must be exactly 2, and nobody may be playing him.
    if (gc->notebooks == 2 && IsMainPlayer() && !IsTovinHuman()) ReleaseTovin(*gc->tovinScrpt);
}

void NotebookScript::OpenProblems() {
    Instantiate(*learningGame).Get<LearningScreen>()->TakeFrom(*this);
}

/// Without problems to get wrong, every notebook from the second on angers the head teacher.
void NotebookScript::SkipProblems() {
    const bool isExcused = !IsMultiplayer() && Settings::GetString("FourtyTwoMode", "false") == "true";
    // A "NULL" notebook without a running NullManager angers nobody, since the second branch
    // leaves that type out.
    if (notebookType == "NULL" && NullManager::Instance) {
        NullManager::Instance->Null->GetAngry(kNullTauntAnger);
    } else if (notebookType != "NULL" && gc->notebooks >= 2 && !isExcused) {
        // The lower bound is 0.5 in endless mode and 1 elsewhere, so a skipped notebook costs less
        // there on average.
        gc->GetAngry(Random::Float(gc->mode == kEndlessMode ? 0.5f : 1, 1.9f));
    }
    gc->DeactivateLearningGame(nullptr);
}

}  // namespace zt
