// What the text actions of the other players do to the local school.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "game/characters/BullyScript.h"
#include "game/characters/GumScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/characters/SodaEffectScript.h"
#include "game/characters/TovinScript.h"
#include "game/characters/VudiScript.h"
#include "game/characters/ZurizScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/items/PickupScript.h"
#include "game/items/SodaSparyScript.h"
#include "game/items/TapePlayerScript.h"
#include "game/learning/MathMachine.h"
#include "game/multiplayer/AnimationOnWalk.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientContext.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/session/Roles.h"
#include "game/session/doors/DoorIncidator.h"
#include "game/session/doors/DoorLockScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/doors/WindowScript.h"
#include "game/session/exits/NearExitTriggerScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/hud/TovinTV.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"
#include "wire/Names.h"

namespace zt::ClientHandle {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr float kMessageSeconds = 5;

// Added to whatever wait is left, not set in its place, so a second apple lengthens the stun.
constexpr float kAppleStun = 19.3f;
/// Where the head teacher goes when the chase begins, and after Vudi's catch.
constexpr Vec3 kTovinStart{5, 1.64f, 125};
// Used when the second notebook was taken without the quiz, or when the quiz could not be
// verified; it lies five units short of kTovinStart along z.
constexpr Vec3 kTovinStartWithoutProblems{5, 1.64f, 120};
constexpr Vec3 kPastTheStartDoor{5, 4, 15};
// Serves twice in Teleport: the players are put here, and the head teacher is turned to face this
// spot.
constexpr Vec3 kVudiDropsPlayer{5, 4, 80};
// A noise at this height or above counts as upstairs for the head teacher's indicator.
constexpr float kHighFloor = 20;
constexpr float kIndicatorUpstairs = 22;
constexpr float kIndicatorDownstairs = 2;
constexpr float kWhistlePriority = 12;
constexpr float kAntiHearingSeconds = 30;
constexpr float kLockSeconds = 30;
constexpr float kSquishSeconds = 30;
constexpr float kCaughtHeightFlat = 1;
constexpr float kCaughtNearClip = 0.1f;
constexpr int kMostClouds = 4;
// Applies only while the settings have notebook respawning below 1; with respawning on, a higher
// count is accepted.
constexpr int kMostNotebooksWithoutRespawn = 9;
/// A notebook that comes back this late has really been taken.
constexpr float kLongRespawn = 5;
constexpr float kBullyShortestWait = 60;
constexpr float kBullyLongestWait = 120;
constexpr float kBuzzNearest = 20;
constexpr float kBuzzFarthest = 280;
constexpr float kBuzzSeconds = 1.5f;
constexpr float kSprayNearest = 10;
constexpr float kSprayFarthest = 80;

// The instance is dereferenced unchecked, so the handlers may run only while a MultiplayerManager
// exists.
MultiplayerManager& Manager() {
    return *MultiplayerManager::instance;
}

// Needs the manager to hold a client, for the same reason.
Client& TheClient() {
    return *Manager().client;
}

void MiniMessage(const std::string& text, Color color, float seconds = kMessageSeconds) {
    Manager().CreateMiniMessage(text, color, seconds);
}

/// The player whom a field names, when he is in the room; the log tells of a field that is no number. What another
/// player sends wrong is his fault and not the game's, so such lines here are warnings, which fail no run.
std::optional<RoomPlayer> NamedPlayer(std::optional<int> actor) {
    // An empty number is logged, while a number that fits nobody in the room gives an empty result
    // without a log line. Callers treat both alike.
    if (!actor) {
        Log::Warning("Invalid instance number.");
        return std::nullopt;
    }
    return TheClient().service.FindPlayer(*actor);
}

bool IsLocal(const RoomPlayer& player) {
    return player.actor == TheClient().LocalActor();
}

/// Both ending actions let the disconnect that follows pass quietly.
/// The game is over on every machine, which leaves the school by its own game over or menu.
void EndGameHere() {
    // Escaped reads this flag to keep the spectating display off when the end came before the
    // escape.
    TheClient().GameEnded = true;
    // The action is static, so it outlives this client and stays in force until something else
    // assigns it.
    Client::DisconnectAction = [](const std::exception& exception, DisconnectCause) { Log::Exception(exception); };
}

// The end reaches every machine, but only the master closes the room. Whether there is a room at
// all is asked first, since the connection may already be gone.
void CloseRoomIfMaster() {
    Client& client = TheClient();
    if (client.service.InRoom() && client.IsMaster()) client.CloseRoom();
}

// The view of a caught player looks at the catcher's face. If the head teacher is flattened at
// that moment the camera goes down to height 1 instead; with no head teacher script he counts as
// upright.
void SetCaughtView(GameControllerScript& gc) {
    const bool flat = gc.tovinScrpt && gc.tovinScrpt->FlattenDuration > 0;
    gc.cameraScript->GM_PositionHeight = flat ? kCaughtHeightFlat : CameraScript::kCatcherFaceHeight;
    for (const Ref<Camera>& camera : gc.cameraScript->mainCamera) {
        if (camera) camera->nearClip = kCaughtNearClip;
    }
}

// Does nothing for a missing object, so callers can pass the result of a lookup straight in.
void SwitchOff(const Ref<Object>& thing) {
    if (thing) thing->SetActive(false);
}

/// A spatial sound of its own at a place, for another player's doing.
void PlayAt(std::string name, const ClipRef& clip, Vec3 place, float nearest, float farthest,
            std::optional<float> lifetime = {}) {
    const Ref<AudioSource> source = PlayPassingSound(std::move(name), clip, place, lifetime);
    // Without a source there is nothing to give a range to, and the sound is simply skipped.
    if (source) source->SetRange(nearest, farthest);
}

// Models are found by name, "EMP_" followed by the user id, so whoever creates them must keep to
// that form. A second report for the same player finds nothing and returns.
void RemoveModel(const RoomPlayer& player) {
    std::vector<Ref<Object>>& models = TheClient().LoggedModels;
    const std::string name = "EMP_" + player.userId;
    const auto model = std::ranges::find_if(models, [&](const Ref<Object>& one) { return one && one->Name() == name; });
    if (model == models.end()) return;
    // Destroyed before the erase, which invalidates the iterator.
    Destroy(*model);
    models.erase(model);
}

// Changes only an entry that exists. Indexing the map instead would add an actor who was never
// listed as playing.
void MarkOutOfPlay(const RoomPlayer& player) {
    const auto captured = TheClient().CapturedPeople.find(player.actor);
    if (captured != TheClient().CapturedPeople.end()) captured->second = true;
}

/// Takes the flying gum out of the air, and gives the template of its blob.
Ref<Object> CatchGum() {
    const Ref<GumScript> gum = zt::Find<GumScript>();
    if (!gum) return nullptr;
    // The template is read before the gum is destroyed, as it is reached through the gum's own
    // script.
    const Ref<Object> blob = gum->NPCGummed;
    Destroy(gum->object);
    return blob;
}

void StickBlob(const Ref<Object>& blob, Object& body) {
    if (!blob) return;
    // The blob starts on the floor, at height 0 under the body, and from there its own script
    // follows the body.
    const Vec3 feet = body.Position();
    Object& copy = Instantiate(*blob, {feet.x, 0, feet.z}, blob->Rotation());
    if (const Ref<NPCGumScript> follow = copy.Get<NPCGumScript>()) follow->SetTransform(body);
}

// The duration is passed by reference and set, not added to, so another blow starts the 30 seconds
// afresh. A character without a sound source of its own is heard through the controller's device.
void FlattenWithHammer(GameControllerScript& gc, Object& character, float& flattenDuration) {
    const Ref<AudioSource> source = character.Get<AudioSource>();
    PlayOneShotWC(source ? *source : *gc.audioDevice, gc.HammerSound_TempVariable);
    flattenDuration = kSquishSeconds;
}

template <class Door>
void LockByIndex(std::optional<int> id) {
    if (!id) {
        Log::Warning("Invalid instance number.");
        return;
    }
    // The lookup returns a reference and so cannot answer with null when the id fits no door. That
    // is why it stands inside Log::Guarded together with the lock.
    Log::Guarded([&] { FindObjectFromId<Door>(*id).LockDoor(kLockSeconds, false); });
}

// T has to be named by the caller, and the lambda must capture nothing, because only then does it
// convert to a plain function pointer.
template <class T>
void ByIndex(std::optional<int> id, void (*apply)(T&)) {
    if (!id) {
        Log::Warning("Invalid instance number.");
        return;
    }
    Log::Guarded([&] { apply(FindObjectFromId<T>(*id)); });
}

// Runs when the last notebook is in. Notebook calls it only while finaleMode is unset, so a later
// notebook does not announce again once the finale runs.
void AnnounceEveryNotebook(GameControllerScript& gc) {
    gc.exitsR->SetActive(true);
    if (gc.HasSecondHud()) {
        gc.NotebookIcon->SetTrigger("play");
        gc.ExitIcon->object.SetActive(true);
    }
    gc.UpdateExitCount();
    // The television brings the announcement when it is there and active; otherwise the same clip
    // comes from the controller's device, so it is heard either way.
    if (gc.TV && gc.TV->IsActiveAndEnabled()) {
        gc.TV->DescendTV();
        gc.TV->PlayAudioBeforeAscend(gc.aud_AllNotebooks, 0.8f, 0.25f);
    } else {
        PlayOneShotWC(*gc.audioDevice, gc.aud_AllNotebooks);
    }
    gc.ActivateFinaleMode();
}

}  // namespace

