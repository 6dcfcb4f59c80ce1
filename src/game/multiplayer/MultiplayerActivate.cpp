// The room's rules applied to the school, and a game joined while it ran.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/characters/TovinScript.h"
#include "game/characters/Zude.h"
#include "game/events/FogScript.h"
#include "game/events/RandomEvent.h"
#include "game/items/PickupScript.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/saves/SaveSystemStopper.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/HideableLocker.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/doors/WindowScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"
#include "game/session/school/SchoolZones.h"

namespace zt {
namespace {

using GameSettings = MultiplayerManager::GameSettings;

/// What the first notebooks of the school's order leave to the floors: the first seven need no elevator.
constexpr int kGroundFloorNotebooks = 7;
constexpr int kMostNotebooks = 9;
/// Automatic notebooks grow with the list of players.
constexpr int kCrowd = 4;
constexpr int kBigCrowd = 7;

constexpr float kSlowestTovin = 0.06f;
constexpr float kFastestTovin = 50;
/// His anger over a whole game, spread over the notebooks after the first.
constexpr float kAngerOverGame = 6;
constexpr float kHeadStartAnger = 1;
/// Degrees a second: a computer-driven head teacher turns at once, a played one as his player turns him.
constexpr float kComputerTovinTurning = 2160;

/// Run speed is walk speed and this.
constexpr float kSprint = 6;
/// Faster than what the school gives.
constexpr float kOwnPlayerSpeed = 10;

constexpr float kLockerSeconds = 240;
constexpr float kNoticeSeconds = 5;
constexpr float kSpectatorNearClip = 0.1f;
const Color kNoticeRed{1, 0, 0, 1};

// The on-screen controls: the students' buttons and the head teacher's.
constexpr int kOnePlayerButtons = 16;
constexpr int kTwoPlayerButtons = 17;

/// The cheat panel's character that a crowded room cannot share.
constexpr int kSharedCharacter = 5;

/// The head teacher's HUD in its second layout.
struct HudPlace {
    Vec2 size;
    Vec2 at;
};
constexpr HudPlace kTovinNotebookText{{177.08f, 34.871f}, {139.24f, -24.07f}};
constexpr HudPlace kTovinExitsText{{200, 50}, {150.3f, -65.3f}};
constexpr float kTovinHudFontSize = 22.5f;

/// Pickups that a room has no use for, and what each becomes: the hammer, the nametag and the chalk.
const std::pair<const char*, Item> kRepurposed[] = {
    {"Pickup_CoinDoor", Item::Hammer},
    {"Pickup_Health", Item::Nametag},
    {"Pickup_Pencil", Item::ChalkEraser},
};

/// No player's lock holds a swinging door for longer.
constexpr float kLongestDoorLock = 30;

/// Locks the doors of this kind that the snapshot names for what is left of another player's lock.
template <class Door>
void Relock(const std::vector<float>& seconds) {
    const Refs<Door> doors = FindAll<Door>(Inactive::Include);
    for (std::size_t index = 0; index < std::min(seconds.size(), doors.size()); ++index) {
        if (seconds[index] > 0) doors[index]->LockDoor(std::min(seconds[index], kLongestDoorLock), false);
    }
}

int AutomaticNotebooks(const MultiplayerManager& manager) {
    if (!manager.CurrentSettings.SecondFloor) return kGroundFloorNotebooks;
    const int players = static_cast<int>(manager.PlayerList.size());
    if (players >= kBigCrowd) return kMostNotebooks;
    return players >= kCrowd ? kGroundFloorNotebooks + 1 : kGroundFloorNotebooks;
}

/// Sets the notebooks to collect, and keeps only those in play; with respawning every one stays.
void ChooseNotebooks(GameControllerScript& gc, const MultiplayerManager& manager) {
    const GameSettings& rules = manager.CurrentSettings;
    const bool respawning = rules.AllowNotebookRespawning > 0;
    int count = 0;
    if (rules.Notebooks == GameSettings::kAutomatic) {
        count = AutomaticNotebooks(manager);
    } else if (rules.Notebooks >= 2) {
        count = rules.Notebooks;
        if (count > kGroundFloorNotebooks && !rules.SecondFloor && !respawning) count = kGroundFloorNotebooks;
    } else {
        return;
    }
    gc.maxNotebooks = count;
    const Ref<FogScript> fog = gc.Get<FogScript>();
    if (!fog) return;
    for (int index = 0; index < std::ssize(fog->OrderOfNotebooks); ++index) {
        if (const Ref<NotebookScript> notebook = fog->OrderOfNotebooks[index]) {
            notebook->object.SetActive(index < count || respawning);
        }
    }
}

void KeepCharactersOff(const GameControllerScript& gc, const GameSettings& rules) {
    const Ref<FogScript> fog = gc.Get<FogScript>();
    if (!fog) return;
    for (int index = 0; index < std::ssize(fog->OrderOfCharacters); ++index) {
        const Ref<Object> character = fog->OrderOfCharacters[index];
        if (!character || rules.CharacterActivated.at(index)) continue;
        character->SetActive(false);
        character->Add<DisableOnLoad>();
    }
}

void ShowOwnButtons(Object& controls, bool tovin) {
    Object& layouts = controls.Child(0);
    if (!tovin) {
        Object& buttons = layouts.Child(0);
        buttons.Child(kOnePlayerButtons).SetActive(false);
        buttons.Child(kTwoPlayerButtons).SetActive(true);
        return;
    }
    layouts.Child(1).SetActive(true);
    layouts.Child(0).SetActive(false);
}

void Place(Text& label, const HudPlace& place) {
    Rect& rect = *label.Get<Rect>();
    rect.sizeDelta = place.size;
    rect.anchoredPosition = place.at;
    label.fontSize = kTovinHudFontSize;
}

/// The local player steers the head teacher: his camera and his HUD take over.
void BecomeTovin(GameControllerScript& gc) {
    gc.playerColider->SetTrigger(true);
    if (const Ref<Object> camera = gc.tovin->FindChild("Tovin Camera")) camera->SetActive(true);
    gc.tovinScrpt->GetAngry(kHeadStartAnger, true);

    const Ref<Object> canvas = FindObject("Canvas Stuff", Inactive::Include);
    const Ref<Object> hud = canvas->FindChild("Tovin Hud");
    gc.hud->SetActive(false);
    hud->SetActive(true);
    if (gc.MobileControls) ShowOwnButtons(*gc.MobileControls, true);

    gc.ExitIcon = hud->Child(1).Get<Animator>();
    gc.NotebookIcon = hud->Child(2).Get<Animator>();
    gc.notebookCount = hud->Child(3).Get<Text>();
    gc.notebook = hud->Child(3);
    gc.exitsR = hud->Child(4);
    gc.exitCount = hud->Child(4).GetInChildren<Text>(Inactive::Include);
    if (gc.HasSecondHud()) {
        gc.NotebookIcon->object.SetActive(true);
        Place(*gc.notebookCount, kTovinNotebookText);
        Place(*gc.exitCount, kTovinExitsText);
    }
    gc.UpdateNotebookCount();
}

/// The first pupil keeps the school's place; the others stand a step apart beside him, in rows behind him when the line
/// fills, so that nobody's view opens inside another's figure.
constexpr float kStepApart = 6;
constexpr int kWidestRow = 3;
constexpr int kDeepestRow = 3;
/// How far a place may lie from the floor that the characters walk.
constexpr float kOnTheFloor = 0.5f;
constexpr LayerMask kWalls = LayerMask::Of({Layer::Default, Layer::Ground, Layer::Prop});

}  // namespace

std::vector<Vec3> MultiplayerManager::StartPlaces(Vec3 start, Quat facing, float radius) {
    std::vector<Vec3> places;
    for (int row = 0; row <= kDeepestRow; ++row) {
        for (int step = 1; step <= 2 * kWidestRow + 1; ++step) {
            const int across = step % 2 == 1 ? step / 2 : -(step / 2);
            if (row == 0 && across == 0) continue;
            const Vec3 wanted =
                start + facing * Vec3(static_cast<float>(across), 0, static_cast<float>(-row)) * kStepApart;
            const std::optional<Vec3> floor = Navigation::NearestPoint(wanted, kOnTheFloor);
            if (!floor) continue;
            const Vec3 place = WithY(*floor, start.y);
            // Short of the first pupil's own body.
            const Vec3 back = start - place;
            const float clear = std::max(Length(back) - 2 * radius, 0.0f);
            const RayOptions sight{.distance = clear, .mask = kWalls, .triggers = Triggers::Ignore};
            if (Physics::Raycast({place, Normalized(back)}, sight)) continue;
            if (Physics::CheckSphere(place, radius, kWalls, Triggers::Ignore)) continue;
            places.push_back(place);
        }
    }
    return places;
}

namespace {

/// Moves the local pupil to his place by the room's order of the pupils, the eye with him.
void StandApart(GameControllerScript& gc, const Client& client) {
    std::vector<int> pupils;
    for (const RoomPlayer& player : client.service.Room().players) {
        if (player.actor != client.CurrentActor_Tovin) pupils.push_back(player.actor);
    }
    const auto rank = std::ranges::find(pupils, client.LocalActor()) - pupils.begin();
    if (rank <= 0 || rank == std::ssize(pupils)) return;
    PlayerScript& body = *gc.player;
    const float radius = body.cc ? body.cc->Radius() : 0;
    const std::vector<Vec3> places = MultiplayerManager::StartPlaces(body.Position(), body.object.Rotation(), radius);
    if (places.empty()) return;
    const Vec3 moved = places[static_cast<size_t>(rank - 1) % places.size()] - body.Position();
    body.SetPosition(body.Position() + moved);
    if (gc.cameraScript) gc.cameraScript->object.SetPosition(gc.cameraScript->Position() + moved);
}

/// The head teacher's anger over a notebook when the room leaves it to the school.
float AngerPerNotebook(int maxNotebooks) {
    return kAngerOverGame / static_cast<float>(std::max(maxNotebooks - 1, 1));
}

}  // namespace

void MultiplayerManager::Activate() {
    if (platform) return;
    const GameSettings& rules = CurrentSettings;
    platform = &PlatTools::GetPlatformPlayer();
    gc = Find<GameControllerScript>();
    player = Find<PlayerScript>();
    soundStatic = sounds;

    // A school may have no head teacher of its own.
    const Ref<TovinScript> tovin = gc->tovinScrpt;
    if (tovin) {
        gc->tovin->SetActive(true);
        tovin->Partygoer = false;
        tovin->MyAgent().angularSpeed = 0;
    }
    gc->spoopMode = true;
    if (gc->tovinTutor) gc->tovinTutor->SetActive(false);
    gc->schoolMusic->Stop();

    for (const auto& [name, into] : kRepurposed) {
        if (const Ref<Object> pickup = FindObject(name)) TurnPickupInto(*pickup, into);
    }
    if (!isTovin) StandApart(*gc, *client);
    ChooseNotebooks(*gc, *this);
    KeepCharactersOff(*gc, rules);
    if (gc->MrsZudeNPC && gc->MrsZudeNPC->timerText) gc->MrsZudeNPC->timerText->object.SetActive(false);
    InitProgressEvents();
    gc->UpdateNotebookCount();

    ElevatorScript::U(!rules.SecondFloor);
    if (const Ref<Object> upper = FindObject("Floor 2 Elevator", Inactive::Include)) {
        upper->GetInChildren<ElevatorScript>(Inactive::Include)->unavailable = true;
    }
    gc->object.Add<DisableSaveSystem>();
    if (!rules.RandomEvents && RandomEvent::instance) RandomEvent::instance->PauseRandomEvents();
    if (gc->MobileControls) ShowOwnButtons(*gc->MobileControls, false);
    if (isAITovin && isMainPlayer && tovin) {
        tovin->GetAngry(kHeadStartAnger, true);
        tovin->Partygoer = true;
        tovin->MyAgent().angularSpeed = kComputerTovinTurning;
    }
    for (const Ref<HideableLocker>& locker : FindAll<HideableLocker>(Inactive::Include)) {
        locker->LimitedTime = true;
        locker->HidingDuration = kLockerSeconds;
    }
    if (isTovin && tovin) BecomeTovin(*gc);
    if (HasMoreThan2Players) gc->cheatingConsole->SetCharacterState(kSharedCharacter, false);
    if (rules.AllowSodaFriendlyFire) player->AllowSodaPush = true;

    if (tovin) {
        tovin->angerMultiplier = rules.TovinSpeed >= kSlowestTovin ? std::min(rules.TovinSpeed, kFastestTovin)
                                                                   : AngerPerNotebook(gc->maxNotebooks);
    }
    if (rules.PlayerSpeed > kOwnPlayerSpeed) {
        player->walkSpeed = rules.PlayerSpeed;
        player->runSpeed = rules.PlayerSpeed + kSprint;
    }
    gc->infiniteItems = rules.AllowInfiniteItems;
    if (rules.AllowInfiniteItems) gc->ItemCooldownDuration = rules.InfiniteItemCooldown;
}

void MultiplayerManager::InitProgressEvents() {
    if (!inProgressEvent) return;
    const InProgressEvent progress = *std::exchange(inProgressEvent, std::nullopt);
    const GameSettings& rules = CurrentSettings;

    // The notebooks that the others have found are counted as if one of them had just found the last: the halls, the
    // start room's door and the exits then stand as they do for everyone else.
    if (gc->notebooks == 0 && progress.Notebooks > 0) {
        ClientHandle::ReceiveAction(format("notebook:none:{}:false", progress.Notebooks), "IGNORETHISWARNING",
                                    "INPROGRESSEVENT");
    }

    if (progress.Exits > 0 || rules.JoinInProgress <= 1) {
        CreateMiniMessage(progress.Exits > 0 ? "Players are starting to escape, no new players can join in-progress."
                                             : "You are spectating this game",
                          kNoticeRed, kNoticeSeconds);
        gc->exitsReached = std::clamp(progress.Exits, 0, GameControllerScript::kExitCount - 1);
        if (progress.Exits > 0) {
            --gc->exitsReached;
            if (progress.Exits != 1) gc->EnableExitMode();
            gc->ExitReached();
        }
        client->CapturedPeople[client->LocalActor()] = true;
        gc->hud->SetActive(false);
        if (gc->MobileControls) gc->MobileControls->SetActive(false);
        gc->playerColider->SetEnabled(false);
        gc->cameraScript->mainCamera[0]->nearClip = kSpectatorNearClip;
        if (gc->SpectatingDisplay) gc->SpectatingDisplay->SetActive(true);
    }

    const Ref<FogScript> fog = gc->Get<FogScript>();
    for (int index = 0; fog && index < std::ssize(fog->OrderOfNotebooks); ++index) {
        const Ref<NotebookScript> notebook = fog->OrderOfNotebooks[index];
        if (!notebook || index >= std::ssize(progress.NotebooksCollected) || !progress.NotebooksCollected[index]) {
            continue;
        }
        notebook->SetDown(true);
        if (rules.AllowNotebookRespawning > 0 && index < std::ssize(progress.NotebooksTimers)) {
            notebook->respawnTime = progress.NotebooksTimers[index];
        }
    }

    const float perNotebook = rules.TovinSpeed == GameSettings::kAutomatic
                                  ? AngerPerNotebook(gc->maxNotebooks)
                                  : std::clamp(rules.TovinSpeed, kSlowestTovin, kFastestTovin);
    if (gc->tovinScrpt)
        gc->tovinScrpt->tovinAnger = perNotebook * static_cast<float>(progress.Notebooks) + kHeadStartAnger;

    Relock<SwingingDoorScript>(progress.LockedDoors);
    Relock<SwingingDoorDarkScript>(progress.LockedDarkDoors);
    const Refs<WindowScript> windows = FindAll<WindowScript>(Inactive::Include);
    for (const int index : progress.BrokenWindows) {
        if (index >= 0 && index < std::ssize(windows)) windows[index]->ShowBroken();
    }

    if (rules.AllowPerPlayerPickups) return;
    try {
        const std::vector<InProgressItem> taken = InProgressEvent::ItemsFromJson(progress.DisabledItems);
        for (const Ref<PickupScript>& pickup : FindAll<PickupScript>()) {
            const Vec3 at = pickup->Position();
            const std::array<int, 2> place{RoundToInt(at.x), RoundToInt(at.z)};
            const bool gone = std::ranges::any_of(taken, [&](const InProgressItem& item) {
                return item.Name == pickup->Name() && item.Position == place;
            });
            if (gone) pickup->object.SetActive(false);
        }
    } catch (const std::exception& failure) {
        Log::Error(format("The pickups already taken could not be read: {}", failure.what()));
    }
}

}  // namespace zt
