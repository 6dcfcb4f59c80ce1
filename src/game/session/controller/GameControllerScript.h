#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/session/Item.h"

namespace zt {

class Animator;
class AudioQueueScript;
class AudioSource;
class CameraScript;
class CaptionsManager;
class CheatScript;
class DangerousTeleporter;
class DrDivuro;
class DuzeriruScript;
class EntranceScript;
class FifthPrizeScript;
class FirstPrizeScript;
class FlashlightScript;
class HideAndSeekGame;
class Image;
class NotebookScript;
class PlayerScript;
class PrincipalScript;
class Rect;
class SystemTimeScript;
class Test;
class Text;
class TovinScript;
class TovinTV;
class Zude;
class ZurizScript;

/// The state and the rules of one run. Every scene with a player has exactly one.
/// Its body is split by concern over the files GameController*.cpp.
class GameControllerScript : public Component {
public:
    static constexpr int kExitCount = 4;
    static constexpr int kNoSlot = -1;
    /// What the player has after a problem screen, at the least.
    static constexpr float kRestedStamina = 100;
    /// Real seconds between the capture and the game-over scene.
    static constexpr float kGameOverDelay = 1.5f;

    // The run.

    std::string mode;   ///< one of the modes of RunRules.h
    std::string scene;  ///< the name of the scene it is played in
    int notebooks = 0;
    int maxNotebooks = 7;
    int failedNotebooks = 0;
    int exitsReached = 0;
    bool spoopMode = false;   ///< the chase is on
    bool finaleMode = false;  ///< every notebook is in, and the exits are open
    bool played = false;      ///< the finale is being announced
    bool HadQuiz = false;
    bool HasUsedCollectedItems = false;
    float time = 0;          ///< seconds of a multiplayer game
    float TestDuration = 0;  ///< seconds of blindness left
    bool gainStamina = false;
    bool CanNotPlayFinaleSounds = false;
    bool exitModeCheatActive = false;  ///< the school is red

    // What covers the game.

    bool learningActive = false;
    bool gamePaused = false;
    bool cheatConsoleActive = false;  ///< the cheat panel or the log window is open
    bool onConsole = false;           ///< the log window is open
    bool mouseLocked = false;
    bool lostConnection = false;  ///< the cursor was freed because the pad went away

    // Cheats.

    bool debugMode = false;  ///< characters cannot touch the player
    bool noclipEnabled = false;
    bool mode42enabled = false;
    bool infiniteItems = false;

    // Game over.

    float gameOverDelay = kGameOverDelay;
    bool done1 = false;  ///< its first frame has passed
    /// The game has ended here, and the menu loads behind the school's last notice: a capture then leads to neither
    /// another scene nor the onlookers' view, which would take the school, and the waiting menu with it, away.
    bool menuComing = false;
    bool vibrated = false;
    bool FakeBan = false;
    float chances = 0;  ///< decides whether the default buzz piles up on itself
    ClipRef LoserBuzz;

    // Items.

    std::array<Item, kSlotCount> item{};
    int itemSelected = 0;
    std::vector<std::string> itemNames;  ///< by id; some modes rename the teleporter
    bool Can_UseItems = true;
    bool Can_SwitchItemSlots = true;
    float ItemCooldownDuration = 0;
    std::array<float, kItemCount> ItemCooldownTimer{};  ///< seconds left, by id
    bool ItemCooldownTimerHUD = false;
    int AlarmClocks = 0;  ///< placed by this player in multiplayer
    int Clouds = 0;
    int CurrentHammerSlot = kNoSlot;  ///< where the doctor's own hammer is
    bool IsGoingToCarryDRRHammer = false;
    Ref<Object> HammerDivuro;  ///< the doctor's hammer, once dropped

    // The player and the characters. A scene may lack any character.

    Ref<PlayerScript> player;
    Ref<Collider> playerColider;
    Ref<CameraScript> cameraScript;
    Ref<Object> tovin;
    Ref<TovinScript> tovinScrpt;
    Ref<Object> principal;
    Ref<PrincipalScript> principalNPC;
    Ref<Object> vudi;
    Ref<Object> duzeriru;
    Ref<DuzeriruScript> duzeriruScript;
    Ref<Object> davurAvave;
    Ref<Object> bully;
    Ref<Object> firstPrize;
    Ref<FirstPrizeScript> firstPrizeScript;
    Ref<FifthPrizeScript> fifthPrize;
    Ref<DrDivuro> DoctorDivuro;
    Ref<Test> LookAtGuy;
    Ref<Object> mrsZude;
    Ref<Zude> MrsZudeNPC;
    Ref<ZurizScript> zuriz;
    LayerMask CharacterMask = LayerMask::Of({Layer::Character});

