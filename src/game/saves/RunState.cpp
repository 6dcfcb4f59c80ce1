// From a run to its record, and back.

#include "engine/render/Atmosphere.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/characters/NPC.h"
#include "game/characters/NullScript.h"
#include "game/characters/TovinScript.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/core/console.h"
#include "game/events/RandomEvent.h"
#include "game/items/PickupScript.h"
#include "game/modes/NullManager.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/SaveSystemStopper.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

using SchoolSaves::PlayerData;
using SchoolSaves::SaveXML;

// Includes characters that are switched off, so that a save records them and a load can switch
// them on. The "Characters" object must exist, as the result is used untested; in the NULL variant
// this is not called.
Refs<NPC> Characters() {
    return FindObject("Characters", Inactive::Include)->GetAllInChildren<NPC>(Inactive::Include);
}

// The order ties index i of ExitsReached to entrance_i, both when saving and when restoring, so
// the two sides must share it.
Refs<EntranceScript> ExitsOf(const GameControllerScript& gc) {
    return {gc.entrance_0, gc.entrance_1, gc.entrance_2, gc.entrance_3};
}

// A load finds characters and notebooks again by name, but pickups by position, so renaming an
// object breaks its link to existing saves.
SaveXML DescribeObjects() {
    SaveXML document;
    for (const Ref<NPC>& character : IsVariant("NULL") ? Refs<NPC>() : Characters()) {
        document.Characters.push_back({character->Name(), character->Position(), character->object.EulerAngles(),
                                       character->IsActiveAndEnabled()});
    }
    for (const Ref<NotebookScript>& notebook : FindAll<NotebookScript>()) {
        document.Notebooks.push_back({notebook->Name(), notebook->isUp});
    }
    for (const Ref<PickupScript>& pickup : FindAll<PickupScript>(Inactive::Include)) {
        document.Items.push_back({pickup->object.InstanceId(), pickup->Position(), pickup->object.IsActiveSelf()});
    }
    return document;
}