void Apple(const net::Sender&) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc || !gc->tovinScrpt) return;
    TovinScript& tovin = *gc->tovinScrpt;
    // On the other players' machines the apple is only noted and the head teacher's priority is
    // brought back to his current one. The stun itself is counted on the machine of the player who
    // plays him.
    if (!Manager().isTovin) {
        gc->player->appleEat = true;
        tovin.tovinPriority = tovin.currentPriority;
        return;
    }
    // A timer that has run below zero is lifted to 0 first, so the full stun counts: -2 becomes
    // 19.3, while 4 seconds still left become 23.3. The slider's maximum grows by the same amount
    // to keep room for the longer wait.
    tovin.timeToMove = std::max(tovin.timeToMove, 0.0f) + kAppleStun;
    if (tovin.tovinSlider) tovin.tovinSlider->maxValue = std::max(tovin.tovinSlider->maxValue, 0.0f) + kAppleStun;
    // The hint is shown only the first time, as the exchange leaves AppleKnow set.
    if (!std::exchange(AppleKnow, true)) MiniMessage("You got stunned by an apple", kRed);
}

// The head teacher's machine skips this, so there the quarter keeps its state and its plain name.
void Quarter() {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc || Manager().isTovin || !gc->quarter) return;
    gc->quarter->SetActive(true);
    gc->quarter->SetName(gc->quarter->Name() + "MP");
}

