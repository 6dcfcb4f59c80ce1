/*
 * Takes the game controller from a loaded scene to a running game. `Awake` collects components and
 * item names. `Start` then calls `StartRun`, which settles the mode, applies the settings and
 * hands over to the multiplayer, school or hide and seek set-up. The helpers at the top work on
 * the controller they are given and keep no state of their own. Some of the setting helpers serve
 * twice, called directly for the stored value and bound as watchers for later changes.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/DuzeriruScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/characters/TovinScript.h"
#include "game/characters/Zude.h"
#include "game/core/BonusSoundtrack.h"
#include "game/core/CaptionsManager.h"
#include "game/core/GameSystem.h"
#include "game/core/Settings.h"
#include "game/events/RandomEvent.h"
#include "game/items/CollectedItems.h"
#include "game/items/PickupScript.h"
#include "game/modes/HideAndSeekGame.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/saves/SaveSystemScript.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

constexpr Vec3 kHideAndSeekStart{5, 4, 0};

void ShowStaminaText(GameControllerScript& gc, const std::string& setting) {
    gc.StaminaPercentage = setting == "true";
    gc.warning->object.SetActive(gc.StaminaPercentage);
}

void ShowHud(GameControllerScript& gc, const std::string& setting) {
    // The raw text is kept whatever it says, but only "true" and "false" switch the HUD object.
    // Any other value leaves it as it was.
    gc.enableHud = setting;
    if (setting == "true" || setting == "false") gc.hud->SetActive(setting == "true");
}

void ShowCaptions(GameControllerScript& gc, bool shown) {
    if (gc.Captions) gc.Captions->SetActive(shown);
}

void SetRumble(GameControllerScript& gc, bool wanted) {
    if (gc.tovinScrpt) gc.tovinScrpt->rumble = wanted;
}

// The callbacks hold the controller by reference, so they must not run once it is gone. `StartRun`
// keeps the returned subscriptions in the controller's own `watchedSettings`.
std::vector<Subscription> WatchSettings(GameControllerScript& gc) {
    return {
        Settings::Watch<bool>("Captions", std::bind_front(ShowCaptions, std::ref(gc))),
        Settings::Watch<bool>("Vibrate", std::bind_front(SetRumble, std::ref(gc))),
        Settings::Watch<std::string>("SPHud", std::bind_front(ShowStaminaText, std::ref(gc))),
        Settings::Watch<std::string>("Hud", std::bind_front(ShowHud, std::ref(gc))),
    };
}

// Needs the names that `Awake` fills in, because `at` throws on an empty table.
void RenameTeleporter(GameControllerScript& gc) {
    gc.itemNames.at(IdOf(Item::Teleporter)) = "Dangerous Teleporter";
}

// `StartRun` returns right after this, so the steps below its multiplayer branch, such as
// `StartSchool` and `ShowHud`, do not run for such a game.
void StartMultiplayer(GameControllerScript& gc) {
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    gc.mode = kStoryMode;
    manager->Activate();
    RenameTeleporter(gc);
    manager->client->service.SetScenesInStep(false);
    if (manager->CurrentSettings.SecondFloor) gc.entrance_2->OpenElevate();
}

void StartHideAndSeek(GameControllerScript& gc) {
    for (const Ref<NotebookScript>& notebook : FindAll<NotebookScript>()) notebook->object.SetActive(false);
    gc.entrance_2->OpenElevate();
    gc.player->SetPosition(kHideAndSeekStart);

    auto& soundtrack = CreateObject("Bonus Soundtrack").Add<BonusSoundtrack>();
    soundtrack.music = gc.bonusMusic;
    soundtrack.StartMusic();

    gc.notebooks = 2;  // opens the halls
    gc.notebook->SetActive(false);
    if (RandomEvent::instance) RandomEvent::instance->PauseRandomEvents();
    if (gc.vudi) gc.vudi->SetActive(false);

    HideAndSeekGame& game = CreateObject("Hide and Seek Manager").Add<HideAndSeekGame>();
    gc.HASManager = game;
    game.gc = gc;
    game.tovinHAS = gc.tovinHAS;
    game.tovinYGLKP = gc.tovinYGLKP;
    game.tovinWFLKP = gc.tovinWFLKP;
    game.tovinIGH = gc.tovinIGH;
    game.tovinIGS = gc.tovinIGS;
    game.tovinCountdown = gc.tovinCountdown;
    // Comes last, so that the new component already holds the controller and the fields copied
    // from it.
    game.StartGame();
}

// Fills only the empty slots, so items already held stay. If `kSlotCount` were 3 and slot 0 were
// taken, slot 1 would get the formula and slot 2 the eraser.
void GiveStealthyLoadout(GameControllerScript& gc) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (gc.item.at(slot) != Item::Nothing) continue;
        gc.GetItem(slot, slot == kSlotCount - 1 ? Item::ChalkEraser : Item::SecretFormula);
    }
}

}  // namespace

void GameControllerScript::Awake() {
    audioDevice = Get<AudioSource>();
    // The assignment runs from right to left, so the player and the controller share one script.
    // Without the object, both references stay as they were.
    if (tovin) player->tovin = tovinScrpt = tovin->Get<TovinScript>();
    if (principal) principalNPC = principal->Get<PrincipalScript>();
    if (duzeriru) player->duzeriru = duzeriruScript = duzeriru->Get<DuzeriruScript>();
    if (mrsZude) MrsZudeNPC = mrsZude->Get<Zude>();
    scene = Scenes::ActiveName();
    // Names are appended in id order, so a name's index equals its item's number.
    // `RenameTeleporter` relies on this, and it holds only if the list is empty beforehand.
    for (int id = 0; id < kItemCount; ++id) itemNames.emplace_back(InfoOf(static_cast<Item>(id)).name);
}

// In the school, a standard exception ends the application with its text in the message. In other
// scenes the same exception is passed on unchanged.
void GameControllerScript::Start() {
    try {
        StartRun();
    } catch (const std::exception& failure) {
        if (!InSchool()) throw;
        GameSystem::AbortApplication(format("An error occurred while loading ({})", failure.what()),
                                     "SCHOOL_FAILED_TO_LOAD");
    }
}

void GameControllerScript::StartRun() {
    LoserBuzz = GetRandomBuzz(false);
    mode = Settings::GetString("CurrentMode", "");
    // The school needs a mode of its own, so an empty or non-school one becomes story mode. It is
    // written back so that later readers of the setting see the same mode.
    if (InSchool() && (mode.empty() || mode == kNonSchoolMode)) {
        mode = kStoryMode;
        Settings::SetString("CurrentMode", mode);
    }
    if (mode == kEndlessMode) {
        // The setting is negative and the field positive: a missing `NoQuiz` reads as false and
        // gives `HadQuiz` true.
        HadQuiz = !Settings::GetBool("NoQuiz", false);
        if (tovinScrpt) tovinScrpt->endless = true;
    }
    if (!Settings::HasKey("TimeSpeed")) Settings::SetFloat("TimeSpeed", 1);
    Settings::SetString("FourtyTwoMode", "false");

    // Inactive objects are included, or a manager that is switched off would not be found.
    // `ShowCaptions` must follow, since `Captions` may get its object only here.
    CM = Find<CaptionsManager>(Inactive::Include);
    if (CM && !Captions) Captions = CM->object;
    ShowCaptions(*this, Settings::GetBool("Captions", false));

    // The stored number is one below the version: the default 1 becomes "2".
    HudVersion = std::to_string(Settings::GetInt("TypeHud", 1) + 1);
    if (HasSecondHud()) UseSecondLayout();
    warning->text = "IT\"s LOAD";
    ShowStaminaText(*this, Settings::GetString("SPHud", "true"));
    watchedSettings = WatchSettings(*this);
    LockMouse();
    SaveSystemScript::gameController = *this;

    if (IsMultiplayer()) return StartMultiplayer(*this);

    Destroy(MultiplayerEvents);
    if (InSchool()) StartSchool();
    ShowHud(*this, Settings::GetString("Hud", "true"));
    chances = Random::Float(-1, 3);
}

void GameControllerScript::StartSchool() {
    if (IsVariant("NULL")) RenameTeleporter(*this);
    cheatingConsole->SetOptions(itemNames);
    UpdateNotebookCount();
    if (!Settings::HasKey("Save")) CollectedItems::HandOver(*this);
    // Hide and seek leaves before the notebooks and pickups are listed and before the school music
    // can start.
    if (mode == kHideAndSeekMode) return StartHideAndSeek(*this);

    notebooksActive = FindAll<NotebookScript>();
    for (const Ref<PickupScript>& pickup : FindAll<PickupScript>()) itemsActive.emplace_back(pickup->object);
    if (Settings::HasKey("Save")) {
        const std::string fileName = Settings::GetString("Save", "");
        // The key goes before the load, so a save is asked for once. Even if `LoadPlayer` throws,
        // the next start does not try the same file again.
        Settings::DeleteKey("Save");
        CheatScript::cheated = true;
        LoadPlayer(fileName);
    }
    if (!spoopMode) {
        schoolMusic->Play();
        entrance_1->OpenElevate();
        entrance_3->OpenElevate();
    }
    // Unlike the other two entrances, this one does not depend on `spoopMode`; only the "FT"
    // variant leaves it alone.
    if (!IsVariant("FT")) entrance_2->OpenElevate();
    if (IsVariant("Stealthy")) GiveStealthyLoadout(*this);
}

}  // namespace zt