std::vector<float> ToFloat(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The first matching case wins, so the NULL variant stores its pose whatever the mode is. Position
// must stay ahead of rotation, because RestoreNull reads them by index 0 and 1. Endless mode
// stores one respawn time under each notebook's name, and the remaining modes store nothing.
std::vector<Nrbf::Member> ExtraParametersOf(std::string_view mode) {
    if (IsVariant("NULL") && NullManager::Instance) {
        const NullScript& null = *NullManager::Instance->Null;
        return {{"NULLPosition", ToFloat(null.Position())}, {"NULLRotation", ToFloat(null.object.EulerAngles())}};
    }
    if (mode == kHideAndSeekMode) {
        return {{"HAS_HOS", Settings::GetString("HAS_HOS", "")},
                {"HAS_Rounds", Settings::GetInt("HAS_Rounds", 1)},
                {"HAS_BWins", Settings::GetInt("HAS_BWins", 0)},
                {"HAS_PWins", Settings::GetInt("HAS_PWins", 0)},
                {"HAS_KNH", Settings::GetString("HAS_KNH", "")}};
    }
    std::vector<Nrbf::Member> respawnTimes;
    for (const Ref<NotebookScript>& notebook :
         mode == kEndlessMode ? FindAll<NotebookScript>() : Refs<NotebookScript>()) {
        respawnTimes.push_back({notebook->Name(), notebook->respawnTime});
    }
    return respawnTimes;
}

void PlacePlayer(PlayerScript& player, Vec3 position, Vec3 rotation) {
    player.SetPosition(position);
    player.SetRotation(FromEuler(rotation));
}

/// Waits until the variant's own set-up has placed the player.
Routine QueuePositionAndRotation(Ref<PlayerScript> player, Vec3 position, Vec3 rotation) {
    // The parameters are taken by value, so they are still valid when the routine resumes after
    // LoadPlayer has returned.
    co_await EndOfFrame();
    co_await EndOfFrame();
    PlacePlayer(*player, position, rotation);
}

// Saved names with no match in the scene are skipped, and characters that the save does not
// mention stay as they are.
void RestoreCharacters(const SaveXML& document) {
    const Refs<NPC> cast = Characters();
    for (const SaveXML::Character& saved : document.Characters) {
        const auto character = std::ranges::find(cast, saved.GB_Name, [](const Ref<NPC>& npc) { return npc->Name(); });
        if (character == cast.end()) continue;
        // Comes before the placing, which depends on whether the character is active by then.
        // Without a saved value the scene's own state stands.
        if (saved.Active) (*character)->object.SetActive(*saved.Active);
        // One that has never been on has no agent yet.
        (*character)->object.IsActive() ? (*character)->SetPosition(saved.Position)
                                        : (*character)->object.SetPosition(saved.Position);
    }
}

void RestoreFinale(GameControllerScript& gc, const PlayerData& save) {
    gc.ActivateFinaleMode();
    Atmosphere::Current().ambient = kRed;
    gc.exitsR->SetActive(true);
    // With no exit reached, the code below would set the count to -1.
    if (save.Exits == 0) return;
    const Refs<EntranceScript> exits = ExitsOf(gc);
    for (size_t i = 0; i < exits.size(); ++i) {
        // The first entrance is closed by a different call from the other three. at(i) relies on
        // ExitsReached holding at least four flags, which Flags enforces for a file and the
        // default provides for a converted run.
        if (save.ExitsReached.at(i)) i == 0 ? exits[i]->Lower() : exits[i]->CloseElevate();
    }
    // The count is set one short before ExitReached runs: with Exits at 3 it is 2 at that point.
    gc.exitsReached = save.Exits - 1;
    gc.ExitReached();
}

/// NULL's pose travels as the first two extra parameters, whatever their names.
std::optional<Vec3> VectorParameter(const PlayerData& save, size_t index) {
    // Yields nothing when the parameter is absent, is not a list of floats or does not have three
    // of them; RestoreNull then leaves that part of the pose alone.
    if (index >= save.ExtraParameters.size()) return std::nullopt;
    const auto* v = std::get_if<std::vector<float>>(&save.ExtraParameters[index].value);
    if (!v || v->size() != 3) return std::nullopt;
    return Vec3{(*v)[0], (*v)[1], (*v)[2]};
}

void RestoreNull(NullScript& null, const PlayerData& save) {
    null.tovinWait = save.TovinWait;
    null.tovinAnger = save.Angry;
    null.tovinTempAnger = save.TemporaryAngry;
    if (const auto position = VectorParameter(save, 0)) null.SetPosition(*position);
    if (const auto angles = VectorParameter(save, 1)) null.object.SetRotation(FromEuler(*angles));
}

void HideTakenPickups(const SaveXML& document) {
    if (document.Items.empty()) return console::warn("No saved items' position can be handled");
    for (const Ref<PickupScript>& pickup : FindAll<PickupScript>(Inactive::Include)) {
        const auto wasTaken = [&](const SaveXML::Item& saved) {
            // Rounding each coordinate absorbs small differences: 11.8 and 12.3 both become 12 and
            // match, while 12.4 and 12.6 become 12 and 13 and do not. All three coordinates have
            // to agree.
            return !saved.IsUp && glm::roundEven(saved.Position) == glm::roundEven(pickup->Position());
        };
        // Pickups are only ever switched off here; one that was not taken keeps the state the
        // scene gave it.
        if (std::ranges::any_of(document.Items, wasTaken)) pickup->object.SetActive(false);
    }
}

// Matches by name, so a notebook missing from the save keeps its state.
void RestoreNotebooks(const PlayerData& save) {
    for (const Ref<NotebookScript>& notebook : FindAll<NotebookScript>(Inactive::Include)) {
        for (const SaveXML::Notebook& saved : save.document.Notebooks) {
            if (saved.GB_Name != notebook->Name()) continue;
            notebook->up = saved.IsUp;
            if (!saved.IsUp) notebook->SetDown(true);
        }
        // Runs after SetDown, so the saved time is the last one written. The type test passes over
        // the pose lists, and the mode test limits this to endless runs.
        for (const Nrbf::Member& parameter : save.ExtraParameters) {
            const auto* seconds = std::get_if<float>(&parameter.value);
            if (seconds && parameter.name == notebook->Name() && save.Param_ModeSelected == kEndlessMode)
                notebook->respawnTime = *seconds;
        }
    }
}

}  // namespace

