/*
 * Answers a press on the active candle by putting out its flame and telling the party, if one is
 * running.
 */
#include "game/modes/FT_Candle.h"

#include "engine/scene/Registry.h"
#include "game/modes/Festoria.h"

namespace zt {
namespace {

const Registration<FT_Candle> registration{"FT_Candle"};

}  // namespace

void FT_Candle::Describe(Fields& fields) {
    fields.Required("Candle", &FT_Candle::Candle).Optional("Flame", &FT_Candle::Flame);
}

void FT_Candle::Update() {
    if (!Candle->IsActive() || !aim.Pressed(kInfinity)) return;
    if (Flame) Flame->SetActive(false);
    // Later presses arrive here too, and Glitch ignores them.
    if (const Ref<Festoria> party = Festoria::Instance) party->Glitch();
}

}  // namespace zt