/// The menu loads behind the school's last notice and comes up once that has had its time, so that the escape told
/// right after the end is read too. Should the school go before that, the menu comes up at once all the same.
Routine MenuBehindTheNotice() {
    struct Hold {
        SceneLoad load = Scenes::LoadAsync("MainMenu");
        // Activation is forbidden as soon as the load has begun, so the menu loads in the
        // background without replacing the school.
        Hold() { load.AllowActivation(false); }
        // Copying is ruled out because the destructor of a copy would let the menu come up early.
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // The object lives in the coroutine's frame, so this runs after the wait and also when the
        // routine is destroyed in the middle of it. Without it a stopped routine would leave the
        // load held back.
        ~Hold() { load.AllowActivation(true); }
    };
    const Hold hold;
    co_await RealSeconds(kMessageSeconds);
}

/// The text box for the end's notice. A capture or an escape told after the end hides the HUD, so the school has a box
/// of its own for it, in the HUD's place, and the HUD's earlier notice makes way for it.
Ref<HudScreenTextScript> EndNoticeBox() {
    // The box is looked for among inactive objects too, since it is switched on only below. A
    // school without one falls back to the ordinary HUD text.
    const Ref<Object> box = FindObject("End Notice", Inactive::Include);
    if (!box) return zt::Find<HudScreenTextScript>();
    // The other notices are hidden before the box is switched on, so that this pass is over when
    // End writes its text there.
    for (const Ref<HudScreenTextScript>& hud : FindAll<HudScreenTextScript>()) hud->HideHudText();
    box->SetActive(true);
    return box->Get<HudScreenTextScript>();
}

