/*
 * Shows a prize box and stores what was in it. Start draws the prize before the box is opened,
 * Update waits for the first press and plays the opening, and UnloadMysteryRoom saves the prize
 * and removes the scene.
 */
#include "game/items/MysteryScript.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CollectedItems.h"

namespace zt {
namespace {

const Registration<MysteryScript> registration{"MysteryScript"};

/// Of a draw from 1 to 100.
constexpr float kLegendaryFrom = 98;

Item DrawPrize() {
    // The draw spans 99 units and the top 2 of them win, so the apple comes up about 2 times in
    // 100.
    if (Random::Float(1, 100) >= kLegendaryFrom) return Item::LegendaryApple;
    for (;;) {
        // An apple drawn here is thrown away and drawn again, which keeps its chance to that of
        // the first draw.
        if (const Item item = RandomItem(); item != Item::LegendaryApple) return item;
    }
}

}  // namespace

void MysteryScript::Describe(Fields& fields) {
    using Self = MysteryScript;
    fields.Required("animator", &Self::animator).Required("prize", &Self::prize);
    fields.Optional("prizeName", &Self::prizeName);
    fields.Required("openSound", &Self::openSound).Optional("currentScene", &Self::currentScene);
    fields.State("randomizer", &Self::randomizer).Action("UnloadMysteryRoom", &Self::UnloadMysteryRoom);
}

void MysteryScript::Start() {
    randomizer = DrawPrize();
    prize->image = PictureOf(randomizer);
    if (prizeName) prizeName->text = InfoOf(randomizer).name;
}

void MysteryScript::Update() {
    // Once set, opened shuts out further presses, so the sound and the trigger happen once.
    if (opened) return;
    // Keys and pads open it as they press a button.
    const bool isPressed = Input::WentDown(Key::Return) || Input::WentDown(KeyOf(PadButton::A));
    opened = Input::WentDown(Key::Mouse0) || !Input::Touches().empty() || isPressed ||
             PlatTools::GetPlatformPlayer().GetButtonDown("Use");
    if (!opened) return;
    PlayPassingSound("Prize Sound", openSound);
    animator->SetTrigger("Open");
}

void MysteryScript::UnloadMysteryRoom() const {
    // Saved before the unload, which takes this component and its prize with it.
    AddCollectedItem(IdOf(randomizer));
    Scenes::Unload(currentScene);
}

}  // namespace zt
