/*
 * Runs one round of hide and seek as a chain of routines: StartGame sets the round up and starts
 * Intro, which hands over to Seek, which hands over to Round. A round closes in CloseRound,
 * reached either when the search timer runs out or through EndRound. The score, the round number
 * and the player's role travel between rounds in Settings under "HAS_" keys, read in StartGame,
 * while the summary for the results scene goes through the static fields of RoundResults.
 */
#include "game/modes/HideAndSeekGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/TovinScript.h"
#include "game/core/AudioSourceSpeed.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/Settings.h"
#include "game/endings/RoundResults.h"
#include "game/online/DiscordInstancer.h"
#include "game/session/Item.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/HideableLocker.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<HideAndSeekGame> registration{"HideAndSeekGame"};

// Counted from StartGame. An intro of 5 seconds and a count of 30 end at 35, so the voice outlives
// the countdown it has to speak. A longer seekTimer needs a longer lifetime here.
constexpr float kVoiceLifetime = 45;
constexpr float kIntroSeconds = 5;
constexpr float kShortIntroSeconds = 4;
constexpr float kCountdownFrom = 10;
constexpr Vec3 kTovinStart{5, 0, 10};
/// Where the hider's head teacher counts, and where the seeker waits.
constexpr Vec3 kCountingCorner{-45, 0, 45};
constexpr Vec3 kSeekerWait{-45, 4, 45};
constexpr float kAnger = 4;

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