void End(const net::Sender& sender) {
    EndGameHere();
    if (const Ref<HudScreenTextScript> hud = EndNoticeBox()) {
        hud->ShowHudText(kMessageSeconds, Manager().HasMoreThan2Players
                                              ? "No more remaining students."
                                              : "<color=red>" + MultiplayerManager::ShownName(sender.player.nickname) +
                                                    "</color> has escaped");
    }
    // Every player reads the end, and the escape told right after it, over his school, whose own controller keeps the
    // time so that a connection lost meanwhile still leads to the menu. A second end brings it no sooner.
    static RoutineHandle menu;
    if (const Ref<GameControllerScript> gc = Controller()) {
        // The controller is told that the menu is on its way before the routine starts.
        gc->menuComing = true;
        // The handle is static and thus shared by all calls: a second end while the routine runs
        // starts no other, and the first wait goes on unchanged.
        if (!menu.IsRunning()) menu = gc->StartRoutine(MenuBehindTheNotice());
        SwitchOff(gc->SpectatingDisplay);
    }
    // With a controller the routine has just been started or was running already, so this is
    // reached with nothing running only when there is no school to hold the notice. The menu is
    // then loaded directly.
    if (!menu.IsRunning()) Scenes::LoadAsync("MainMenu");
    CloseRoomIfMaster();
}

void VudiSummon() {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc || !gc->vudi) return;
    // Vudi is switched on before he is made angry, as he may still be inactive at this point.
    if (!gc->vudi->IsActiveSelf()) gc->vudi->SetActive(true);
    if (Manager().isTovin) {
        // On the head teacher's machine Vudi appears without his voice.
        if (const Ref<AudioSource> voice = gc->vudi->Get<AudioSource>()) voice->mute = true;
    }
    gc->vudi->Get<VudiScript>()->MP_Angry();
}

void VudiHappy() {
    const Ref<GameControllerScript> gc = Controller();
    if (gc && gc->vudi && gc->vudi->IsActiveSelf()) gc->vudi->Get<VudiScript>()->BecomeHappy_NoEvent();
}

// Unlike End, this loads no menu. The local player is put into the game over state, which leads
// out of the school by itself.
void CapturedEnd() {
    EndGameHere();
    if (const Ref<GameControllerScript> gc = Controller()) {
        gc->player->gameOver = true;
        SetCaughtView(*gc);
        Client::NoCapturedPlayersLeft = true;
        // Camera input is accepted again, in case something had blocked it before the end.
        gc->cameraScript->IgnoreCameraInputs = false;
        SwitchOff(gc->SpectatingDisplay);
    }
    if (const Ref<CaptionsManager> captions = CaptionExtensions::CM()) captions->DestroyAllCaptions(true);
    CloseRoomIfMaster();
}

void Teleport() {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc || !gc->tovinScrpt) return;
    TovinScript& tovin = *gc->tovinScrpt;
    // The head teacher is moved on every machine, while the players and Vudi are dealt with only
    // below.
    tovin.MyAgent().Warp(kTovinStart);
    // Only with every notebook collected does Vudi drop the players and vanish. Spectators stay
    // where they are, but Vudi is switched off for them as well.
    if (!Manager().isTovin && gc->notebooks >= gc->maxNotebooks) {
        if (!gc->IsSpectating()) gc->player->SetPosition(kVudiDropsPlayer);
        SwitchOff(gc->vudi);
    }
    // The target takes his own height, so he turns without tilting: from (5, 1.64, 125) he looks
    // at (5, 1.64, 80), straight down the z axis.
    tovin.object.LookAt({kVudiDropsPlayer.x, tovin.Position().y, kVudiDropsPlayer.z});
}

void Hear(Vec3 noise) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    // A computer head teacher hears on one machine alone, the main player's. If a person plays
    // him, his machine shows an indicator instead, and all other machines ignore the noise.
    if (Manager().isMainPlayer && Manager().isAITovin) {
        if (gc->tovinScrpt) gc->tovinScrpt->Hear(noise, gc->tovinScrpt->currentPriority);
    } else if (Manager().isTovin) {
        if (const Ref<DoorIncidator> indicator = zt::Find<DoorIncidator>()) {
            // The indicator gets one of two fixed heights: a noise at 20 shows at 22, one at 19.9
            // shows at 2. It is set before Show.
            indicator->Y = noise.y >= kHighFloor ? kIndicatorUpstairs : kIndicatorDownstairs;
            indicator->Show(noise);
        }
    }
}

void Whistle(Vec3 noise) {
    const Ref<GameControllerScript> gc = Controller();
    // The principal reacts on the main player's machine only.
    if (gc && Manager().isMainPlayer && gc->principalNPC) gc->principalNPC->Hear(noise, kWhistlePriority, true);
}

