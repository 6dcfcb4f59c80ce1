#include "engine/base/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/characters/NullScript.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/modes/NullMusicManager.h"
#include "game/modes/NullRotationManager.h"
#include "game/modes/ProjectileSpawner.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {
namespace {

/// The school in NULL's run, with the player out of his reach.
class NullRun : public Game {
protected:
    void SetUp() override {
        Settings::SetString("ModeType", "NULL");
        Load("School");
        Step(2);
        manager = NullManager::Instance;
        null = manager->Null;
        spawner = manager->ProjectileSpawnr;
        spawner->maxObjects = ProjectileSpawner::kAnyNumber;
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
    manager->Music->HasStarted = true;
    struct Case {
        int paces;
        int spawned;
    };
    // From the second hit on: health before 9 down to 1.
    constexpr Case kCases[] = {{0, 2}, {1, 2}, {1, 1}, {1, 1}, {2, 1}, {2, 0}, {2, 0}, {3, 0}, {3, 0}};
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
    EXPECT_EQ(Settings::GetInt("NULL_FirstTime", 9), 0);
    EXPECT_TRUE(manager->Ending->IsActiveSelf());
}

TEST_F(NullRun, SkipsASpawnWhenEveryPointIsTaken) {
    for (const Ref<Object>& point : spawner->AIPoints) {
        spawner->SpawnProjectile(point->Position() + kUp * ProjectileSpawner::kStandingHeight);
    }
    const int all = spawner->objects;
    ASSERT_GT(all, 0);
    spawner->SpawnProjectile();
    EXPECT_EQ(spawner->objects, all);
}

TEST_F(NullRun, ScramblesOnlyTheTextsThatHaveALength) {
    Text& first = *manager->gc->notebookCount;
    Text& second = *manager->gc->exitCount;
    second.text = "untouched";
    manager->Texts = {&first, &second};
    manager->PreviousStrings = {"12345"};
    manager->Enabled = true;
    Step();
    EXPECT_LE(CharacterCount(first.text), 5);
    EXPECT_EQ(second.text, "untouched");
}

TEST_F(NullRun, AngerAddsExactlyOnFastFramesAndEasyModeNeverAddsMore) {
    for (const bool easy : {false, true}) {
        NullScript::EasyMode = easy;
        null->tovinAnger = 1;
        null->GetAngry(0.5f);
        EXPECT_FLOAT_EQ(null->tovinAnger, 1.5f) << "easy " << easy;
        EXPECT_LT(null->tovinWait, 3);
    }
    NullScript::EasyMode = false;
}

TEST_F(NullRun, TheCatchEndsThoughWallsAreTornDownWhileTheyBend) {
    Settings::SetBool("Optimize", false);
    manager->gc->debugMode = false;
    null->SetPosition(manager->gc->player->Position());
    ASSERT_TRUE(StepUntil([&] { return null->IsKilling; }, 2));
    StepSeconds(1);
    // Plain pieces of the building, which nothing else holds on to.
    for (const Ref<MeshRenderer>& renderer : null->Renderers) {
        const bool plain = renderer && renderer->object.OwnedComponents().size() == 1;
        if (plain && Distance(renderer->Position(), null->Position()) < 40) Destroy(&renderer->object);
    }
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "GameOver"; }, 15));
}

TEST(NullOscillator, SwingsUpDownAndBelowOnlyWithALongTimer) {
    for (const float timer : {0.05f, 0.1f}) {
        float value = 0;
        int phase = 0;
        float lowest = 0, highest = 0;
        for (int frame = 0; frame < 200; ++frame) {
            NullRotationManager::Swing(value, phase, 1, timer, 1.0f / 60);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_NEAR(highest, timer * 1.2f, 0.02f) << timer;
        EXPECT_EQ(lowest < -0.05f, timer >= 0.1f) << timer;
    }
}

}  // namespace
}  // namespace zt
