/*
 * Compares the buttons with the code in each update while the wall is active, and opens it on a
 * full match.
 */
#include "game/modes/FT_ButtonManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "game/modes/FT_Button.h"

namespace zt {
namespace {

const Registration<FT_ButtonManager> registration{"FT_ButtonManager"};

}  // namespace

void FT_ButtonManager::Describe(Fields& fields) {
    fields.Required("Wall", &FT_ButtonManager::Wall).Required("audioDevice", &FT_ButtonManager::audioDevice);
    fields.Required("WOW", &FT_ButtonManager::WOW).Required("Buttons", &FT_ButtonManager::Buttons);
}

void FT_ButtonManager::Update() {
    if (!Wall->IsActive()) return;
    for (size_t digit = 0; digit < kCode.size(); ++digit) {
        // Order counts: 1, 2, 3, 6 fails at the third digit.
        if (Buttons.at(digit)->Num != kCode.at(digit)) return;
    }
    audioDevice->PlayOneShot(WOW);
    // Hiding the wall also ends the checks, so the sound is not repeated.
    Wall->SetActive(false);
}

}  // namespace zt
