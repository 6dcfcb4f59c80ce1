/*
 * Plays the school in NULL's mode and checks the fight, the music's effect on walls and texts,
 * saving, the minimap and camera culling. The NullRun fixture loads the school once per test and
 * keeps the manager, NULL and the projectile spawner at hand. Tests then set the state they need,
 * such as health, notebooks or the beat's strength, and step frames so that the game reacts. The
 * shaking tests attach NullRotation to pieces of the building and compare their scale with the one
 * at rest. The oscillator behind the beat is also checked alone, without a scene.
 */
#include "engine/app/Window.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Area.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/NullScript.h"
#include "game/characters/VudiScript.h"
#include "game/core/EventMessage.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/modes/NullMusicManager.h"
#include "game/modes/NullRotation.h"
#include "game/modes/NullRotationManager.h"
#include "game/modes/ProjectileSpawner.h"
#include "game/saves/SaveSystem.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/hud/MinimapScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {
namespace {

/// The school in NULL's run, with the player out of his reach.
class NullRun : public Game {
protected:
    // The mode has to be set before the school loads, since the scene is expected to come up in
    // it. Two steps pass before the manager is read.
    void SetUp() override {
        Settings::SetString("ModeType", "NULL");
        Load("School");
        Step(2);
        manager = NullManager::Instance;
        null = manager->Null;
        spawner = manager->ProjectileSpawnr;
        // Without this the spawner's own limit could hide how many things a hit asks for.
        spawner->maxObjects = ProjectileSpawner::kAnyNumber;
        // Debug mode stays on for the fixture. The test of the catch has to turn it off again.
        manager->gc->debugMode = true;
    }