    // The school.

    Ref<EntranceScript> entrance_0, entrance_1, entrance_2, entrance_3;
    Ref<TovinTV> TV;
    Ref<Object> tovinTutor;
    Ref<AudioSource> tutorTovin;
    Ref<AudioQueueScript> AudMan;  ///< the tutor's lines
    Ref<SystemTimeScript> systemTime;
    Ref<Object> map;
    Ref<Object> quarter;  ///< the first notebook's prize; later prizes appear in its place
    Ref<FlashlightScript> flashlight;
    Ref<DangerousTeleporter> teleporter;
    Ref<HideAndSeekGame> HASManager;
    Refs<NotebookScript> notebooksActive;
    Refs<Object> itemsActive;  ///< the pickups that the scene started with
    Ref<Object> badEnding, goodEnding, challengeEnding, cheatedEnding, gEnding, bEnding;
    MaterialRef WhiteWall;
    Color redColor{0.6f, 0, 0, 1};  ///< of the fog, while the school is red

    // Templates.

    Ref<Object> sodaSpray, alarmClock, bananaPeel, Cloud, Grapple;
    Ref<Object> itemQuarter;  ///< of every dropped item

    // Panels and overlays.

    Ref<Object> cheatConsole;
    Ref<CheatScript> cheatingConsole;
    Ref<Text> exitText, fourtyTwoText, noClipText;
    Ref<Object> MultiplayerEvents;
    Ref<Object> SpectatingDisplay;
    Ref<Object> MobileControls;
    Ref<Object> RestartLoad;
    Ref<Object> Captions;
    Ref<CaptionsManager> CM;

    // The HUD.

    std::string HudVersion = "1";
    std::string enableHud;
    bool StaminaPercentage = false;
    bool OverrideStaminaDesign = false;  ///< someone else writes the stamina text
    Ref<Object> hud;
    Ref<Object> reticle;
    Ref<Object> pauseText;
    Ref<Object> highScoreText;
    Ref<Object> notebook;
    Ref<Text> notebookCount;
    Ref<Animator> NotebookIcon;
    Ref<Object> exitsR;
    Ref<Text> exitCount;
    Ref<Animator> ExitIcon;
    std::array<Ref<Image>, kSlotCount> itemSlot;
    std::array<int, kSlotCount> itemSelectOffset{-202, -164, -126, -92, -54, -17};
    Ref<Rect> itemSelect;
    Ref<Text> itemText;
    Ref<Text> warning;           ///< the stamina text
    std::vector<Color> colored;  ///< the stamina's colours, evenly spread from empty to full
    Ref<Object> characterTime;
    Ref<Text> characterTimeText;
    Ref<Object> timeBig;
    Ref<Text> timeBoots;
    Ref<Object> SquishGB;
    Ref<Text> SquishTimer;
    Ref<Animator> bootsAnimation;

    // Sound.

    Ref<AudioSource> audioDevice;
    Ref<AudioSource> ExitNoise;
    Ref<AudioSource> schoolMusic, learnMusic, LearnProblem2, LearnProblem3;
    ClipRef aud_NotebookCollect, aud_Prize, aud_NewPrize, aud_prizeMouse, aud_RON, aud_AllNotebooks, aud_Hang;
    ClipRef aud_ErrorMaybe, aud_Soda, aud_Spray, aud_Whistle, CoinDrop, Crunch, HammerSound_TempVariable;
    ClipRef aud_MachineQuiet, aud_MachineStart, aud_MachineRev, aud_MachineLoop, aud_Switch, aud_Outage;
    ClipRef aud_buzz;
    std::vector<ClipRef> aud_buzzes;
    std::vector<ClipRef> bonusMusic;
    ClipRef tovinHAS, tovinYGLKP, tovinWFLKP, tovinIGH, tovinIGS, tovinCountdown;

    static void Describe(Fields& fields);

    // GameControllerStart.cpp

    void Awake() override;
    void Start() override;

    // GameControllerFrame.cpp

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void PauseGame();
    void UnpauseGame();
    /// Does nothing while something that needs the cursor is open.
    void LockMouse();
    void UnlockMouse();
    bool IsSpectating() const;
    /// Plays the scene again from its start.
    void restartga();
    /// Tells the rich-presence service, if there is one, that the run has moved on.
    static void UpdatePresence();

    // GameControllerGameOver.cpp