void Soda(const net::Sender& sender, Vec3 position, Vec3 angles) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    // The spray is created for the local player's own soda as well. What follows the check below,
    // the distant sound and the FromSelf mark, is for the sprays of others.
    Object& spray = Instantiate(*gc->sodaSpray, position, FromEuler(angles));
    // The room hands the local player's spray back to him like everyone else's; the first to come is taken for it.
    if (std::exchange(SentThatSoda, false)) return;
    PlayAt("SODA Spray " + sender.player.userId, gc->aud_Soda, position, kSprayNearest, kSprayFarthest);
    if (const Ref<SodaSparyScript> soda = spray.Get<SodaSparyScript>()) soda->FromSelf = false;
}

void ChalkCloud(Vec3 position) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    if (gc->Clouds > kMostClouds) {
        Log::Warning("[Multiplayer] Ignored Chalk Cloud placement event due to the limit.");
        return;
    }
    ++gc->Clouds;
    gc->CreateCloud(position);
}

void ZurizSpawnGum(Vec3 position, Vec3 angles) {
    const Ref<ZurizScript> zuriz = zt::Find<ZurizScript>();
    if (zuriz && zuriz->gumSpit) Instantiate(*zuriz->gumSpit, position, FromEuler(angles));
}

bool GumHitCharacter(const net::Sender& sender, const std::string& name) {
    // The machine that drives the characters decides their hits.
    if (!sender.mainPlayer && !sender.headTeacher) return false;
    // The gum is caught before the character is looked up, so it leaves the air even when nobody
    // of that name is here. Such a hit still returns true; false is kept for a sender who may not
    // report it.
    const Ref<Object> blob = CatchGum();
    const Ref<Object> character = Find(name);
    if (!character) return true;
    // Only the main player's machine lets Zuriz react, and here only to a hit on the head teacher.
    if (Manager().isMainPlayer && name == "Tovin") {
        if (const Ref<Object> zuriz = Find("Zuriz")) zuriz->Get<ZurizScript>()->SorryForNPC();
    }
    if (const Ref<SodaEffectScript> effect = character->Get<SodaEffectScript>()) effect->Gummed();
    StickBlob(blob, *character);
    return true;
}

bool GumHitPlayer(const net::Sender& sender, std::optional<int> actor) {
    // A player tells only of the gum that hit himself.
    if (actor && *actor != sender.player.actor) return false;
    // A message whose number could not be read passes the check above: the gum still goes,
    // NamedPlayer logs the field, and no blob is stuck to anyone.
    const Ref<Object> blob = CatchGum();
    const std::optional<RoomPlayer> hit = NamedPlayer(actor);
    if (!hit) return true;
    if (Manager().isMainPlayer) {
        if (const Ref<ZurizScript> zuriz = zt::Find<ZurizScript>()) zuriz->SorryForPlayer();
    }
    if (const Ref<Object> body = BodyOf(*hit)) StickBlob(blob, *body);
    return true;
}

void ItemTaken(Vec3 position, const std::string& name) {
    // When each player has pickups of his own, another's taking leaves the local ones in place.
    if (Manager().CurrentSettings.AllowPerPlayerPickups) return;
    // Pickups are told by name and place together, and both places are rounded the same way, since
    // raw floating-point coordinates would have to agree to the last bit.
    const Vec3 place = RoundedPlace(position);
    for (const Ref<PickupScript>& pickup : FindAll<PickupScript>()) {
        if (pickup->Name() == name && RoundedPlace(pickup->Position()) == place) pickup->object.SetActive(false);
    }
}

void Bully(Vec3 position) {
    const Ref<GameControllerScript> gc = Controller();
    const Ref<BullyScript> bully = gc && gc->bully ? gc->bully->Get<BullyScript>() : nullptr;
    if (!bully) return;
    bully->object.SetPosition(position);
    // The resting height doubles as the signal that the bully has gone. The comparison is exact,
    // so the sender has to pass that constant on unchanged.
    const bool offStage = position.y == BullyScript::kRestingHeight;
    // The main player's machine draws the next wait, between 60 and 120, and resets the bully for
    // his next appearance. The others take over only his place and whether he is active.
    if (offStage && Manager().isMainPlayer) {
        bully->waitTime = Random::Float(kBullyShortestWait, kBullyLongestWait);
        bully->activeTime = 0;
        bully->spoken = false;
    }
    bully->active = !offStage;
}