    Ref<NullManager> manager;
    Ref<NullScript> null;
    Ref<ProjectileSpawner> spawner;
};

TEST_F(NullRun, TakesTheHeadTeachersPlace) {
    EXPECT_TRUE(manager->gc->spoopMode);
    EXPECT_EQ(manager->health, NullManager::kFullHealth);
    EXPECT_FALSE(FindObject("Characters"));
    EXPECT_EQ(manager->gc->player->Position(), Vec3(5, 4, 5));
}

TEST_F(NullRun, HitsChangeThePaceThriceAndSpawnFewerThingsAsHeWeakens) {
    manager->Music->object.SetActive(true);
    // The pace is read from the music manager, so it is switched on and marked as started by hand
    // before the first hit.
    manager->Music->HasStarted = true;
    // `paces` is the running total after the hit, while `spawned` is only what that hit added. The
    // fourth row, {1, 1}, therefore means no new pace and one more thing.
    struct Case {
        int paces;
        int spawned;
    };
    // From the second hit on: health before 9 down to 1.
    constexpr Case kCases[] = {{0, 2}, {1, 2}, {1, 1}, {1, 1}, {2, 1}, {2, 0}, {2, 0}, {3, 0}, {3, 0}};
    // The first hit stands apart: it takes the health to 9 but changes neither the pace nor the
    // number of things at once. The nine rows then bring the health to 0.
    manager->NullHit();
    ASSERT_EQ(manager->health, 9);
    EXPECT_EQ(manager->Music->CurrentIncrease, 0);
    EXPECT_EQ(spawner->objects, 0) << "the first hit's things come from the scramble, later";
    for (const Case& hit : kCases) {
        const int before = spawner->objects;
        manager->NullHit();
        EXPECT_EQ(manager->Music->CurrentIncrease, hit.paces) << "at health " << manager->health;
        EXPECT_EQ(spawner->objects - before, hit.spawned) << "at health " << manager->health;
    }
    EXPECT_EQ(manager->health, 0);
    // The default of 9 makes a missing setting fail, so the 0 must really have been stored.
    EXPECT_EQ(Settings::GetInt("NULL_FirstTime", 9), 0);
    EXPECT_TRUE(manager->Ending->IsActiveSelf());
}

TEST_F(NullRun, SkipsASpawnWhenEveryPointIsTaken) {
    for (const Ref<Object>& point : spawner->AIPoints) {
        // One thing is put at the standing height of each point, which leaves the spawn without a
        // position nowhere to go.
        spawner->SpawnProjectile(point->Position() + kUp * ProjectileSpawner::kStandingHeight);
    }
    const int all = spawner->objects;
    // With no points at all the last check would pass without proving anything.
    ASSERT_GT(all, 0);
    spawner->SpawnProjectile();
    EXPECT_EQ(spawner->objects, all);
}

TEST_F(NullRun, ScramblesOnlyTheTextsThatHaveALength) {
    Text& first = *manager->gc->notebookCount;
    Text& second = *manager->gc->exitCount;
    second.text = "untouched";
    manager->Texts = {&first, &second};
    // There are two texts but one remembered string, so only the first has a length, 5. The second
    // must be passed over rather than looked up beyond the end of the list.
    manager->PreviousStrings = {"12345"};
    manager->Enabled = true;
    Step();
    // The length is counted in characters and not in bytes, as scrambled letters may take several
    // bytes each.
    EXPECT_LE(CharacterCount(first.text), 5);
    EXPECT_EQ(second.text, "untouched");
}

TEST_F(NullRun, AngerAddsExactlyOnFastFramesAndEasyModeNeverAddsMore) {
    for (const bool easy : {false, true}) {
        NullScript::EasyMode = easy;
        // Anger starts at 1 in both modes, and a gain of 0.5 must give exactly 1.5 in each.
        null->tovinAnger = 1;
        null->GetAngry(0.5f);
        EXPECT_FLOAT_EQ(null->tovinAnger, 1.5f) << "easy " << easy;
        EXPECT_LT(null->tovinWait, 3);
    }
    // The flag is static and would otherwise carry over into later tests.
    NullScript::EasyMode = false;
}

TEST_F(NullRun, TheCatchEndsThoughWallsAreTornDownWhileTheyBend) {
    Settings::SetBool("Optimize", false);
    // The fixture's debug mode would keep the catch from happening.
    manager->gc->debugMode = false;
    null->SetPosition(manager->gc->player->Position());
    ASSERT_TRUE(StepUntil([&] { return null->IsKilling; }, 2));
    // The catch runs for a second first, so the pieces are torn away while it is under way.
    StepSeconds(1);
    // Plain pieces of the building, which nothing else holds on to.
    for (const Ref<MeshRenderer>& renderer : null->Renderers) {
        // A lone component means that nothing but the renderer is on the object. The reference is
        // tested first because a piece in the list may already be gone.
        const bool plain = renderer && renderer->object.OwnedComponents().size() == 1;
        if (plain && Distance(renderer->Position(), null->Position()) < 40) Destroy(&renderer->object);
    }
    // Reaching the game over scene shows that the catch got through its whole course despite the
    // missing pieces.
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "GameOver"; }, 15));
}

TEST_F(NullRun, APieceShuddersWhileItIsInViewWhenEverItCameIntoTheFight) {
    const Ref<NullRotationManager> rhythm = Find<NullRotationManager>();
    PlayerScript& player = *manager->gc->player;
    const Vec3 eye = Camera::Main()->Position();
    const Vec3 ahead = Camera::Main()->object.Forward();
    // Pieces that join the fight while one stands in view and the other behind the player.
    const auto nearest = [&](float side) {
        Ref<MeshRenderer> best;
        for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
            const Vec3 offset = renderer->Position() - eye;
            const float distance = glm::length(offset);
            if (distance < 3 || distance > 30 || glm::dot(offset, ahead) * side < 0.8f * distance) continue;
            if (renderer->object.Get<NullRotation>() || renderer->IsVisible() != (side > 0)) continue;
            if (!best || distance < Distance(best->Position(), eye)) best = renderer;
        }
        return best;
    };
    const Ref<MeshRenderer> before = nearest(1), behind = nearest(-1);
    ASSERT_TRUE(before && behind);
    // As the gathering of the fight adds them.
    for (const Ref<MeshRenderer>& renderer : {before, behind}) {
        NullRotation& rotation = renderer->object.Add<NullRotation>();
        rotation.Manager = rhythm;
        // The piece starts out enabled only if it is seen at this moment, so the one behind the
        // player begins at rest.
        rotation.SetEnabled(renderer->IsSeen());
    }
    const NullRotation& seen = *before->object.Get<NullRotation>();
    const NullRotation& unseen = *behind->object.Get<NullRotation>();
    // Both values are set anew for each beat, so that it does not depend on what earlier frames
    // left of them.
    const auto beat = [&] {
        rhythm->Intensity = 1;
        rhythm->Multiplier = 0.2f;
        Step(2);
    };
    beat();
    EXPECT_TRUE(seen.IsEnabled());
    // `DScale` serves as the scale at rest. A different scale means that the beat moved the piece,
    // an equal one that it was left alone.
    EXPECT_NE(before->object.LocalScale(), seen.DScale);
    EXPECT_FALSE(unseen.IsEnabled());
    EXPECT_EQ(behind->object.LocalScale(), unseen.DScale);

    // A half turn about the upright axis brings the piece from behind into view. The test does not
    // enable it again, so it has to wake up by itself.
    player.SetRotation(FromEuler({0, 180, 0}) * player.object.Rotation());
    beat();
    ASSERT_TRUE(behind->IsVisible());
    EXPECT_TRUE(unseen.IsEnabled());
    EXPECT_NE(behind->object.LocalScale(), unseen.DScale);
}