PlayerData PlayerData::Of(const GameControllerScript& gc, std::string title) {
    PlayerData save{
        .Name = std::move(title),
        .Version = VersionInput::currentVersion.ToString(),
        .Health = gc.player->health,
        .Stamina = gc.player->stamina,
        .Position = gc.player->Position(),
        .Rotation = gc.player->object.EulerAngles(),
        .Items = gc.item,
        .ItemCurrentlySelected = gc.itemSelected,
        .Notebooks = gc.notebooks,
        .MaxNotebooks = gc.maxNotebooks,
        .FailedNotebooks = gc.failedNotebooks,
        .TovinIsAngry = gc.spoopMode,
        .Angry = gc.tovinScrpt->tovinAnger,
        .TemporaryAngry = gc.tovinScrpt->tovinTempAnger,
        .TovinWait = gc.tovinScrpt->tovinWait,
        .FinaleModeActivated = gc.finaleMode,
        .Exits = gc.exitsReached,
        .Param_ModeSelected = Settings::GetString("CurrentMode", kStoryMode),
        .Param_ModeType = Settings::GetString("ModeType", "Normal"),
        .Param_Scene = gc.scene,
        .document = DescribeObjects(),
    };
    // Without a running event the defaults stay, -1 and 0, and the zero timer tells LoadPlayer not
    // to start one.
    if (const auto events = RandomEvent::instance; events && events->eventEndTimer > 0) {
        save.EventID = events->eventChoose;
        save.EventTimer = events->eventEndTimer;
    }
    // In this variant the anger fields describe NULL instead of Tovin, so they replace the values
    // read above. RestoreNull puts them back into the NullScript.
    if (IsVariant("NULL") && NullManager::Instance) {
        const NullScript& null = *NullManager::Instance->Null;
        save.TovinIsAngry = true;
        save.Angry = null.tovinAnger;
        save.TemporaryAngry = null.tovinTempAnger;
        save.TovinWait = null.tovinWait;
    }
    // Has to follow the initialisation, since the mode chosen there decides which parameters are
    // stored.
    save.ExtraParameters = ExtraParametersOf(save.Param_ModeSelected);
    const Refs<EntranceScript> exits = ExitsOf(gc);
    for (size_t i = 0; i < exits.size(); ++i) save.ExitsReached[i] = gc.finaleMode && exits[i]->exitTaken;
    return save;
}

// Loads additively, which keeps the school scene and the current run in place underneath.
void GameControllerScript::LoadSaves() {
    if (!SaveSystemStopper::Enabled && TimeRuns() && InSchool()) Scenes::Load("SaveSystem", LoadMode::Additive);
}

// Returns before touching the run if no save could be read. The fields are written in steps, with
// RefreshScores last because it reads the items stored just before it.
void GameControllerScript::LoadPlayer(const std::string& fileName) {
    const std::optional<PlayerData> save = SaveSystem::LoadPlayer(fileName);
    if (!save) return;
    if (save->wasPlainText) {
        console::warn(
            "[Save System] OLD PLAIN TEXT DATA DETECTED! NEXT TIME THE PLAYER SAVES, IT'LL CONVERT TO BINARY.");
    }
    // These two types are placed at once; for the others the position is set two frames later, so
    // that their set-up does not overwrite it.
    if (save->Param_ModeType == "Normal" || save->Param_ModeType == "Grapple") {
        PlacePlayer(*player, save->Position, save->Rotation);
    } else {
        StartRoutine(QueuePositionAndRotation(player, save->Position, save->Rotation));
    }
    if (!IsVariant("NULL")) {
        RestoreCharacters(save->document);
        if (save->TovinIsAngry) ActivateSpoopMode();
    }
    notebooks = save->Notebooks;
    failedNotebooks = save->FailedNotebooks;
    maxNotebooks = save->MaxNotebooks;
    if (save->FinaleModeActivated) RestoreFinale(*this, *save);
    if (save->EventTimer > 0) RandomEvent::instance->InstantChooseEvent(save->EventID, save->EventTimer);
    HideTakenPickups(save->document);
    RestoreNotebooks(*save);
    if (save->Param_ModeType == "NULL" && NullManager::Instance) {
        RestoreNull(*NullManager::Instance->Null, *save);
    } else if (tovin->IsActive()) {
        // Reached only if Tovin is on by now, which is why the characters and spoop mode are
        // restored earlier.
        tovinScrpt->tovinWait = save->TovinWait;
        tovinScrpt->tovinAnger = save->Angry;
        tovinScrpt->tovinTempAnger = save->TemporaryAngry;
    }
    player->health = save->Health;
    player->stamina = save->Stamina;
    item = save->Items;
    itemSelected = save->ItemCurrentlySelected;
    RefreshScores();
}

// Hands each slot the item it already holds and then updates the displays, so the run's fields
// must be complete before the call.
void GameControllerScript::RefreshScores() {
    for (int slot = 0; slot < kSlotCount; ++slot) GetItem(slot, item.at(slot));
    UpdateItemSelection();
    UpdateItemName();
    UpdateNotebookCount();
    UpdateExitCount();
}

}  // namespace zt