void Notebook(const net::Sender& sender, const std::string& name, std::optional<int> count, bool usedQuiz) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    const RoomPlayer& from = sender.player;
    const bool none = name == "none";
    const bool administrator = std::ranges::find(wire::kAdministratorIds, from.userId) != wire::kAdministratorIds.end();
    // The catch-up of a joining player is made on his own machine; from the room it is nobody's to claim.
    if (none && !sender.local) {
        // An administrator's claim is dropped like any other, only without the log line.
        if (!administrator) {
            Log::Warning("WARNING " + name + " EVENT - from " + from.nickname + " - UID: " + from.userId);
        }
        return;
    }
    const Ref<Object> found = none ? nullptr : FindObject(name, Inactive::Include);
    const Ref<NotebookScript> notebook = found ? found->Get<NotebookScript>() : nullptr;
    // A notebook that is down and has more than 5 left before it returns is a repeat and is
    // ignored. With 5 or less left it is accepted, as it may already be back on the sender's
    // machine.
    if (notebook && !notebook->isUp && notebook->respawnTime > kLongRespawn) {
        Log::Warning("Attempt to collect the already collected notebook " + name + ", ignoring event - from " +
                     from.nickname + " - UID: " + from.userId);
        return;
    }
    if (count && *count > kMostNotebooksWithoutRespawn && Manager().CurrentSettings.AllowNotebookRespawning < 1) {
        Log::Warning(format("Attempt to collect more than 9 notebooks ({}), ignoring event - from {} - UID: {}", *count,
                            from.nickname, from.userId));
        return;
    }
    bool quiz = usedQuiz;
    // The count includes the notebook now taken, so the local one is brought to one less before
    // CollectNotebook: with 3 here and 6 received it becomes 5, while 7 here stays 7. A joining
    // player's catch-up is adopted whenever it is not the very next number. An unreadable count or
    // an unknown notebook still collects one, but without credit for the quiz.
    if (!count || (!none && !notebook)) {
        Log::Warning("Unable to verify notebooks and/or if the user used quiz.");
        quiz = false;
    } else if ((*count != gc->notebooks + 1 && none) || gc->notebooks < *count - 1) {
        // A count that lags behind the sender's catches up; one that runs ahead is never lowered.
        gc->notebooks = *count - 1;
    }
    gc->CollectNotebook();
    // True on the one machine that moves the head teacher: his player's own, or the main player's
    // when the computer plays him.
    const bool runsTovin = Manager().isTovin || (Manager().isMainPlayer && Manager().isAITovin);
    // The second notebook begins the chase. The quiz decides where he starts and whether his wait
    // is reset or cut to nothing.
    if (gc->notebooks == 2 && runsTovin && gc->tovinScrpt) {
        TovinScript& tovin = *gc->tovinScrpt;
        tovin.MyAgent().Warp(quiz ? kTovinStart : kTovinStartWithoutProblems);
        if (quiz) {
            tovin.ResetTime();
        } else {
            tovin.timeToMove = 0;
        }
    }
    // Tests for more than one and not for exactly two, because a catch-up can jump past two. The
    // door's played flag makes the move happen once, and a spectator sets the flag without being
    // moved.
    if (gc->notebooks > 1 && !Manager().isTovin) {
        const Ref<DoorLockScript> startDoor = zt::Find<DoorLockScript>();
        if (startDoor && !startDoor->played) {
            startDoor->played = true;
            if (!gc->IsSpectating()) gc->player->SetPosition(kPastTheStartDoor);
        }
    }
    if (gc->notebooks >= gc->maxNotebooks && !gc->finaleMode) {
        AnnounceEveryNotebook(*gc);
    } else if (gc->HasSecondHud()) {
        gc->NotebookIcon->SetTrigger("play");
        gc->audioDevice->PlayOneShot(gc->aud_NotebookCollect);
    }
    if (notebook) notebook->SetDown(true);
}

void Exit(const std::string& name) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    // Only while no more than two exits had been reached is the trigger near this exit told that
    // nobody is near.
    if (gc->exitsReached <= 2) {
        const Ref<Object> exit = FindObject(name);
        const Ref<NearExitTriggerScript> near = exit ? exit->GetInChildren<NearExitTriggerScript>() : nullptr;
        if (near) near->CurrentlyNear(false);
    }
    Client& client = TheClient();
    // Only the master hides the room, and only while it is still listed, so later exits do not ask
    // again.
    if (client.IsMaster() && client.service.Room().access.visible) client.HideRoom();
}