TEST_F(NullRun, WhileTheSchoolIsDrawnWhatTheWallsHideFromTheEyeRests) {
    // WasDrawn tells about real drawing, so this test needs a display and draws after each step.
    Display::OpenOffscreen();
    const auto frame = [this] {
        Step();
        DrawEverything();
    };
    frame();
    frame();
    // Two pieces in the camera's view: one that the drawing kept, and one that the walls hid from it.
    Ref<MeshRenderer> drawn, hidden;
    for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
        if (!renderer->GetMesh() || renderer->object.Get<NullRotation>() || !renderer->IsVisible()) continue;
        // The reference picks which of the two slots this renderer would fill, and the first find
        // of each kind stays.
        Ref<MeshRenderer>& kind = renderer->WasDrawn() ? drawn : hidden;
        if (!kind) kind = renderer;
    }
    ASSERT_TRUE(drawn && hidden);
    const Ref<NullRotationManager> rhythm = Find<NullRotationManager>();
    for (const Ref<MeshRenderer>& renderer : {drawn, hidden}) {
        NullRotation& rotation = renderer->object.Add<NullRotation>();
        rotation.Manager = rhythm;
        rotation.SetEnabled(renderer->IsSeen());
    }
    rhythm->Intensity = 1;
    rhythm->Multiplier = 0.2f;
    frame();
    frame();
    EXPECT_NE(drawn->object.LocalScale(), drawn->object.Get<NullRotation>()->DScale);
    EXPECT_FALSE(hidden->object.Get<NullRotation>()->IsEnabled());
    EXPECT_EQ(hidden->object.LocalScale(), hidden->object.Get<NullRotation>()->DScale);
}

TEST_F(NullRun, TheBeatBendsTheWallsForRaysYetOpensNoDoorThatNobodyWalksInto) {
    // Two notebooks are set so that the door is unlocked but closed. A locked door would stay shut
    // whatever touched it, and the test would prove nothing.
    manager->gc->notebooks = 2;
    Step();
    const Ref<SwingingDoor> door = Find<SwingingDoor>();
    ASSERT_TRUE(door);
    ASSERT_FALSE(door->bDoorLocked || door->bDoorOpen);
    const Ref<NullRotationManager> rhythm = Find<NullRotationManager>();
    Refs<MeshRenderer> near;
    for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
        // Pieces within 12 units of the door are shaken, as these are the ones that could push
        // into it.
        if (renderer->object.Get<Collider>() && Distance(renderer->Position(), door->Position()) < 12) {
            near.push_back(renderer);
            renderer->object.Add<NullRotation>().Manager = rhythm;
        }
    }
    ASSERT_FALSE(near.empty());
    for (int beat = 0; beat < 30; ++beat) {
        rhythm->Intensity = 0.7f;
        rhythm->Multiplier = 0.12f;
        // The sign changes with each step, so the walls swing both ways.
        rhythm->NegativeVal = beat % 2 == 0 ? 1.0f : -1.0f;
        Step();
        // Each shaken wall is where it is drawn, for whatever looks for it.
        for (const Ref<MeshRenderer>& renderer : near) {
            const Collider& wall = *renderer->object.Get<Collider>();
            // Triggers and inactive colliders are skipped, as only standing solid walls are looked
            // for.
            if (wall.IsTrigger() || !wall.IsActiveAndEnabled()) continue;
            const Shape shape = wall.WorldShape();
            // The point lies at 95 percent of the half size along each of the wall's own axes.
            // With a half size of 5 that is 4.75, just inside the corner, where a wall left in its
            // old place for physics would be missed most easily.
            const Vec3 corner = shape.center + shape.axes * (shape.halfSize * 0.95f);
            const Refs<Collider> found = Physics::OverlapSphere(corner, 0.01f);
            EXPECT_TRUE(std::ranges::any_of(found, [&](const Ref<Collider>& hit) { return hit == &wall; }))
                << renderer->object.FullPath();
        }
    }
    EXPECT_FALSE(door->bDoorOpen) << "the walls' shudder walked into it";
}

