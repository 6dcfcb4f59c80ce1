/*
 * Writes the local time on the HUD and, when it is three o'clock in the school, runs a timed
 * scare. Update drives it all: it writes the text, advances Survive while `time` is set, picks the
 * colour, silences the music and calls threeAM once. In multiplayer threeAM also takes the player
 * out of the room. With the clock hidden Update stops after the statistics, so the sequence
 * neither starts nor advances.
 */
#include "game/session/hud/SystemTimeScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/characters/TovinScript.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/events/FogScript.h"
#include "game/frontend/SceneFlow.h"
#include "game/multiplayer/Chat.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/school/SchoolLights.h"

namespace zt {
namespace {

const Registration<SystemTimeScript> registration{"SystemTimeScript"};

/// One more sound joins every half minute; the seventh brings the red fog, and the head teacher comes half a minute
/// after it.
constexpr float kSoundInterval = 30;
// Seven intervals of 30: the sound at index 6 joins at 180 seconds, and the scare follows 30
// later.
constexpr float kScareAt = 210;
constexpr float kRedFogDensity = 0.09f;

std::string StatsLine() {
    return format("<size=7><color=grey>{}</color></size>", InputManager::Stats);
}

}  // namespace

void SystemTimeScript::Describe(Fields& fields) {
    using Self = SystemTimeScript;
    fields.Required("timeText", &Self::timeText).Required("gc", &Self::gc);
    fields.Optional("creepySound1", &Self::creepySound1)
        .Optional("creepySound2", &Self::creepySound2)
        .Optional("creepySound3", &Self::creepySound3)
        .Optional("creepySound4", &Self::creepySound4)
        .Optional("creepySound5", &Self::creepySound5)
        .Optional("creepySound6", &Self::creepySound6)
        .Optional("creepySound7", &Self::creepySound7);
    fields.Optional("redStatic", &Self::redStatic).Optional("tovinScript", &Self::tovinScript);
    fields.State("TimeShown", &Self::TimeShown).State("threeDarkness", &Self::threeDarkness).State("doIt", &Self::doIt);
    fields.State("time", &Self::time).State("survival", &Self::survival).State("jumpscare", &Self::jumpscare);
    fields.Action("threeAM", &Self::threeAM);
}

void SystemTimeScript::Start() {
    if (!tovinScript) tovinScript = gc->tovinScrpt;
    // The stored value is applied by hand, so the first Update already follows it.
    OnSettingChanged("TimeHud", Settings::GetString("TimeHud", "true"));
    watching = Settings::Watch<std::string>("TimeHud",
                                            [this](const std::string& value) { OnSettingChanged("TimeHud", value); });
}

void SystemTimeScript::OnSettingChanged(const std::string& key, const std::string& value) {
    if (key != "TimeHud") return;
    // Only the exact text "true" shows the clock; any other value hides it.
    TimeShown = value == "true";
    if (!TimeShown) timeText->text.clear();
}

std::array<Ref<AudioSource>, 7> SystemTimeScript::CreepySounds() const {
    return {creepySound1, creepySound2, creepySound3, creepySound4, creepySound5, creepySound6, creepySound7};
}

void SystemTimeScript::Update() {
    if (!TimeShown) return ShowStats();

    const Time::DateTime now = Time::LocalNow();
    // Minutes and seconds are padded and the hour is not, as in 3:05:09.
    timeText->text = format("{}:{:02}:{:02}", now.hour, now.minute, now.second);
    if (Settings::GetBool("Debug", false)) timeText->text += "\n" + StatsLine();
    // threeAM sets `time` further down, so counting begins on the frame after it. The count does
    // not look at the hour: begun at 3:59:00, it ends at 4:02:30 if time is never stopped.
    if (time) Survive();

    threeDarkness = IsThreeOClock();
    if (threeDarkness) {
        RedText();
    } else if (gc && (gc->exitModeCheatActive || gc->scene == "CampScene")) {
        WhiteText();
    } else {
        BlackText();
    }
    if (!gc || !threeDarkness || gc->scene != InputManager::IsSchoolScene()) return;
    // Repeated every frame of the hour, so music that something else starts is silenced again.
    gc->schoolMusic->Stop();
    gc->learnMusic->Stop();
    // Nothing here clears doIt, so the sequence begins once for each component.
    if (!doIt) threeAM();
}

void SystemTimeScript::ShowStats() {
    timeText->text = Settings::GetBool("Debug", false) ? StatsLine() : "";
}

void SystemTimeScript::RedText() {
    // The outline keeps the colour that BlackText or WhiteText last gave it.
    timeText->color = kRed;
}

void SystemTimeScript::BlackText() {
    timeText->color = kBlack;
    timeText->outline = kWhite;
}

void SystemTimeScript::WhiteText() {
    timeText->color = kWhite;
    timeText->outline = kBlack;
}

void SystemTimeScript::threeAM() {
    doIt = true;
    // The first sound starts here, which is why Survive begins its loop at index 1.
    if (creepySound1) creepySound1->Play();
    time = true;
    if (!MultiplayerManager::isActive) return;
    // Whoever plays at three leaves the room, with a word to the others, and is left alone in his school.
    if (const Ref<Chat> chat = Chat::Manager) {
        chat->isOpened = true;
        // The message has to go out before the disconnect below, while there is still a room to
        // send it to.
        chat->SendMsg("was kicked for playing at 3 AM and cheating.");
        chat->isOpened = false;
    }
    // The empty action replaces whatever was set before, such as a return to the main menu, so the
    // player stays in the school.
    Client::DisconnectAction = [](const std::exception&, DisconnectCause) {};
    if (const Ref<Client> client = MultiplayerManager::instance->client) {
        // His game is over before he leaves it, or leaving a running game would send him back to the start.
        client->Started = false;
        client->service.Disconnect();
    }
    if (const Ref<Chat> chat = Chat::Manager) {
        chat->AddMessage(std::string(26, '\n') + "Access to chat by pressing the chat button.");
    }
}

void SystemTimeScript::Survive() {
    // Scaled time, so the countdown waits while time is stopped.
    survival += Time::Delta();
    gc->debugMode = true;
    if (jumpscare) return;

    const auto sounds = CreepySounds();
    for (size_t index = 1; index < sounds.size(); ++index) {
        const Ref<AudioSource>& sound = sounds.at(index);
        // At 65 seconds the sounds at index 1 and 2 are due (30 and 60) and index 3 waits for 90.
        // A sound that has run out is started again, so they pile up.
        if (sound && survival >= kSoundInterval * static_cast<float>(index) && !sound->IsPlaying()) sound->Play();
    }
    // Applied anew each frame from 180 seconds until the scare, which overrides other changes to
    // the fog.
    if (survival >= kSoundInterval * 6) {
        if (redStatic) redStatic->SetActive(true);
        if (const auto fog = gc->Get<FogScript>()) fog->stopFog = true;
        FogControllerScript::EnableFog(true);
        FogControllerScript::FogDensity(kRedFogDensity);
        FogControllerScript::ChangeFogColor(kRed);
    }
    if (survival < kScareAt) return;

    jumpscare = true;
    for (const Ref<AudioSource>& sound : sounds) {
        if (sound) sound->Stop();
    }
    if (redStatic) redStatic->SetActive(false);
    // Update no longer calls Survive, while doIt stays set, so the sequence does not begin again
    // within the same hour. The red fog is left as it is.
    time = false;
    if (tovinScript) tovinScript->SpoopyJumpscare();
}

}  // namespace zt
