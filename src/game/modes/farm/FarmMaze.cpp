/*
 * Takes the player through the door into the farm and runs the corn maze up to the win. The maze
 * is placed in Awake, which also settles the number that the win screen later sends with the
 * score. A clock then counts scaled time and, past its limit, switches on two more objects.
 * Touching the goal sets `winned`, which stops that clock, so `timeInFarm` keeps the result for
 * the win screen to read. Outside multiplayer the win also holds the time scale at zero, so what
 * must go on after it has to use unscaled time.
 */
#include "game/modes/farm/FarmMaze.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"
#include "game/core/AudioSourceLoop.h"
#include "game/core/Settings.h"
#include "game/frontend/LoadingScreen.h"
#include "game/modes/camp/TripScreens.h"
#include "game/session/Roles.h"

namespace zt {
namespace {

const Registration<FarmScene> farmScene{"FarmScene"};
const Registration<FarmGenerator> farmGenerator{"FarmGenerator"};
const Registration<FarmScript> farmScript{"FarmScript"};
const Registration<FarmFlagScript> farmFlag{"FarmFlagScript"};
const Registration<FarmReaperScript> farmReaper{"FarmReaperScript"};
const Registration<FarmTextScript> farmText{"FarmTextScript"};

/// The clock shows itself only once the maze has settled.
constexpr float kClockShows = 0.5f;
// Volume per unscaled second: from silence to full takes half a second.
constexpr float kMelodyFadeRate = 2;

// The label is found by name at each call, and a scene without it just shows no text.
void ShowMazeText(const std::string& text) {
    if (const Ref<Object> label = FindObject("FarmingTime")) label->Get<Text>()->text = text;
}

// Decides what the label reads: the maze's number for an account that has not switched its
// statistics off, otherwise a plain time.
bool TakesPart() {
    return Settings::HasKey("Account") && Settings::GetBool("AllowLeaderboardStats", true);
}

}  // namespace

void FarmScene::Describe(Fields& fields) {
    fields.Required("LoadingBus", &FarmScene::LoadingBus).Required("Screen", &FarmScene::Screen);
}

void FarmScene::OnTriggerEnter(Collider& /*other*/) {
    // The old value comes back from the exchange, so the first touch passes and later ones stop
    // here. Without it each further collider would start another load.
    if (std::exchange(leaving, true)) return;
    LoadingBus->SetActive(true);
    // "Barn" is the one value that leads to "Farm"; an unset mode falls through to the maze.
    Screen->StartRoutine(Screen->LoadScene(Settings::GetString("FarmMode", "") == "Barn" ? "Farm" : "FarmScene"));
    if (const Ref<Object> controls = FindObject("MobileControls")) controls->SetActive(false);
}

void FarmGenerator::Describe(Fields& fields) {
    using Self = FarmGenerator;
    fields.Required("farmMazes", &Self::farmMazes).Optional("maze", &Self::maze);
    fields.Optional("flag", &Self::flag).Optional("field", &Self::field);
    fields.State("generating", &Self::generating).State("MazeID", &Self::MazeID);
}

int FarmGenerator::DrawMaze(int count, int last) {
    // Rounding gives the two ends half the share of the others: with 4 mazes the draw lies in 0 to
    // 3, so index 0 gets 0 to 0.5 and index 1 gets 0.5 to 1.5.
    int index = RoundToInt(Random::Float(0, static_cast<float>(count - 1)));
    // With a single maze there is nothing else to give, so it repeats.
    while (index == last && count > 1) index = Random::Int(0, count);
    return index;
}

void FarmGenerator::Awake() {
    ShowMazeText("Generating...");
    // A maze already set in the scene is kept: nothing is drawn, and neither the remembered index
    // nor `MazeID` changes.
    if (!maze) {
        const int index = DrawMaze(static_cast<int>(farmMazes.size()), Settings::GetInt("LastFarmMaze", kNoMazeYet));
        Place(index);
        Settings::SetInt("LastFarmMaze", index);
        // The setting keeps the index from zero, the shown and submitted number counts from one:
        // index 2 is maze 3.
        MazeID = index + 1;
    }
    ShowMazeText(TakesPart() ? format("Maze #{}", MazeID) : "Time: 123");
    generating = false;
}

void FarmGenerator::Place(int index) {
    maze = Instantiate(*farmMazes.at(index), object.Parent());
    maze->SetActive(true);
    // The flag moves only if the maze has such a spot; otherwise it stays where the scene put it.
    if (const Ref<Object> spot = maze->FindChild("Flag Spot"); spot && flag) flag->SetPosition(spot->Position());
    // Comes last, since the surface can go round the corn only once the maze stands and is active.
    if (field) field->Build();
}

void FarmGenerator::Update() {
    if (generating && !IsMultiplayer()) Time::SetScale(0);
}

void FarmScript::Describe(Fields& fields) {
    using Self = FarmScript;
    fields.Required("time", &Self::time).Required("flagScript", &Self::flagScript);
    fields.Required("reaper", &Self::reaper).Required("tovin", &Self::tovin);
    fields.State("timeInFarm", &Self::timeInFarm).State("dotdotdot", &Self::dotdotdot);
}

void FarmScript::Update() {
    // Leaves `timeInFarm` at the moment of the win.
    if (flagScript && flagScript->winned) return;
    timeInFarm += Time::Delta();
    if (timeInFarm >= kClockShows) time->text = format("Time: {}", RoundToInt(timeInFarm));
    // The time is tested first, so the exchange marks the event as done only when it is due, and
    // the block runs once.
    if (timeInFarm >= kTimeout && !std::exchange(dotdotdot, true)) {
        tovin->SetActive(true);
        reaper->SetActive(true);
        AchievementManager::Earn(Achievements::MazeTimeout);
    }
}

void FarmFlagScript::Describe(Fields& fields) {
    using Self = FarmFlagScript;
    fields.Required("winObject", &Self::winObject).Required("MainMusic", &Self::MainMusic);
    fields.Required("MelodyMusic", &Self::MelodyMusic).Required("farm", &Self::farm);
    fields.State("winned", &Self::winned);
}

void FarmFlagScript::Start() {
    LoopTheMusic(Settings::GetBool("CopyrightMusic", true));
    // Only a change of the setting moves the loop's end, which is the music's own the rest of the time.
    musicSetting = Settings::Watch<bool>("CopyrightMusic", [this](bool asMade) { LoopTheMusic(asMade); });
}

void FarmFlagScript::LoopTheMusic(bool asMade) const {
    MainMusic->LoopEnd = asMade ? 0 : kLoopSeconds;
}

void FarmFlagScript::Update() {
    if (!winned) return;
    // Set again every frame, so that nothing else can start time again behind the win screen.
    if (!IsMultiplayer()) Time::SetScale(0);
    if (TripScreens::WantsToLeave()) Scenes::Load("Starter");
}

void FarmFlagScript::OnTriggerStay(Collider& other) {
    if (other.object.Name() != "Player") return;
    // Must come before `winned` is set: this runs for as long as the player stands here, and the
    // flag keeps it to one fade.
    if (!winned) StartRoutine(FadeInMelody());
    winned = true;
    if (!IsMultiplayer()) Time::SetScale(0);
    winObject->SetActive(true);
}

Routine FarmFlagScript::FadeInMelody() {
    MelodyMusic->mute = false;
    while (MelodyMusic->volume < 1) {
        // Scaled time stands still after the win, so with it the volume would never reach 1 and
        // the loop never end. The minimum stops the last step from passing 1.
        MelodyMusic->volume = std::min(1.0f, MelodyMusic->volume + kMelodyFadeRate * Time::UnscaledDelta());
        co_await NextFrame();
    }
}

void FarmReaperScript::Describe(Fields& fields) {
    fields.Required("Player", &FarmReaperScript::Player);
}

void FarmReaperScript::Start() {
    if (const Ref<Collider> own = Get<Collider>()) Physics::IgnoreCollision(*own, *Player);
    Physics::IgnoreLayerCollision(Layer::Water, Layer::Reaper);
}

void FarmReaperScript::Update() {
    // Scaled time, so it halts whenever the time scale is zero.
    object.Translate({0, 0, kSpeed * Time::Delta()});
}

void FarmReaperScript::OnTriggerStay(Collider& other) {
    Object& touched = other.object;
    if (Contains(touched.Name(), "Grass") || touched.Name() == "Player" || touched.tag == "NPC") return;
    const Ref<Object> parent = touched.Parent();
    // Corn goes as a whole: if the touched piece hangs under a "CornTexture" object, that parent
    // is destroyed, and its other pieces with it. Anything else goes alone.
    Destroy(parent && Contains(parent->Name(), "CornTexture") ? parent : Ref<Object>(touched));
}

void FarmTextScript::Describe(Fields& fields) {
    using Self = FarmTextScript;
    fields.Required("text", &Self::text).Optional("playerPrefName", &Self::playerPrefName);
    fields.Optional("title", &Self::title);
}

void FarmTextScript::Start() {
    // With no result saved yet this reads 0.
    text->text = format("{}:\n{}", title, RoundToInt(Settings::GetFloat(playerPrefName, 0)));
}

}  // namespace zt
