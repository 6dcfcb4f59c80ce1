#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/Zude.h"
#include "game/core/InputManager.h"
#include "game/modes/NullMusicManager.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/hud/SystemTimeScript.h"
#include "game/session/player/PlayerScript.h"

// The HUD is authored in its first layout. The second is made by moving and redressing the same widgets.

namespace zt {
namespace {

constexpr std::string_view kStaminaCase = "STAMINOMETER_BG";
constexpr float kWarningWidth = 125;

/// What differs between touch and the desktop.
struct CornerLayout {
    Vec2 bar, barCase;
    Vec2 textAnchor, text;
    float bootsY, characterY, squishY, classY;
};

constexpr CornerLayout kTouch{{250, 12}, {222, -10.42755f}, {0.5f, 0}, {-63, 43}, 67.13f, -91.2f, 77.46f, 94.8f};
constexpr CornerLayout kDesktop{{30, 10}, {2, -11.5f}, {0, 0}, {37, 42}, 39.4f, -100.5f, 50, 71.3f};

Rect& RectOf(const Object& widget) {
    return *widget.Get<Rect>();
}

void Place(const Object& widget, Vec2 position, Vec2 size) {
    RectOf(widget).anchoredPosition = position;
    RectOf(widget).sizeDelta = size;
}

void Pin(const Object& widget, Vec2 anchor) {
    RectOf(widget).SetAnchors(anchor);
    RectOf(widget).pivot = {0, 0};
}

/// Moves the pivot of a widget pinned to a point across, and its position with it, so that it stays where it is.
void TurnAbout(const Object& widget, float pivotX) {
    Rect& rect = RectOf(widget);
    rect.anchoredPosition.x += (pivotX - rect.pivot.x) * rect.sizeDelta.x;
    rect.pivot.x = pivotX;
}

void Dress(const Object& widget, std::string_view picture) {
    Image& image = *widget.Get<Image>();
    image.image = PictureRef(picture);
    image.color = kWhite;
    image.border = 0;
}

/// The filling bar becomes a needle on a coloured scale, in a case.
void TransformSlider(Slider& bar) {
    Pin(bar.object, {0, 0});
    RectOf(bar.object).sizeDelta = {140, 50};
    bar.fill->Get<Image>()->SetEnabled(false);

    const Object& scale = bar.object.Child(0);
    Dress(scale, "hud/stamina_scale");
    RectOf(scale).anchorMin = {0, 0.25f};
    RectOf(scale).anchorMax = {1, 0.75f};
    Place(scale, {0, 0}, {0, 0});

    bar.handle = Instantiate(PrefabTemplate("session/StaminometerHandle"), bar.object).Child(0).Get<Rect>();
    Object& barCase = Instantiate(PrefabTemplate("session/StaminometerBG"), bar.object.Parent());
    barCase.SetName(std::string(kStaminaCase));
    barCase.SetSiblingIndex(bar.object.SiblingIndex());
}

/// On a touch screen the stamina meter has the middle, and the clock takes its corner.
void PlaceClock(Text& clock, bool touch) {
    constexpr float kHeight = 24.34357f;
    clock.fontSize = touch ? 24 : 20;
    clock.align = touch ? Align::Left : Align::Center;
    RectOf(clock.object).SetAnchors({touch ? 0 : 0.5f, 0});
    RectOf(clock.object).anchoredPosition = {touch ? 100.2f : 0, kHeight};
}

void TransformItemSlotsV2(GameControllerScript& gc) {
    constexpr std::array<float, kSlotCount> kSlotX{-223, -180, -136, -92, -48, -5};
    const Object& bar = *gc.itemSelect->object.Parent();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        RectOf(gc.itemSlot.at(slot)->object).anchoredPosition = {kSlotX.at(slot), -9};
    }
    for (const char* rack : {"ItemSlots", "RightHalf/ItemSlots2"}) {
        Dress(*bar.FindChild(rack), "hud/slots_2");
        Place(*bar.FindChild(rack), {-130, 0}, {150, 67});
    }
    Place(*bar.FindChild("ItemBG"), {-3, -7}, {254, 35});

    gc.itemSelectOffset = {-221, -178, -134, -90, -46, -3};
    Dress(gc.itemSelect->object, "hud/slot_selection_2");
    Place(gc.itemSelect->object, {-221, -7}, {36, 35});
    // About its right end, as in the first layout.
    Place(gc.itemText->object, {-7, -46}, {200, 70});
    gc.itemText->fontSize = 20;
    gc.itemText->align = Align::TopRight;
}

void TransformCountsV2(GameControllerScript& gc) {
    constexpr float kFontSize = 22.5f;
    Place(*gc.notebook, {139.24f, -24.07001f}, {177.08f, 34.871f});
    Place(*gc.exitsR, {150.3f, -65.3f}, {200, 50});
    gc.NotebookIcon->object.SetActive(true);
    gc.notebookCount->fontSize = kFontSize;
    gc.exitCount->fontSize = kFontSize;
}

}  // namespace

void GameControllerScript::UseSecondLayout() {
    TransformSlider(*player->staminaBar);
    MoveSlider();
    if (!InSchool()) return;
    TransformItemSlotsV2(*this);
    if (mode != kHideAndSeekMode) TransformCountsV2(*this);
}

void GameControllerScript::MoveSlider() {
    const Object& bar = player->staminaBar->object;
    const Ref<Object> barCase = bar.Parent()->FindChild(kStaminaCase);
    if (!barCase) return;

    const CornerLayout& layout = InputManager::usingTouch() ? kTouch : kDesktop;
    RectOf(bar).anchoredPosition = layout.bar;
    RectOf(*barCase).anchoredPosition = layout.barCase;
    warning->margins = {};
    warning->fontSize = 16;
    Pin(warning->object, layout.textAnchor);
    Place(warning->object, layout.text, {kWarningWidth, 4});
    // NULL's music turns it over and moves it to the left, which leaves it in place about this point.
    TurnAbout(warning->object, 0.5f + (NullMusicManager::kFlipShift / 2) / kWarningWidth);
    RectOf(timeBoots->object).anchoredPosition.y = layout.bootsY;
    RectOf(characterTimeText->object).anchoredPosition.y = layout.characterY;
    RectOf(SquishTimer->object).anchoredPosition.y = layout.squishY;
    PlaceClock(*systemTime->timeText, InputManager::usingTouch());
    if (MrsZudeNPC) RectOf(MrsZudeNPC->timerText->object).anchoredPosition.y = layout.classY;
}

}  // namespace zt