TEST_F(NullRun, ASaveKeepsHisPoseAndTemperAndNoOtherCharacter) {
    constexpr Vec3 kWhere{-45, 1.64f, 165};
    null->SetPosition(kWhere);
    null->object.SetEulerAngles({0, 90, 0});
    null->tovinAnger = 2.5f;
    null->tovinTempAnger = 0.25f;
    null->tovinWait = 1.5f;
    const SchoolSaves::PlayerData save = SaveSystem::SavePlayer(*manager->gc, "against null.sav", "Against NULL");
    EXPECT_TRUE(save.TovinIsAngry);
    EXPECT_TRUE(save.document.Characters.empty());
    // His pose travels in the extra parameters, position first and rotation second, while the list
    // of characters stays empty.
    ASSERT_EQ(save.ExtraParameters.size(), 2);
    EXPECT_EQ(save.ExtraParameters[0].name, "NULLPosition");
    EXPECT_EQ(save.ExtraParameters[1].name, "NULLRotation");

    // He is moved and calmed before loading, so a load that did nothing would fail the checks
    // below.
    null->SetPosition({5, 1.64f, 100});
    null->tovinAnger = null->tovinTempAnger = 0;
    manager->gc->LoadPlayer("against null.sav");
    EXPECT_LT(Distance(null->Position(), kWhere), 0.1f);
    EXPECT_NEAR(null->object.EulerAngles().y, 90, 0.1f);
    EXPECT_FLOAT_EQ(null->tovinAnger, 2.5f);
    EXPECT_FLOAT_EQ(null->tovinTempAnger, 0.25f);
    EXPECT_FLOAT_EQ(null->tovinWait, 1.5f);
}

/// Across the screen: where the letters of a text of one line begin and end.
std::pair<float, float> InkOf(const Text& text) {
    // A text that is turned over has its first letter on the right. Sorting the two ends gives
    // left and right in either case.
    const Area area = Area::Of(text.object);
    const float start = area.ToScreen({text.OffsetOf(0), 0}).x;
    const float end = area.ToScreen({text.OffsetOf(CharacterCount(text.text)), 0}).x;
    return std::minmax(start, end);
}

TEST_F(NullRun, TheMusicTurnsTheHudTextsOverWhereTheyStand) {
    NullMusicManager& music = *manager->Music;
    music.object.SetActive(true);
    GameControllerScript& gc = *manager->gc;
    struct Case {
        int health;
        int type;  // a beat, or a note of the second channel
        Ref<Text> text;
        // This points to the manager's flag that tells whether the text is turned over at the
        // moment.
        bool NullMusicManager::*flipped;
    };
    const Case cases[] = {{7, 0, gc.warning, &NullMusicManager::B}, {1, 2, gc.itemText, &NullMusicManager::C}};
    for (const auto& [health, type, text, flipped] : cases) {
        manager->health = health;
        music.UpdateHudElements(type);
        // Each update toggles the flag, whose first state is not known. A second call, if needed,
        // brings it to turned, so the next one gives the upright text to measure and the one after
        // that the turned text.
        if (!(music.*flipped)) music.UpdateHudElements(type);
        ASSERT_TRUE(music.*flipped) << text->Name();
        music.UpdateHudElements(type);
        Step();
        const auto [left, right] = InkOf(*text);
        music.UpdateHudElements(type);
        Step();
        ASSERT_TRUE(music.*flipped) << text->Name();
        const auto [turnedLeft, turnedRight] = InkOf(*text);
        EXPECT_GE(turnedLeft, 0) << text->text;
        EXPECT_LE(turnedRight, Display::Size().x) << text->text;
        // The middle may shift by a fifth of the upright width. A text from 100 to 200 has its
        // middle at 150 and may end up between 130 and 170.
        EXPECT_NEAR((turnedLeft + turnedRight) / 2, (left + right) / 2, (right - left) / 5) << text->text;
    }
}