void Select(const net::Sender& sender, std::optional<int> id) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    const bool crowded = IsCrowdedList();
    // In a crowded game each player has a model of his own, found by user id; otherwise the local
    // player script holds the single model of the other.
    const Ref<Object> model = crowded ? FindPlayer(sender.player.userId) : gc->player->model;
    if (!model) return;
    if (!id) {
        Log::Warning("Invalid item number.");
        return;
    }
    Log::Guarded([&] {
        // Id 0 is the empty hand: it gets no picture and the held object is switched off. An id
        // that fits no item shows no picture either, but leaves the object on.
        const std::optional<Item> item = ItemFromId(*id);
        const PictureRef picture = item && *id != 0 ? PictureOf(*item) : nullptr;
        // A crowded game's model sits one level deeper, in the first child. The held item is the
        // fourth child in both cases, so the order of children in the models must not change.
        Object& target = crowded ? model->Child(0) : *model;
        if (const Ref<AnimationOnWalk> walk = target.GetInParent<AnimationOnWalk>()) walk->CurrentItemSlot = *id;
        target.Child(3).SetActive(*id != 0);
        if (const Ref<Sprite> held = target.Child(3).GetInChildren<Sprite>(Inactive::Include)) held->SetImage(picture);
    });
}

bool Captured(const net::Sender& sender, std::optional<int> actor) {
    // Each player reports only his own capture.
    if (actor && *actor != sender.player.actor) return false;
    const std::optional<RoomPlayer> caught = NamedPlayer(actor);
    const Ref<GameControllerScript> gc = Controller();
    // With nobody to mark or no school loaded the message still counts as handled; false is kept
    // for a report about someone else.
    if (!caught || !gc) return true;
    // The model goes and the player is marked on every machine, before the branches below decide
    // what each one shows and plays.
    RemoveModel(*caught);
    MarkOutOfPlay(*caught);
    const std::string announcement = GenerateRandomCapturedMessage(MultiplayerManager::ShownName(caught->nickname));
    if (Manager().isTovin) {
        ShowNotice(kMessageSeconds,
                   "Captured <color=green>" + MultiplayerManager::ShownName(caught->nickname) + "</color>");
        gc->audioDevice->PlayOneShot(gc->GetRandomBuzz(true));
        MiniMessage(announcement, kBlue);
        return true;
    }
    MiniMessage(announcement, kRed);
    if (!IsLocal(*caught)) {
        // The buzz comes from where the head teacher stands, or from the local player's own place
        // when there is no head teacher object.
        const Vec3 tovin = gc->tovin ? gc->tovin->Position() : gc->player->Position();
        PlayAt("BUZZ " + sender.player.userId, gc->GetRandomBuzz(false), tovin, kBuzzNearest, kBuzzFarthest,
               kBuzzSeconds);
        return true;
    }
    // Reached only on the machine of the caught player. His collider goes off so that nothing
    // touches him any more.
    gc->player->gameOver = true;
    SetCaughtView(*gc);
    if (gc->playerColider) gc->playerColider->SetEnabled(false);
    return true;
}

bool Escaped(const net::Sender& sender, std::optional<int> actor) {
    // Each player reports only his own escape.
    if (actor && *actor != sender.player.actor) return false;
    const std::optional<RoomPlayer> escaped = NamedPlayer(actor);
    const Ref<GameControllerScript> gc = Controller();
    if (!escaped || !gc) return true;
    // Only games of more than two players keep a separate model for each player.
    if (Manager().HasMoreThan2Players) RemoveModel(*escaped);
    MarkOutOfPlay(*escaped);
    const std::string announcement = GenerateRandomEscapedMessage(MultiplayerManager::ShownName(escaped->nickname));
    if (Manager().isTovin) {
        MiniMessage(announcement, kRed);
    } else if (IsLocal(*escaped)) {
        SwitchOff(gc->hud);
        SwitchOff(FindObject("MobileControls"));
        if (gc->playerColider) gc->playerColider->SetEnabled(false);
        for (const Ref<Camera>& camera : gc->cameraScript->mainCamera) {
            // The near plane is drawn in as after a capture, so that things close to the camera
            // are still shown.
            if (camera) camera->nearClip = kCaughtNearClip;
        }
        // The last one out has nobody left to watch: the end that came first brings the menu.
        if (gc->SpectatingDisplay && !TheClient().GameEnded) gc->SpectatingDisplay->SetActive(true);
        MiniMessage("You have escaped", kGreen);
    } else {
        MiniMessage(announcement, kBlue);
    }
    return true;
}

