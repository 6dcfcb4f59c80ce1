/*
 * Loads scenes, at once or in the background with progress on the screen. `LoadSceneAsync` shows
 * the object and starts one of two routines: `LoadFromModeSelect`, which paces itself and holds
 * the new scene back, or `Follow`, which just reports a running load. Both can wait in
 * `Confirmation` until `ReadyToLoad` sets `LoadResult`.
 */
#include "game/core/SceneLoader.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SchoolContent.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<SceneLoader> registration{"SceneLoader"};

constexpr auto kBanners = std::to_array<std::string_view>({
    "<color=blue>HERE WE <b><color=#FF00CD>GO!</color></b></color>",
    "<color=purple>LET'S <b><color=#FF00CD>GO!</color></b></color>",
    "<color=#FF00CD>GET <b><color=red>READY</color></b></color>",
    "<color=green><b>GO!</b></color>",
    "<color=yellow><b>HELLO</b></color>",
    "<color=green>IT'S</color> <color=blue><b>DONE!</b></color>",
    "<color=red>READY FOR <b><color=#FF00CD>FUN?</color></b></color>",
    "<color=green>GOOD <color=yellow>LUCK!</color></color>",
});
// Enough for every count: the largest 64-bit one is about 8 EB, so the index never passes the last
// unit.
constexpr auto kUnits = std::to_array<std::string_view>({"B", "KB", "MB", "GB", "TB", "PB", "EB"});
constexpr double kUnitStep = 1024;

/// A pause for effect, which the player can switch off.
Routine Gap(float seconds) {
    if (!Settings::GetBool("SkipUpdatesAndGaps", false)) co_await RealSeconds(seconds);
}

}  // namespace

void SceneLoader::Describe(Fields& fields) {
    fields.Required("slider", &SceneLoader::slider).Required("textProgress", &SceneLoader::textProgress);
    fields.Required("status", &SceneLoader::status).Required("loadButton", &SceneLoader::loadButton);
    fields.Required("loadText", &SceneLoader::loadText);
    fields.Optional("isLoadingStarterScenes", &SceneLoader::isLoadingStarterScenes);
    fields.Optional("dontLoadWhenNotReady", &SceneLoader::dontLoadWhenNotReady);
    fields.Action("LoadScene", &SceneLoader::LoadScene).Action("LoadSceneAsync", &SceneLoader::LoadSceneAsync);
    fields.Action("AddScene", &SceneLoader::AddScene).Action("ReadyToLoad", &SceneLoader::ReadyToLoad);
}

void SceneLoader::LoadScene(const std::string& scene) {
    Scenes::Load(scene);
}

void SceneLoader::LoadSceneAsync(const std::string& scene) {
    object.SetActive(true);
    StartRoutine(isLoadingStarterScenes ? LoadFromModeSelect(scene) : Follow(Scenes::LoadAsync(scene)));
}

void SceneLoader::AddScene(const std::string& scene) {
    Scenes::LoadAsync(scene, LoadMode::Additive);
}

std::string SceneLoader::GetRandomText() {
    return std::string(Random::PickRounded(kBanners));
}

std::string SceneLoader::BytesToString(int64_t count) {
    auto value = static_cast<double>(count);
    size_t unit = 0;
    // 1536 is divided once and gives "1.5 KB", while 1023 stays in bytes. Using the absolute value
    // lets negative counts find their unit too. The result is rounded to one decimal.
    for (; std::abs(value) >= kUnitStep; ++unit) value /= kUnitStep;
    return format("{} {}", std::nearbyint(value * 10) / 10, kUnits.at(unit));
}

void SceneLoader::ShowStatus(const std::string& text) {
    status->text = text;
}

void SceneLoader::ShowProgress(float fraction, const std::string& text) {
    slider->SetValue(fraction);
    textProgress->text = text;
}

// The name is taken by value because the routine goes on after the call has returned, when a
// reference could point to a string that is gone.
Routine SceneLoader::LoadFromModeSelect(std::string scene) {
    // Any update has to finish before the load begins, and only this one scene needs it.
    if (scene == SchoolContent::kScene) co_await SchoolContent::Update(*this);
    ShowStatus("Waiting for management");
    co_await Gap(0.35f);
    ShowStatus("Loading level assets");
    co_await Gap(0.1f);

    const SceneLoad load = Scenes::LoadAsync(scene);
    // Unless gaps are skipped, the loaded scene is held back, so that the messages below can be
    // read before it takes over.
    load.AllowActivation(Settings::GetBool("SkipUpdatesAndGaps", false));
    // The load can also finish by itself when activation is allowed, so `IsDone` ends the loop as
    // well. Rounding up shows 0.991 as 100%.
    for (float progress = 0; progress < 1 && !load.IsDone();) {
        co_await NextFrame();
        progress = load.Fraction();
        ShowProgress(progress, format("{}%", CeilToInt(progress * 100)));
    }
    if (dontLoadWhenNotReady) {
        ShowStatus("Waiting for confirmation...");
        co_await Confirmation();
    }
    ShowStatus(GetRandomText());
    co_await Gap(0.15f);
    // Releases the scene that was held back above; without this it would never appear.
    load.AllowActivation(true);
}

Routine SceneLoader::Follow(SceneLoad load) {
    // With a confirmation to wait for, full progress is enough to leave the loop; otherwise the
    // load must be done. Rounding down keeps 0.999 at 99%, so 100% is not shown early.
    while (!load.IsDone() && !(dontLoadWhenNotReady && load.Fraction() >= 1)) {
        ShowProgress(load.Fraction(), format("{}%", FloorToInt(load.Fraction() * 100)));
        co_await NextFrame();
    }
    if (!dontLoadWhenNotReady) co_return;
    ShowProgress(1, "Ready!");
    loadText->SetActive(false);
    co_await Confirmation();
    ShowProgress(1, "LOADING");
    loadText->SetActive(true);
}

Routine SceneLoader::Confirmation() {
    loadButton->SetActive(true);
    // The flag is polled, so a `ReadyToLoad` that came before the button was shown counts too.
    co_await Until([this] { return LoadResult; });
    loadButton->SetActive(false);
}

}  // namespace zt