TEST_F(NullRun, VudiTakesOverOnlyFromANullStrandedUpstairs) {
    GameControllerScript& gc = *manager->gc;
    for (const float height : {1.64f, 21.64f}) {
        gc.vudi->SetActive(false);
        null->SetPosition({5, height, 100});
        // Both passes begin with Vudi away and all elevators open, so the second does not inherit
        // anything from the first.
        for (const Ref<ElevatorScript>& elevator : FindAll<ElevatorScript>()) elevator->unavailable = false;
        // One exit short of the full count is the state in which being upstairs matters.
        gc.exitsReached = GameControllerScript::kExitCount - 1;
        Step();
        const bool stranded = height > 20;
        EXPECT_EQ(gc.vudi->IsActive(), stranded) << "at " << height;
        EXPECT_EQ(gc.vudi->Get<VudiScript>()->angry, stranded) << "at " << height;
    }
}

TEST_F(NullRun, TheMapWarnsOnceOfMissingFloorsAndShowsThemWhenAsked) {
    Settings::SetBool("Optimize", false);
    const Camera& map = *The<MinimapScript>().MinimapCamera;
    const auto toggleMap = [this] {
        Tap(Key::Tab);
        StepSeconds(1);
    };
    toggleMap();
    ASSERT_TRUE(Shows("You may see missing floors on your minimap to ensure better performance."));
    // With culling on, the map may leave out floors, which is what the message tells the player.
    // Pressing its button turns culling off for the map's camera.
    EXPECT_TRUE(map.occlusionCulling);
    // The view holds the pointer, as it does for a player who has not paused.
    The<EventMessage>().button->onClick.Raise();
    StepSeconds(0.5f);
    EXPECT_FALSE(map.occlusionCulling);
    EXPECT_TRUE(Shows("WARNING: You'll receive heavy lag spikes while using your minimap."));
    StepSeconds(6);
    // The first toggle closes the map and the second opens it again. The hint must not return.
    toggleMap();
    toggleMap();
    EXPECT_FALSE(Shows("You may see missing floors"));
}

TEST_F(NullRun, KeepsOcclusionCullingOnUnlessThePlayerOptimizes) {
    struct Case {
        bool optimize, wanted, culls;
    };
    for (const Case test : {Case{false, false, true}, Case{false, true, true}, Case{true, false, false}}) {
        Settings::SetBool("Optimize", test.optimize);
        // Writing the opposite value first makes the second write a real change, whatever was
        // stored before.
        Settings::SetBool("OcclusionCulling", !test.wanted);
        Settings::SetBool("OcclusionCulling", test.wanted);
        Step();
        // Only `Optimize` decides: the camera culls in the first case although the player's
        // setting says no.
        EXPECT_EQ(Camera::Main()->occlusionCulling, test.culls) << test.optimize << test.wanted;
    }
}

TEST(NullOscillator, SwingsUpDownAndBelowOnlyWithALongTimer) {
    for (const float timer : {0.05f, 0.1f}) {
        float value = 0;
        int phase = 0;
        float lowest = 0, highest = 0;
        for (int frame = 0; frame < 200; ++frame) {
            // Value and phase are carried from call to call by the caller. 200 frames at 60 a
            // second cover about 3.3 seconds.
            NullRotationManager::Swing(value, phase, 1, timer, 1.0f / 60);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_NEAR(highest, timer * 1.2f, 0.02f) << timer;
        // The peak is 1.2 times the timer, 0.06 and 0.12 here. Only the longer timer may swing
        // below -0.05. As a float, 0.1 is slightly above the double 0.1, so the comparison holds
        // for it.
        EXPECT_EQ(lowest < -0.05f, timer >= 0.1f) << timer;
    }
}

}  // namespace
}  // namespace zt