void Lock(std::optional<int> id) {
    LockByIndex<SwingingDoorScript>(id);
}

void LockDark(std::optional<int> id) {
    LockByIndex<SwingingDoorDarkScript>(id);
}

void Window(std::optional<int> id) {
    ByIndex<WindowScript>(id, [](WindowScript& window) { window.Break(); });
}

void AntiHearing(std::optional<int> id) {
    const Ref<GameControllerScript> gc = Controller();
    // The tape is found and played on the players' machines, and only there is the id used. The
    // head teacher's machine gets the effect instead: no indicator, 30 seconds of deafness, and
    // silenced characters.
    if (!Manager().isTovin) {
        ByIndex<TapePlayerScript>(id, [](TapePlayerScript& tape) { tape.Play_MP(); });
        return;
    }
    if (!gc || !gc->tovinScrpt) return;
    if (const Ref<DoorIncidator> indicator = zt::Find<DoorIncidator>()) indicator->Hide();
    gc->tovinScrpt->ActivateAntiHearing(kAntiHearingSeconds);
    for (const Ref<NPC>& character : FindAll<NPC>()) {
        for (const Ref<AudioSource>& voice : character->object.GetAll<AudioSource>()) {
            // Looping sounds play on; only single lines are cut off.
            if (!voice->loop) voice->Stop();
        }
    }
    const Ref<CaptionsManager> captions = CaptionExtensions::CM();
    if (captions && captions->IsActiveAndEnabled()) captions->DestroyAllCaptions(false);
}

void MathMachineSolved(std::optional<int> id) {
    ByIndex<MathMachine>(id, [](MathMachine& machine) { machine.InstantCorrect(); });
}

void Squish(const std::string& name) {
    const Ref<GameControllerScript> gc = Controller();
    if (!gc) return;
    // The bully is reached through the controller and not by a search for his name, and is
    // flattened through his own method instead of the field that the other characters share.
    if (name == "Hall Bully") {
        const Ref<BullyScript> bully = gc->bully ? gc->bully->Get<BullyScript>() : nullptr;
        if (!bully) return;
        const Ref<AudioSource> source = bully->object.Get<AudioSource>();
        PlayOneShotWC(source ? *source : *gc->audioDevice, gc->HammerSound_TempVariable);
        bully->SetFlatDuration(kSquishSeconds);
        return;
    }
    const Ref<Object> character = Find(name);
    const Ref<NPC> npc = character ? character->Get<NPC>() : nullptr;
    if (npc) FlattenWithHammer(*gc, *character, npc->FlattenDuration);
    // The notice stays for as long as the flattening lasts, 30 seconds.
    if (Manager().isTovin && name == "Tovin") MiniMessage("You got squished", kYellow, kSquishSeconds);
}

bool SquishPlayer(const net::Sender& sender, std::optional<int> actor) {
    // Each player reports only his own flattening.
    if (actor && *actor != sender.player.actor) return false;
    const std::optional<RoomPlayer> flat = NamedPlayer(actor);
    const Ref<GameControllerScript> gc = Controller();
    if (!flat || !gc) return true;
    // The local player is really flattened; for anyone else only the body shown here plays the
    // animation, if there is one.
    if (IsLocal(*flat)) {
        gc->player->SetFlatDuration(kSquishSeconds);
    } else if (const Ref<Object> body = BodyOf(*flat)) {
        Manager().SquishPlayerAnim(*body, !IsCrowdedList());
    }
    return true;
}

void Anger(std::optional<float> value) {
    const Ref<GameControllerScript> gc = Controller();
    // There is no test for the main player here, unlike in Hear: with a computer head teacher,
    // every machine where isAITovin is set applies the anger. A value that could not be read is
    // ignored without a log line.
    if (value && gc && gc->tovinScrpt && (Manager().isTovin || Manager().isAITovin)) {
        gc->tovinScrpt->GetAngry(*value, false);
    }
}

void TempAnger(std::optional<float> value) {
    const Ref<GameControllerScript> gc = Controller();
    // The same conditions as for Anger, so both kinds of anger change on the same machines.
    if (value && gc && gc->tovinScrpt && (Manager().isTovin || Manager().isAITovin)) {
        gc->tovinScrpt->GetTempAngry(*value, false);
    }
}

}  // namespace zt::ClientHandle
