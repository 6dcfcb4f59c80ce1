/*
 * Runs the game against NULL, from preparing the school to the boss fight and the ending. Awake
 * publishes Instance and sets the controller up, Start rewires notebooks, exits and pickups, and
 * the first LateUpdate hides the other characters. From then on NullHit drives the fight through
 * health: the first hit starts three routines side by side that prepare the boss, speed the player
 * up and scramble the display. Their waits are tuned to one another, all in real time, so changing
 * one delay means checking the others.
 */
#include "game/modes/NullManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/NullScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/core/CaptionsManager.h"
#include "game/core/Settings.h"
#include "game/learning/NullGameScript.h"
#include "game/modes/ModeDetector.h"
#include "game/modes/NullExit.h"
#include "game/modes/NullMusicManager.h"
#include "game/modes/NullRotationManager.h"
#include "game/modes/ProjectileSpawner.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<NullManager> registration{"NullManager"};

constexpr Vec3 kNullStart{5, 4, 5};
constexpr float kHitSpeedUp = 4;
constexpr float kStunnedSpeed = 17;
constexpr float kBossSpeed = 36, kOldBossSpeed = 40;
constexpr float kNullBossSpeed = 28, kNullOldBossSpeed = 36;
constexpr float kNullEasySpeed = 16, kNullOldEasySpeed = 24;
constexpr float kSpeedGrowth = 4;  ///< a second, while he is stunned by the first hit
constexpr float kFastestStun = 40;
constexpr int kFirstPace = 8, kSecondPace = 5, kLastPace = 2;
constexpr float kScrambleTint = 0.03f;
constexpr float kStrongestShake = 120;
constexpr float kShakeRise = 75, kShakeFall = 600;  ///< a second

