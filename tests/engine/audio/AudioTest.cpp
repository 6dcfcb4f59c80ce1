/*
 * Plays generated tones through a sound source and checks how long they last, what is reported as
 * playing and how loud the result is. The first fixture sets up a listener and a speaker and
 * measures length by stepping until the source falls silent. The second builds on it, sends the
 * mix to a loopback output and reads peaks from the recorded samples. Lengths are compared within
 * a few frames, since silence is noticed at a step.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MidiPlayer.h"
#include "engine/base/Content.h"
#include "engine/scene/Time.h"
#include "support/Stage.h"
#include "support/Tone.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public Stage {
protected:
    Sound() {
        MountTone("Second", 1);
        MountTone("Half", 0.5f);
        Show(R"(<Object name="Ears"><AudioListener/></Object>
                <Object name="Speaker"><AudioSource clip="Second"/></Object>)");
        source = The<AudioSource>();
    }

    // Measured in unscaled time, because a caller may have set the time scale to 0. A source that
    // does not fall silent ends the wait at the limit of 5 s, and the caller's comparison then
    // fails.
    float SecondsUntilSilent() {
        const double start = Time::UnscaledNow();
        StepUntil([&] { return !source->IsPlaying(); }, 5);
        return static_cast<float>(Time::UnscaledNow() - start);
    }

    Ref<AudioSource> source;
};

TEST_F(Sound, LastsItsLengthOverItsPitchWhateverTheTimeScaleOrMute) {
    Time::SetScale(0);
    source->mute = true;
    // The clip of 1 s has to last 1, 2 and 0.2 s.
    for (const float pitch : {1.0f, 0.5f, 5.0f}) {
        source->pitch = pitch;
        source->Play();
        EXPECT_NEAR(SecondsUntilSilent(), 1 / pitch, 2 * kFrame);
        EXPECT_EQ(source->PlaybackTime(), 0);
    }
}

TEST_F(Sound, LoopsPausesSeeksAndWaits) {
    source->loop = true;
    source->Play();
    // 2.25 s into a looping clip of 1 s is 0.25 s into its third lap. The pause adds nothing to
    // that, and Play goes on from there instead of starting over.
    StepSeconds(2.25f);
    source->Pause();
    StepSeconds(0.5f);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_NEAR(source->PlaybackTime(), 0.25f, 2 * kFrame);

    source->loop = false;
    source->Seek(0.75f);
    EXPECT_NEAR(SecondsUntilSilent(), 0.25f, 2 * kFrame);
    // The clip has run out rather than been paused, so there is nothing to resume. A seek while
    // silent does count: the next Play starts at 0.5 and has 0.5 s left.
    source->Resume();
    EXPECT_FALSE(source->IsPlaying());
    source->Seek(0.5f);
    source->Play();
    EXPECT_NEAR(SecondsUntilSilent(), 0.5f, 2 * kFrame);

    std::vector<std::string> started;
    const Subscription listening =
        Audio::Started().Subscribe([&](const std::string& clip) { started.push_back(clip); });
    // A waiting source counts as playing although its clip is neither announced nor listed yet.
    // After 0.5 s, the other half second of delay and the 1 s clip remain, hence 1.5.
    source->PlayDelayed(1);
    StepSeconds(0.5f);
    EXPECT_THAT(started, IsEmpty());
    EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
    EXPECT_NEAR(SecondsUntilSilent(), 1.5f, 3 * kFrame);
    EXPECT_THAT(started, ElementsAre("Second"));
}

TEST_F(Sound, OneShotsOverlapLeaveTheClipAloneAndAreCapped) {
    // Looping must not reach the one-shots: both end, and the longer one sets the time of 1 s.
    source->loop = true;
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(ClipRef("Second"));
    source->PlayOneShot(ClipRef("Half"));
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre("Second", "Half"));
    EXPECT_EQ(source->clip.Name(), "Second");
    EXPECT_NEAR(SecondsUntilSilent(), 1, 2 * kFrame);

    for (int shot = 0; shot < 500; ++shot) source->PlayOneShot(ClipRef("Half"));
    EXPECT_LT(Audio::PlayingClips().size(), 50);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, EndsWithItsClipOrItsObjectAndStartsOnActivation) {
    source->Play();
    // Changing the clip ends the sound that was playing the old one.
    source->clip = ClipRef("Half");
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->object.SetActive(false);
    // Play on an inactive object does nothing; the sound heard after activation comes from
    // playOnAwake.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Audio::Sources(), IsEmpty());
    source->playOnAwake = true;
    source->object.SetActive(true);
    EXPECT_THAT(Audio::PlayingClips(), ElementsAre("Half"));
}

TEST_F(Sound, TheListenersPauseHoldsAllButTheExempt) {
    source->Play();
    Audio::SetListenerPaused(true);
    // Twice the clip's length passes, yet the source still counts as playing and keeps its whole
    // second for when it is exempted.
    StepSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
    source->ignoreListenerPause = true;
    EXPECT_NEAR(SecondsUntilSilent(), 1, 2 * kFrame);
}

TEST_F(Sound, EveryBuiltClipLoadsAndFaultyOnesAreRefused) {
    for (const std::string& name : Content::List("clips", ".wav")) EXPECT_GT(ClipRef(name)->Length(), 0) << name;
    // 30 bytes end within the headers, which fill 44 bytes in even the plainest WAV file.
    Content::Mount({{"clips/Cut.wav", Content::Read("clips/Half.wav").substr(0, 30)}});
    EXPECT_THROW(ClipRef("Cut"), Error);
    EXPECT_THROW(ClipRef("Missing"), Error);
}

TEST_F(Sound, TheMidiClockTellsEachBeatOnceAtItsSpeed) {
    Show(R"(<Object name="Clock"><MidiPlayer file="Music_Boss" speed="2"/></Object>)");
    auto& player = The<MidiPlayer>();
    std::vector<float> beats;
    const Subscription listening = player.onEvents.Subscribe([&](std::span<const MidiEvent> batch) {
        // A batch may hold several events at one moment. It adds one beat if it has a text event,
        // however many there are, and is then not empty, so its first entry can be read.
        if (std::ranges::count(batch, MidiEvent::kText, &MidiEvent::metaType) > 0)
            beats.push_back(batch[0].milliseconds);
    });
    player.Play();
    // At double speed the file is still running after 50 s and done within 6 more, so it holds
    // between 100 and 112 s of music.
    EXPECT_FALSE(StepUntil([&] { return !player.IsPlaying(); }, 50));
    EXPECT_TRUE(StepUntil([&] { return !player.IsPlaying(); }, 6));
    EXPECT_EQ(beats.size(), 260);

    beats.clear();
    player.Play();
    // Half a second at double speed covers 60000 to 61000 ms. The first beat told must lie within
    // 60000 to 60500, so those skipped by the seek are not made up for.
    player.Seek(60000);
    StepSeconds(0.5f);
    ASSERT_FALSE(beats.empty());
    EXPECT_NEAR(beats.front(), 60250, 250);
}

class Mix : public Sound {
protected:
    struct Loudness {
        float left = 0;
        float right = 0;
    };

    // The base fixture has already made the source. It loops so that a sound is there whenever a
    // test listens.
    Mix() {
        Audio::Begin(Audio::Output::Loopback);
        source->loop = true;
        source->Play();
    }

    /// The peaks of a frame, once the device has settled.
    Loudness Listen() {
        std::vector<float> samples;
        // Each pass replaces the samples, so the first five frames are thrown away and the sixth
        // is measured.
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            samples = Audio::Record(kFrame);
        }
        Loudness peak;
        // Samples alternate between left and right, hence the step of two.
        for (size_t index = 0; index < samples.size(); index += 2) {
            peak = {std::max(peak.left, samples[index]), std::max(peak.right, samples[index + 1])};
        }
        return peak;
    }
};

TEST_F(Mix, ASoundComesFromItsSideAndFadesEvenly) {
    source->SetRange(10, 50);
    source->object.SetPosition(kRight * 10.0f);
    const Loudness near = Listen();
    EXPECT_GT(near.right, 3 * near.left);
    // Between 10 and 50 the sound fades in a straight line: at 30 it has (50 - 30) / (50 - 10) =
    // 0.5 of its level, and at 51 none.
    source->object.SetPosition(kRight * 30.0f);
    EXPECT_NEAR(Listen().right / near.right, 0.5f, 0.03f);
    source->object.SetPosition(kRight * 51.0f);
    EXPECT_LT(Listen().right, 0.001f);

    // A later listener takes over. It has turned right, so what lies further along z is on its left.
    Object& rig = CreateObject("Rig");
    rig.Add<AudioListener>();
    rig.SetPosition(source->Position() - kForward * 10.0f);
    rig.SetRotation(FromYaw(90));
    const Loudness turned = Listen();
    EXPECT_GT(turned.left, 3 * turned.right);
}

TEST_F(Mix, LevelsMultiplyAndSilenceIsSilent) {
    const Loudness plain = Listen();
    ASSERT_GT(plain.left, 0.05f);
    EXPECT_NEAR(plain.left, plain.right, 0.001f);
    // The source belongs to the Sound group, so silencing Music leaves it alone. The rest multiply
    // to 0.5 * 0.25 * 2 = 0.25.
    Audio::SetGroupLevel(AudioGroup::Music, Audio::kSilentDecibels);
    Audio::SetGroupLevel(AudioGroup::Sound, Audio::ToDecibels(0.5f));
    Audio::SetMasterLevel(Audio::ToDecibels(0.25f));
    Audio::SetListenerVolume(2);
    EXPECT_NEAR(Listen().left / plain.left, 0.25f, 0.02f);

    Audio::SetListenerPaused(true);
    EXPECT_LT(Listen().left, 0.001f);
    Audio::SetListenerPaused(false);
    // A quarter of the 0.05 required above is 0.0125, which still clears this bound.
    EXPECT_GT(Listen().left, 0.01f);
    source->Stop();
    EXPECT_LT(Listen().left, 0.001f);
}

TEST_F(Mix, ALongClipPlaysAgainAfterItsSamplesWereFreed) {
    MountTone("Long", 12);
    for (int round = 0; round < 2; ++round) {
        source->PlayClip(ClipRef("Long"));
        EXPECT_GT(Listen().left, 0.05f);
        source->Stop();
        // The silent seconds give the samples time to be freed, so that the second round has to
        // get them anew.
        StepSeconds(8);
    }
}

}  // namespace
}  // namespace zt
