/*
 * Runs the game inside a test with a fixed random seed and a simulated clock, so that runs can be
 * repeated. Logged failures are gathered from before the application begins until after it ends,
 * and the destructor fails the test over those that TakeFailures has not taken.
 */
#include "support/Stage.h"

#include "engine/app/Frame.h"
#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace zt {

Stage::Stage(std::string server) {
    logged = Log::Written().Subscribe([this](const Log::Entry& entry) {
        if (entry.IsFailure()) failures.push_back(entry.message);
    });
    Log::SetEcho(false);
    Random::Seed(1);
    Time::Simulate(Time::FromLocal({2026, 1, 5, 15, 0, 0}));
    Application::Begin({.dataFolder = dataFolder.Location(), .server = std::move(server), .headless = true});
}

Stage::~Stage() {
    Application::End();
    Content::UnmountAll();
    EXPECT_THAT(failures, testing::IsEmpty());
}

void Stage::Show(std::string_view objects, std::string_view sceneName) {
    Content::Mount({{format("scenes/{}.xml", sceneName), format("<Scene>{}</Scene>", objects)}});
    Load(sceneName);
}

void Stage::Load(std::string_view scene) {
    Scenes::Load(scene);
    Step();
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame(kFrame);
}

void Stage::StepSeconds(float seconds) {
    // A quarter of a second is 15 frames.
    Step(RoundToInt(seconds / kFrame));
}

bool Stage::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tried before the first frame, so one that already holds costs none.
    for (int left = RoundToInt(seconds / kFrame); left > 0 && !condition(); --left) Step();
    return condition();
}

void Stage::Restart() {
    // The options are copied before the application that holds them ends.
    const Application::Options options = Application::StartOptions();
    Application::End();
    Application::Begin(options);
}

}  // namespace zt
