/*
 * Starts two routines when the player first enters the trigger. One spawns balloons around him
 * without end; the other puts a material on random renderers and rewrites the HUD at a fixed pace.
 * The second one sets the length of the whole: after its last change it records the ending, stops
 * the routines and aborts the game.
 */
#include "game/modes/FT_SpoopManager.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"
#include "game/core/GameSystem.h"
#include "game/modes/FT_SpoopBalloon.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<FT_SpoopManager> registration{"FT_SpoopManager"};

constexpr float kShortest = 0.00001f;
constexpr float kSpacing = 3;
constexpr Color kMagenta{1, 0, 1, 1};

constexpr std::string_view kCorruptedCode = "IZMFMCAZL_UFWT_WWSQ_TXXI_USYI_IBHB";
constexpr std::string_view kCorruptedMessage =
    "The game data has been corrupted by an unknown source. Please rEiNsT4lLl_tHe_gAmE9xQ2vWkZ0pLmRtY7bNcJ\n"
    "NEXTNEXTNEXTNEXTNEXTNEXTNEXT FeSt0rRiA_EdD1t1Onn!";

/// Reads the other way round from now on.
void Toggle(Text& text, float spacing = kSpacing) {
    // Flipped rather than set, so a text that is toggled at each change keeps switching direction.
    text.rightToLeft = !text.rightToLeft;
    text.characterSpacing = spacing;
}

/// As at the start: left to right, and tight.
void Straighten(Text& text, std::string words) {
    text.text = std::move(words);
    text.rightToLeft = false;
    text.characterSpacing = 0;
}

}  // namespace

void FT_SpoopManager::Describe(Fields& fields) {
    using Self = FT_SpoopManager;
    fields.Required("balloon", &Self::balloon).Required("player", &Self::player);
    fields.Optional("initialTime", &Self::initialTime).Optional("inc", &Self::inc);
    fields.Required("DSCI_0000", &Self::DSCI_0000).Required("gc", &Self::gc);
    fields.State("activated", &Self::activated);
    fields.Action("SpawnBalloon", &Self::SpawnBalloon);
}

void FT_SpoopManager::OnTriggerEnter(Collider& other) {
    if (activated || !IsPlayer(other)) return;
    activated = true;
    StartRoutine(Spawner());
    StartRoutine(Changer());
}

Routine FT_SpoopManager::Spawner() {
    SpawnBalloon();
    // The continue still passes the co_await in the loop's header, so each round takes one frame.
    // With an initialTime of 1 and an inc of 0.25 the waits are 1, 0.75, 0.5 and 0.25 seconds;
    // from then on a balloon comes every frame.
    for (float wait = initialTime;; co_await NextFrame()) {
        wait -= Time::Delta();
        if (wait > 0) continue;
        SpawnBalloon();
        initialTime -= inc;
        wait = initialTime;
    }
}

void FT_SpoopManager::SpawnBalloon() {
    Vec3 direction{Random::Float(-1, 1), 0, Random::Float(-1, 1)};
    // A draw too short to normalize gives no direction, and that balloon appears right at the
    // player. The others start level with him, at the full spawn distance.
    direction = glm::length(direction) < kShortest ? Vec3(0) : glm::normalize(direction);
    Object& copy = Instantiate(*balloon, object);
    copy.SetPosition(player->Position() + direction * kSpawnDistance);
    // Set before the copy is activated, because the balloon reads its player in each physics step.
    copy.Get<FT_SpoopBalloon>()->player = player;
    copy.SetActive(true);
}

Routine FT_SpoopManager::Changer() {
    // Gathered once, so renderers that appear later keep their own material.
    renderers = FindAll<MeshRenderer>();
    // The broken HUD needs its exit counter, which the run may not have shown yet.
    gc->exitsR->SetActive(true);
    for (int earlier = 0; earlier < kChanges; ++earlier) {
        co_await Seconds(kChangeSeconds);
        // The balloons and what else was destroyed meanwhile are passed over, so that the end always comes.
        std::erase_if(renderers, [](const Ref<MeshRenderer>& renderer) { return !renderer; });
        // The picked renderer stays in the list and can be picked again, so 70 changes may cover
        // fewer than 70 renderers.
        if (!renderers.empty()) Random::Pick(renderers)->SetMaterial(DSCI_0000);
        Corrupt(earlier);
    }
    AchievementManager::Earn(Achievements::FestoriaEnding);
    // This is what ends Spawner, whose loop has no exit.
    StopAllRoutines();
    GameSystem::AbortApplication(std::string(kCorruptedMessage), std::string(kCorruptedCode));
}

void FT_SpoopManager::Corrupt(int earlier) {
    Text& notebooks = *gc->notebookCount;
    Text& exits = *gc->exitCount;
    Text& item = *gc->itemText;
    // Without a second HUD the counters carry their own nouns, so the first stage reads "6/4
    // Exits" rather than "6/4".
    const bool suffixed = !gc->HasSecondHud();
    const std::string books = suffixed ? " Notebooks" : "";
    const std::string doors = suffixed ? " Exits" : "";

    // The branches are stages, tested in rising order. Each sets only what it changes and the rest
    // carries over: the notebooks turn black at 19 and are still black at 38, because the stage
    // from 29 gives them no colour.
    if (earlier <= 8) {
        exits.text = "6/4" + doors;
    } else if (earlier <= 18) {
        notebooks.text = "9/9" + books;
        notebooks.color = kMagenta;
        exits.text = "9/9" + doors;
    } else if (earlier <= 28) {
        notebooks.text = "29/15" + books;
        notebooks.color = kBlack;
        exits.text = "99/99" + doors;
        exits.color = kYellow;
    } else if (earlier <= 38) {
        notebooks.text = "999/999" + books;
        exits.text = "FAIL";
        exits.color = kRed;
        Toggle(exits);
    } else if (earlier <= 48) {
        notebooks.text = "9999/9999" + books;
        notebooks.color = kRed;
        exits.text = "E RORRR";
        exits.color = kMagenta;
        Toggle(exits);
        item.text = "CORRUPTED";
        // Passing the text's own spacing flips the direction alone.
        Toggle(item, item.characterSpacing);
    } else if (earlier <= 67) {
        notebooks.text = format("COR{}UPTED", Random::Float(1, 9999));
        Toggle(notebooks);
        exits.text = "T9273L";
        Toggle(exits);
        item.text = "COUR42362PTED";
        Toggle(item);
    } else {
        // The stage before makes 19 toggles, an odd number, which would leave the texts reversed
        // and spaced, so both are set outright here. Changes 68 and 69 show the same words, and
        // the abort follows straight after the second, so they stand for about two seconds.
        Straighten(notebooks, "6 YEARS");
        Straighten(exits, "OF DEVELOPING");
        Straighten(item, "THANK YOU!");
    }
}

}  // namespace zt
