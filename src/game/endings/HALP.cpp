/*
 * Gives the scene's renderers one material, a single wall at a time, at a pace that quickens with
 * the time since waking. Update lets SpeedUp choose the interval, counts time down and has
 * TurnNext take the next wall. The music alone decides when Ending moves on, whether or not every
 * wall has turned.
 */
#include "game/endings/HALP.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/endings/TheWeirdestEndingEver.h"

namespace zt {
namespace {

const Registration<HALP> registration{"HALP"};

/// Where the wedding tune is cut.
constexpr float kTuneEnd = 162.32f;
/// Far enough below every step that the pace no longer changes.
constexpr float kFrozen = -999;

struct Pace {
    float from;      ///< seconds since it woke
    float interval;  ///< between two walls; 0 for every frame
};
// Latest first, because SpeedUp stops at the first entry already reached: at 14 seconds it skips
// 18 and takes 0.02. Before 5 seconds none fits, and TimeTo keeps the 1 from Awake.
constexpr std::array kPaces{Pace{18, 0}, Pace{13, 0.02f}, Pace{5, 0.1f}};

}  // namespace

void HALP::Describe(Fields& fields) {
    using Self = HALP;
    fields.Required("DSCI_0000", &Self::DSCI_0000).Required("Music", &Self::Music).Required("Ending", &Self::Ending);
    fields.State("Duration", &Self::Duration).State("TimeTo", &Self::TimeTo).State("Index", &Self::Index);
}

void HALP::Awake() {
    renderers = FindAll<MeshRenderer>();
    TimeTo = 1;
    Index = 0;
}

void HALP::Update() {
    Duration += Time::UnscaledDelta();
    SpeedUp();
    time -= Time::UnscaledDelta();
    if (time <= 0) {
        time = TimeTo;
        TurnNext();
    }
    if (!Music->IsPlaying() || Music->PlaybackTime() >= kTuneEnd) Ending->Next();
}

void HALP::SpeedUp() {
    for (const Pace& pace : kPaces) {
        if (Duration < pace.from) continue;
        TimeTo = pace.interval;
        return;
    }
}

void HALP::TurnNext() {
    if (Index < std::ssize(renderers)) {
        // A renderer that is gone by now still uses up its turn, so Index moves on.
        if (const Ref<MeshRenderer>& wall = renderers[Index]) wall->SetMaterial(DSCI_0000);
        ++Index;
    }
    if (Index >= std::ssize(renderers)) Duration = kFrozen;
}

}  // namespace zt
