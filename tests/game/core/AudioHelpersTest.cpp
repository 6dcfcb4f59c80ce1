/*
 * Plays small scenes frame by frame and checks which clips start, in what order and at what point
 * of playback. The fixture's tones A, B and C last one second each, so the time stepped tells
 * which clip should be sounding. Starts are gathered in one list through a subscription, while
 * position, pitch and pausing are read from the source itself.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/Settings.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "support/Game.h"
#include "support/Tone.h"

namespace zt {
namespace {

using testing::ElementsAre;

class AudioHelpers : public Game {
protected:
    AudioHelpers() {
        for (const char* name : {"A", "B", "C"}) MountTone(name, 1);
    }

    // Declared before the subscription, so it is built first and outlives the callback that writes
    // to it.
    std::vector<std::string> started;
    Subscription listening = Audio::Started().Subscribe([this](const std::string& clip) { started.push_back(clip); });
};

TEST_F(AudioHelpers, TheQueueSpeaksInTurnAndClearingLetsALineFinish) {
    Show(R"(<Object name="Mouth"><AudioQueueScript/><AudioSource/></Object>)");
    auto& queue = The<AudioQueueScript>();
    for (const char* name : {"A", "B", "C"}) queue.Queue(ClipRef(name));
    // At 1.5 s A is over and B is halfway, so clearing the queue takes away only C.
    StepSeconds(1.5f);
    queue.ClearQueue();
    Step();
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre("B"));
    StepSeconds(2);
    EXPECT_THAT(started, ElementsAre("A", "B"));

    // No frame runs in between, so nothing leaves the queue and the limit of 100 shows.
    for (int line = 0; line < 150; ++line) queue.Queue(ClipRef("A"));
    EXPECT_EQ(queue.AudioInQueue(), 100);
}

TEST_F(AudioHelpers, OnlyTheMainPlayersQueueSpeaks) {
    Show(R"(<Object name="Mouth"><AudioQueueScript/><AudioSource/></Object>
            <Object name="Room"><MultiplayerManager/></Object>)",
         "School");
    ASSERT_TRUE(MultiplayerManager::IsFollower());
    The<AudioQueueScript>().Queue(ClipRef("A"));
    Step();
    // A was queued while this player was not the main one. It is dropped, not held back, so the
    // change does not bring it out.
    MultiplayerManager::instance->isMainPlayer = true;
    The<AudioQueueScript>().Queue(ClipRef("B"));
    Step();
    EXPECT_THAT(started, ElementsAre("B"));
}

TEST_F(AudioHelpers, AnIntroHandsOverToALoopWhoseStretchRepeats) {
    Show(R"(<Object name="Band"><AudioSourceDelay clipLengthDelay="C" clip="A" toPlay="."/>
              <AudioSource playOnAwake="1"/><AudioIntroAndLoop Loop="B" audioDevice="."/></Object>
            <Object name="Repeat" active="0"><AudioSourceLoop audioSource="/Band" LoopStart="0.5" LoopEnd="0.75"/></Object>)");
    // C lends only its length and is not heard itself. B goes round more than once before 5.1 s,
    // yet counts as a single start.
    StepSeconds(1.9f);
    EXPECT_THAT(started, ElementsAre("A"));
    StepSeconds(3.2f);
    EXPECT_THAT(started, ElementsAre("A", "B"));
    The("Repeat").SetActive(true);
    StepSeconds(1);
    // The stretch from 0.5 to 0.75 has its middle at 0.625 and reaches 0.125 to either side. The
    // limit of 0.15 leaves 0.025 s for a frame that runs past the end.
    const auto leavesTheStretch = [] { return std::abs(The<AudioSource>().PlaybackTime() - 0.625f) > 0.15f; };
    EXPECT_FALSE(StepUntil(leavesTheStretch, 2));
}

TEST_F(AudioHelpers, TheShufflerGoesOnAtTheGamesSpeed) {
    Settings::SetFloat("TimeSpeed", 2);
    Show(R"(<Object name="Radio"><BonusSoundtrack music="A | B | C"/></Object>)");
    // At double speed a clip lasts 0.5 s, so starts fall at 0, 0.5, 1 and 1.5 s. The fourth shows
    // that the shuffler goes on after all three clips.
    StepSeconds(1.9f);
    EXPECT_EQ(started.size(), 4);
    Settings::SetFloat("TimeSpeed", 0.5f);
    EXPECT_EQ(The<AudioSource>().pitch, 0.5f);
}

TEST_F(AudioHelpers, TheMusicPlayerWrapsRoundAndSeeks) {
    Show(R"(<Object name="Menu"><Canvas/><Prefab source="core/Soundtrack"/></Object>)");
    Click("Previous");
    EXPECT_TRUE(Shows("The Register"));
    StepSeconds(5.5f);
    EXPECT_TRUE(Shows("0:05/"));
    // The click lands in the middle of the bar, hence half the clip's length.
    Click("Position");
    const auto& source = *The("Soundtrack").Get<AudioSource>();
    EXPECT_NEAR(source.PlaybackTime(), source.clip->Length() / 2, 1);
    Click("Play");
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace zt