/// What the scramble draws from: no "j", no "m", and one empty entry that drops a character.
constexpr auto kLetters = std::to_array<std::string_view>(
    {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
     "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "a", "b", "c", "d", "e", "f", "g", "h",
     "i", "",  "k", "l", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"});

/// Replaced by chalk or the invisible item: what would hurt, open or help too much against him.
constexpr auto kExchanged = std::to_array<std::string_view>({"Pickup_Apple", "Pickup_Key", "Pickup_Pencil"});
constexpr int kScissorsExchanged = 3;

std::string Scrambled(size_t length) {
    std::string letters;
    for (size_t drawn = 0; drawn < length; ++drawn) {
        // Rounding a draw from 0 to 50 stays within the 51 entries. The first and the last come up
        // half as often as the rest, because only half a step rounds to them.
        letters += kLetters.at(static_cast<size_t>(RoundToInt(Random::Float(0, kLetters.size() - 1))));
    }
    return letters;
}

std::string HitsText(int health, bool secondHud) {
    // A health of 7 reads "7/10 Hits", or just "7/10" on the second display.
    return format("{}/10{}", health, secondHud ? "" : " Hits");
}

Color FromHsv(float hue, float saturation, float value) {
    // Hue runs from 0 to 1 around the colour circle. For 0 the three channels come out as 2, 0 and
    // 0 before the clamp, which is pure red; a third gives pure green. Saturation then blends from
    // white, and value darkens the result.
    const Vec3 channels = glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 rgb = value * glm::mix(Vec3(1), channels, saturation);
    return {rgb.r, rgb.g, rgb.b, 1};
}

}  // namespace

Color RandomHue() {
    // Saturation and brightness are drawn as well, so pale and nearly black colours occur too.
    return FromHsv(Random::Float(0, 1), Random::Float(0, 1), Random::Float(0, 1));
}

void NullManager::Describe(Fields& fields) {
    using Self = NullManager;
    fields.Required("Music", &Self::Music).Required("NULL", &Self::Null).Required("gc", &Self::gc);
    fields.Required("NULLGame", &Self::NULLGame).Required("Ending", &Self::Ending);
    fields.Required("ProjectileSpawnr", &Self::ProjectileSpawnr);
    fields.Optional("Texts", &Self::Texts).Optional("PreviousStrings", &Self::PreviousStrings);
    fields.Optional("Enabled", &Self::Enabled).Optional("Duration", &Self::Duration);
    fields.State("health", &Self::health).State("BossFight", &Self::BossFight);
    fields.State("KillAllowance", &Self::KillAllowance).State("Initiated", &Self::Initiated);
    fields.Action("NullHit", &Self::NullHit).Action("PlayerIncrease", &Self::PlayerIncrease);
}

void NullManager::Awake() {
    Instance = this;
    gc->ActivateSpoopMode();
    gc->mode = kStoryMode;
    gc->UpdateNotebookCount();
    if (gc->principalNPC) gc->aud_AllNotebooks = gc->principalNPC->aud_Delay;
    health = kFullHealth;
}

void NullManager::Start() {
    gc->player->SetPosition(kNullStart);
    for (const Ref<NotebookScript>& notebook : FindAll<NotebookScript>(Inactive::Include)) {
        // The notebooks of the wall machines are told by their object's name and keep their own
        // game.
        if (notebook->Name().find("NoQuiz") != std::string::npos) continue;
        notebook->learningGame = NULLGame;
        notebook->notebookType = "NULL";
    }
    for (const Ref<EntranceScript>& entrance : FindAll<EntranceScript>(Inactive::Include)) {
        // The reference is handed over right after adding, because NullExit reads the player from
        // it in its Start.
        entrance->object.Add<NullExit>().gc = gc;
    }
    for (const std::string_view name : kExchanged) {
        // One lookup for each name, so further pickups of that name stay as they are. The scissors
        // below get three.
        if (const Ref<Object> pickup = FindObject(name)) ChangeItem(*pickup);
    }
    for (int exchanged = 0; exchanged < kScissorsExchanged; ++exchanged) {
        if (const Ref<Object> scissors = FindObject("Pickup_SafetyScissors")) ChangeItem(*scissors);
    }
}

void NullManager::LateUpdate() {
    // The flag is set in the same step, so FirstFrame runs once and is left to the first
    // LateUpdate rather than to Start.
    if (!std::exchange(Initiated, true)) FirstFrame();
    if (Enabled) ScrambleLetters();
}

void NullManager::OnDestroy() {
    // Another manager may have taken the place already, and its entry must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void NullManager::FirstFrame() {
    if (const Ref<Object> characters = FindObject("Characters")) characters->SetActive(false);
    if (const Ref<Object> hammer = FindObject("Pickup_HammerDivuroOrigin")) hammer->SetActive(false);
}

void NullManager::ChangeItem(Object& pickup) {
    // The qualifier is needed: without it the call would find this very method and never return.
    zt::ChangeItem(pickup);
}

void NullManager::ScrambleLetters() {
    // The letters change every frame, but the look only every 0.03 seconds. At 60 frames a second
    // that is every second frame.
    if (NextTint > 0) NextTint -= Time::UnscaledDelta();
    for (size_t index = 0; index < Texts.size(); ++index) {
        // A text that the scene gave no length is left alone.
        if (index >= PreviousStrings.size() || !Texts[index]) continue;
        Text& text = *Texts[index];
        // Below half a second the look is left alone; up to one second it is plain black, and
        // beyond that bold in random colours.
        if (NextTint <= 0 && Duration >= 0.5f && Duration <= 1) {
            text.font = Font::Mono;
            text.color = kBlack;
        } else if (NextTint <= 0 && Duration > 1) {
            text.font = Font::Bold;
            text.color = RandomHue();
        }
        // The length is an upper limit, since the empty entry among the letters can make the
        // result shorter.
        text.text = Scrambled(PreviousStrings[index].size());
    }
    // Reset only after the loop, so that one pass treats all the texts alike.
    if (NextTint <= 0) NextTint = kScrambleTint;
}

void NullManager::PlayerIncrease(float setSpeed) {
    gc->player->walkSpeed += setSpeed;
    gc->player->runSpeed += setSpeed;
}

void NullManager::NullHit() {
    // The value before the hit decides the stage, so a full health marks the first hit, which only
    // opens the fight and returns early.
    const int before = health--;
    if (before == kFullHealth) {
        BossFight = false;
        for (const Ref<Object>& projectile : ProjectileSpawnr->Projectiles) Destroy(projectile);
        ProjectileSpawnr->Projectiles.clear();
        ProjectileSpawnr->spawnCooldown = 5;
        ProjectileSpawnr->objects = 0;
        // The projectiles were just destroyed, so the player can't be left holding one.
        gc->player->heldObject = false;
        gc->player->walkSpeed = gc->player->runSpeed = kStunnedSpeed;
        StartRoutine(AfterBossStart());
        StartRoutine(ScrambleTexts());
        StartRoutine(SpeedConstantIncrease());
        return;
    }
    // These are values before the hit, so the music speeds up as health drops to 7, 4 and 1.
    if (before == kFirstPace || before == kSecondPace || before == kLastPace) Music->IncreaseSpeed();
    if (health == 2) {
        gc->exitCount->rightToLeft = false;
        gc->itemText->rightToLeft = true;
    }
    // Integer division thins the supply out: health 8 and 7 bring two projectiles, 6 to 4 bring
    // one, and from 3 down none. At 0 the division of -1 by 3 also gives 0.
    if (health <= kFullHealth - 2) SpawnProjectiles((health - 1) / 3);
    // Hits landed before the boss has started add no speed, as AfterBossStart sets a fixed one
    // anyway. From 36, two later hits give 44.
    if (BossFight) PlayerIncrease(kHitSpeedUp);
    if (health <= 0) {
        Settings::SetInt("NULL_FirstTime", 0);
        Ending->SetActive(true);
    }
}

void NullManager::UpdateVertexValue(float v) {
    for (const Ref<Text>& text : PreviousTexts) {
        // A text may have been destroyed since the list was made.
        if (text) text->jitter = v;
    }
}

void NullManager::SpawnProjectiles(int count) {
    for (int spawned = 0; spawned < count; ++spawned) ProjectileSpawnr->SpawnProjectile();
}

Routine NullManager::AfterBossStart() {
    co_await RealSeconds(Null->Null_Hit->Length());
    // NULL may not kill while he is held in place for his speech; this is lifted together with the
    // hold below.
    KillAllowance = false;
    Null->forcedToStop = true;
    Null->audioDevice->PlayOneShot(Null->Null_Regret);
    if (gc->CM) gc->CM->CreateCustomCaption(*Null->audioDevice, "Null_PreBoss_Start", 8, 0);
    Null->SetLook(kWhite, NullScript::kNormalCutoff);
    co_await RealSeconds(0.5f);
    Music->InitiateStart();
    // With the half second above, the fight starts 8.4 seconds after the hit sound has ended.
    co_await RealSeconds(7.9f);
    KillAllowance = true;
    Null->forcedToStop = false;
    Null->targetPlayer = true;
    BossFight = true;
    const bool older = Null->PreV3_0_3Changes;
    // Replaces the speed that SpeedConstantIncrease reached, and must come after that routine has
    // finished, which would overwrite it otherwise.
    gc->player->walkSpeed = gc->player->runSpeed = older ? kOldBossSpeed : kBossSpeed;
    if (NullScript::EasyMode) {
        Null->SetSpeed(older ? kNullOldEasySpeed : kNullEasySpeed);
    } else {
        Null->SetSpeed(older ? kNullOldBossSpeed : kNullBossSpeed);
    }
}

Routine NullManager::SpeedConstantIncrease() {
    // From 17 to 40 at 4 a second takes 5.75 seconds, less than the 8.4 that AfterBossStart waits
    // at the least.
    for (float speed = kStunnedSpeed; speed <= kFastestStun; speed += kSpeedGrowth * Time::UnscaledDelta()) {
        gc->player->walkSpeed = gc->player->runSpeed = speed;
        co_await NextFrame();
    }
    // The loop ends by stepping past the limit, so the exact top speed is set once more.
    gc->player->walkSpeed = gc->player->runSpeed = kFastestStun;
}

Routine NullManager::ScrambleTexts() {
    // Together with the 0.918 seconds further down this makes 8.368 after the hit sound, so the
    // shaking begins just before AfterBossStart opens the fight.
    co_await RealSeconds(Null->Null_Hit->Length() + 7.45f);
    Music->DisableOnBeatText = true;
    NullRotationManager& rhythm = *Music->SchoolRhythm;
    rhythm.GlitchStart = true;
    rhythm.Intensity = 3.25f;
    rhythm.Multiplier = 0;
    PreviousTexts.clear();
    // Hidden texts of the display are gathered as well, so that one shown during the shaking
    // shakes along.
    for (const Ref<Text>& text : FindAll<Text>(Inactive::Include)) {
        if (text->object.IsInside(*gc->hud)) PreviousTexts.push_back(text);
    }
    co_await RealSeconds(0.918f);

    // The rise to 120 takes about 1.6 seconds. The shake then holds there until GlitchStart is
    // cleared, and falls back within about 0.2 seconds.
    float shake = 1;
    while (shake < kStrongestShake) {
        shake += kShakeRise * Time::UnscaledDelta();
        UpdateVertexValue(shake);
        co_await NextFrame();
    }
    while (rhythm.GlitchStart) co_await NextFrame();
    while (shake > 1) {
        // The limit of 1 keeps a long frame from taking the shake below zero.
        shake = std::max(shake - kShakeFall * Time::UnscaledDelta(), 1.0f);
        UpdateVertexValue(shake);
        co_await NextFrame();
    }

    // Has to come before the list is cleared, or the texts would keep a jitter of 1.
    UpdateVertexValue(0);
    PreviousTexts.clear();
    Atmosphere::Current().ambient = kWhite;
    gc->warning->text = "ERROR";
    gc->warning->color = kRed;
    ShowHits();
    gc->itemText->text = gc->HasSecondHud() ? "Nothing " : " Nothing ";
    Music->DisableOnBeatText = false;
    // Stands in for the projectiles that the first hit destroyed: two at a health of 9.
    SpawnProjectiles((health - 1) / 3);
}

void NullManager::ShowHits() {
    gc->exitCount->text = HitsText(health, gc->HasSecondHud());
}

}  // namespace zt