    /// A problem screen gets one of the first two, which are short.
    ClipRef GetRandomBuzz(bool IsQuiz) const;
    void SetBuzzClip(ClipRef clip);
    void SetGameOverDelay(float seconds);
    /// The joke ban: a jumpscare, and a fatal error in place of the game-over scene.
    void Ban();

    // GameControllerItems.cpp

    Item SelectedItem() const { return item.at(itemSelected); }
    std::optional<int> FirstSlotWith(Item wanted) const;
    bool HasItem(Item wanted) const;
    const std::vector<std::string>& GetItemNames() const { return itemNames; }
    /// Into the first empty slot; with none, it swaps with the selected item, which is left at `itemPosition`.
    /// False if that item cannot be dropped: nothing has changed, and the pickup must stay.
    bool CollectItem(Item collected, Vec3 itemPosition);
    void GetItem(int slot, Item given);
    void LoseItem(int slot);
    /// Uses up the selected item.
    void ResetItem();
    void UseApple();
    void UsePass();
    /// False only for the hook of the grappling variant.
    static bool CanDrop(Item dropped);
    /// Makes a pickup; the slots are not touched. Throws `Error` for what cannot be dropped.
    void DropItem(Vec3 pos, Item dropped);
    /// The same for an item that another player dropped, which earns the local player nothing.
    void PlaceDroppedItem(Vec3 pos, Item dropped);
    void DropHammer(Vec3 pos);
    void MagicallyTeleportTheHammerBack();
    void TakeAwayHammer();
    bool HasHammer();
    void UpdateItemName();
    void UpdateItemSelection();
    void DecreaseItemSelection();
    void IncreaseItemSelection();
    void SelectMobileItem(int slot);

    // GameControllerItemUse.cpp

    void UseItem();
    void UseMobileItemButton();
    void WearBoots();
    void BootsOff();
    void CreateCloud(Vec3 pos);

    // GameControllerNotebooks.cpp

    /// The swinging doors and the elevators let nobody through before the second notebook.
    bool AreHallsOpen() const { return notebooks >= 2; }
    void CollectNotebook();
    void ActivateLearningGame();
    /// Destroys `subject`, the problem screen, if there was one.
    void DeactivateLearningGame(Ref<Object> subject);
    void SetLearnMusicStage(int problem);
    /// Starts the chase if need be, and angers the head teacher.
    void GetAngry(float value);
    void ActivateSpoopMode();
    void ActivateFinaleMode();
    void FadeMusicDown();
    void Fliparoo();

    // GameControllerExits.cpp

    /// The last exit stays open; it is also true once the player is through.
    bool IsOneExitLeft() const { return exitsReached >= kExitCount - 1; }
    void ExitReached();
    /// Toggles the red look.
    void EnableExitMode();
    void EnableExitMode(bool red);
    void SetTextWhite();
    void SetTextBlack();
    /// Silences the finale's machine for good.
    void StopNoise();

    // GameControllerHud.cpp

    bool HasSecondHud() const { return HudVersion == "2"; }
    void UpdateNotebookCount();
    void UpdateExitCount();
    void HandOverToNull();
    void PunishCheating();
    std::string GetBlindedTimer() const;
    /// Black, or white while the school is red.
    void ColorHudText(Text& label) const;
    /// The colour of `colored` at a fraction of the bar.
    Color StaminaColor(float fraction) const;

    // GameControllerLayout.cpp

    /// Places the second layout's stamina widgets and timers for touch or for the desktop.
    void MoveSlider();

    // game/saves/RunState.cpp

    /// Opens the save menu, where that is allowed.
    void LoadSaves();
    void LoadPlayer(const std::string& fileName);
    void RefreshScores();

    // GameControllerCheats.cpp

    void ShowCheatConsole();
    void HideCheatConsole();
    /// The head teacher comes back only if he has a reason to be there.
    void SetAllCharacters(bool response);
    void noclip();
    /// Does not count as cheating.
    void SetNoclip(bool noclipenable);
    void mode42();
    void playerJumpscare();
    void DespawnVudi();
    /// From now on the cheat panel closes as soon as it opens, with that reason in a popup.
    void hideCheatMenu(const std::string& reason);

private:
    friend class ItemUse;

    void StartRun();
    void StartSchool();
    void UseSecondLayout();
    void UpdateGameOver();
    void UpdateCooldowns();
    void ShowCooldown();
    void UpdateSlotKeys();
    void UpdateFinale();
    void ShowExitCounter();
    void UpdateStaminaText();
    void UpdateTimerTexts();

    std::vector<Subscription> watchedSettings;
    RoutineHandle invisibility;
};

}  // namespace zt
