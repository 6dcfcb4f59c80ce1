/*
 * Fades picture and sound out while the scene "Starter" loads behind them. Awake stops the game's
 * clock and starts two routines side by side: one lowers the volumes, the other raises the cover,
 * lets the loaded scene in once the cover is opaque, and then reports progress if the load drags
 * on. Both routines count real time, because game time stands still from Awake on.
 */
#include "game/frontend/StarterTransition.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<StarterTransition> registration{"StarterTransition"};

constexpr float kBreath = 0.2f;
constexpr float kSlowLoad = 3;

}  // namespace

void StarterTransition::Describe(Fields& fields) {
    using Self = StarterTransition;
    fields.Required("BG", &Self::BG).Required("LoadingBG", &Self::LoadingBG).Required("slider", &Self::slider);
    fields.Required("Progress", &Self::Progress).Optional("TransitionTime", &Self::TransitionTime);
}

void StarterTransition::Awake() {
    // With this setting on, the load starts at once, and neither the clock nor any volume is
    // touched.
    if (Settings::GetBool("SkipUpdatesAndGaps", false)) return Scenes::Load("Starter");
    Time::SetScale(0);
    StartRoutine(FadeAudio());
    StartRoutine(FadeBackground());
}

Routine StarterTransition::FadeAudio() {
    // The sources of the long-lived services would stay silent for good.
    std::vector<std::pair<Ref<AudioSource>, float>> volumes;
    for (const Ref<AudioSource>& source : FindAll<AudioSource>()) {
        // The starting volume is kept beside its source so that the fade can scale it: a source at
        // 0.8 stands at 0.4 when done is 0.5.
        if (!source->object.SceneName().empty()) volumes.emplace_back(source, source->volume);
    }
    co_await RealSeconds(kBreath);
    co_await RealTween(TransitionTime, [&](float done) {
        for (const auto& [source, volume] : volumes) {
            // A source may be destroyed during the fade, so the reference is tested at each step.
            if (source) source->volume = volume * (1 - done);
        }
    });
}

Routine StarterTransition::FadeBackground() {
    const SceneLoad load = Scenes::LoadAsync("Starter");
    // Activation is held back so that the new scene cannot cut in before BG is opaque.
    load.AllowActivation(false);
    co_await RealTween(TransitionTime, [this](float done) { BG->alpha = done; });
    co_await RealSeconds(kBreath);
    load.AllowActivation(true);

    co_await RealSeconds(kSlowLoad);
    // Not awaited, so the bar below already moves while its panel fades in.
    StartRoutine(RealTween(TransitionTime, [this](float done) { LoadingBG->alpha = done; }));
    for (; !load.IsDone(); co_await NextFrame()) {
        slider->SetValue(load.Fraction());
        Progress->text = format("{}%", RoundToInt(load.Fraction() * 100));
    }
}

}  // namespace zt