std::string Lower(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void HideAndSeekGame::Describe(Fields& fields) {
    using Self = HideAndSeekGame;
    fields.State("hiderOrSeeker", &Self::hiderOrSeeker).State("rounds", &Self::rounds);
    fields.State("maxRounds", &Self::maxRounds).State("playerWins", &Self::playerWins);
    fields.State("tovinWins", &Self::tovinWins).State("seekTimer", &Self::seekTimer).State("timer", &Self::timer);
    fields.Action("EndRound", &Self::EndRound);
}

void HideAndSeekGame::StartGame() {
    text = FindObject("HAS Text")->Get<Text>();

    // The lines of the count need a source of their own, since Seek switches the tutor's object
    // off. It starts at the tutor's place with the tutor's range.
    Object& voice = CreateObject("Tovin Temporary Audio");
    voice.SetPosition(gc->tovinTutor->Position());
    Destroy(voice, kVoiceLifetime);
    audioDevice = voice.Add<AudioSource>();
    audioDevice->SetRange(gc->tutorTovin->minDistance, gc->tutorTovin->maxDistance);
    audioDevice->group = AudioGroup::Character;
    voice.Add<AudioSourceSpeed>();

    const std::string drawn = Random::Rounded(0, 1) == 1 ? "Hider" : "Seeker";
    // The draw is stored only when no role is saved yet, so later rounds of a series keep the role
    // of the first for as long as the key stays.
    if (!Settings::HasKey("HAS_HOS")) Settings::SetString("HAS_HOS", drawn);
    hiderOrSeeker = Settings::GetString("HAS_HOS", drawn);

    gc->tutorTovin->Stop();
    rounds = Settings::GetInt("HAS_Rounds", 1);
    // The field's own value is the fallback, so a scene may choose another length for a series
    // that has no saved one.
    maxRounds = Settings::GetInt("HAS_MRounds", maxRounds);
    tovinWins = Settings::GetInt("HAS_BWins", 0);
    playerWins = Settings::GetInt("HAS_PWins", 0);
    text->text = format("Round {}/{}\nYou're a {}.\nTime Left: -:--\nTovin: {}   You: {}", rounds, maxRounds,
                        Upper(hiderOrSeeker), tovinWins, playerWins);

    // Only the one apple that the lookup finds is exchanged; its name and its picture change
    // together so that they agree.
    if (const Ref<Object> apple = FindObject("Pickup_Apple")) {
        apple->SetName("Pickup_Chalk");
        if (const auto picture = apple->GetInChildren<Sprite>()) picture->SetImage(PictureOf(Item::ChalkEraser));
    }
    StartRoutine(Intro());
    if (DiscordInstancer::CurrentInstance) DiscordInstancer::CurrentInstance->UpdateActivity();
}

Routine HideAndSeekGame::Intro() {
    // CloseRound leaves "_" here after a player's win and an empty string after a loss. A first
    // round has neither, so the round number has to tell it from a lost one.
    const bool wonLast = Settings::GetString("HAS_KNH", "") == "_";
    const ClipRef& intro = wonLast ? tovinYGLKP : rounds >= 2 ? tovinWFLKP : tovinHAS;
    PlayOneShotWC(*gc->tutorTovin, intro);
    co_await Seconds(!wonLast && rounds >= 2 ? kShortIntroSeconds : kIntroSeconds);
    StartRoutine(Seek());
    if (DiscordInstancer::CurrentInstance) {
        // What is left of the whole round: with the default values 30 + 180, so 210 seconds.
        DiscordInstancer::CurrentInstance->UpdateActivity(static_cast<int>(seekTimer + timer));
    }
}

Routine HideAndSeekGame::Seek() {
    gc->tovinTutor->SetActive(false);
    gc->tovin->SetActive(true);
    TovinScript& tovin = *gc->tovinScrpt;
    // Only the place on the floor plan is taken from the constant; his current height is kept.
    tovin.MyAgent().Warp(WithY(kTovinStart, tovin.Position().y));
    tovin.GetAngry(kAnger, true);
    if (gc->CM) gc->CM->DestroyAllCaptions(false);

    Object& waiting = FindObject("Seek Waiting")->Child(0);
    const bool hiding = hiderOrSeeker == "Hider";
    if (hiding) {
        tovin.SetTarget(kCountingCorner);
        PlayOneShotWC(*audioDevice, tovinIGH);
        ElevatorScript::U(true);
        for (const Ref<HideableLocker>& locker : FindAll<HideableLocker>()) {
            locker->LimitedTime = true;
            locker->AllowCharactersSeeInside = true;
        }
    } else {
        audioDevice->spatial = 0;
        PlayOneShotWC(*audioDevice, tovinIGS);
        waiting.SetActive(true);
        gc->player->SetPosition(kSeekerWait);
        gc->player->Face(0);
    }

    bool counting = false;
    while (seekTimer > 0) {
        // Refreshed in both roles, though the panel is shown only to a seeker, so "Seek Waiting"
        // must have its child and text in either case.
        waiting.GetInChildren<Text>()->text =
            format("You're seeking this round.\nTime Till Seek: {}", RoundToInt(seekTimer));
        text->text = format("Round {}/{}\nYou're a {}.\nTime Till Seek: {}\nTovin: {}   You: {}", rounds, maxRounds,
                            Upper(hiderOrSeeker), GetTimerText(seekTimer), tovinWins, playerWins);
        // The flag is flipped last in the condition, so it stays false until the first frame at
        // ten seconds or less, then lets the countdown start once. From 30 seconds that is about
        // 20 seconds in.
        if (hiding && seekTimer <= kCountdownFrom && !std::exchange(counting, true)) {
            // The voice was left where the tutor stood, so it is brought to the head teacher
            // before he counts.
            audioDevice->object.SetPosition(tovin.Position());
            audioDevice->PlayOneShot(tovinCountdown);
        }
        seekTimer -= Time::Delta();
        co_await NextFrame();
    }
    // The last frame usually steps a little below zero.
    seekTimer = 0;
    if (hiding) {
        tovin.Wander();
    } else {
        waiting.SetActive(false);
        // Placed again, so that the search starts from the same spot and direction even if the
        // player was moved during the wait.
        gc->player->SetPosition(kSeekerWait);
        gc->player->Face(0);
    }
    StartRoutine(Round());
}

Routine HideAndSeekGame::Round() {
    while (timer > 0) {
        text->text = format("Round {}/{}\nYou're a {}.\nTime Left: {}\nTovin: {}   You: {}", rounds, maxRounds,
                            Upper(hiderOrSeeker), GetTimerText(timer), tovinWins, playerWins);
        // The clock stands still during a game over, so the time can't run out then and give a
        // caught hider the win.
        if (!gc->player->gameOver) timer -= Time::Delta();
        co_await NextFrame();
    }
    // Running out of time favours whoever hid: a hiding player wins, a seeking one loses.
    CloseRound(hiderOrSeeker == "Seeker");
}

void HideAndSeekGame::EndRound(bool GameOver) {
    // A hider can't win through here, only by lasting until Round ends. A seeker wins with false.
    CloseRound(hiderOrSeeker == "Hider" || GameOver);
}

void HideAndSeekGame::CloseRound(bool tovinWon) {
    // The timer and a catch can both try to close the round. The first one counts; a second would
    // add another win and save the round number again.
    if (std::exchange(closed, true)) return;
    StopAllRoutines();
    std::string winner;
    if (tovinWon) {
        ++tovinWins;
        Settings::SetString("HAS_KNH", "");
        // The head teacher has the role that the player doesn't.
        winner = format("Tovin ({})", hiderOrSeeker == "Seeker" ? "Hider" : "Seeker");
    } else {
        ++playerWins;
        Settings::SetString("HAS_KNH", "_");
        winner = format("Player ({})", hiderOrSeeker);
    }
    RoundResults::roundMaxed = rounds >= maxRounds;
    // This compares the series so far, not the round just played, and a tie goes to the player: 1
    // to 1 gives true.
    RoundResults::playerWin = playerWins >= tovinWins;
    RoundResults::textToInput =
        format("Round: {}/{}\nPlayer Wins: {}     Tovin Wins: {}\nWho Won? {}\nYou were a {}.\nTime Remaining: {}",
               rounds, maxRounds, playerWins, tovinWins, winner, Lower(hiderOrSeeker), GetTimerText(timer));
    // Saved one ahead for the next StartGame; the summary above still shows the number of the
    // round just played.
    Settings::SetInt("HAS_Rounds", rounds + 1);
    Settings::SetInt("HAS_MRounds", maxRounds);
    Settings::SetInt("HAS_BWins", tovinWins);
    Settings::SetInt("HAS_PWins", playerWins);
    Scenes::Load("HAS Results");
}

// A time of 61.2 gives 1 minute and 1.2 seconds, shown as "1:02". Zero and below show "0:00".
std::string HideAndSeekGame::GetTimerText(float timer) {
    if (timer <= 0) return "0:00";
    int minutes = static_cast<int>(std::floor(timer / 60));
    int seconds = static_cast<int>(std::ceil(std::fmod(timer, 60.0f)));
    // Rounding up can reach a full minute: 59.5 gives 0 minutes and 60 seconds, which is carried
    // over to "1:00" instead of "0:60".
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    return format("{}:{:02}", minutes, seconds);
}

}  // namespace zt
