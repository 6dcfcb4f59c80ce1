#pragma once

#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace zt {

/// A headless game with a fresh data folder and no scene. A logged failure that the test does not take fails it.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    explicit Stage(std::string server = "");
    ~Stage() override;

    /// Makes the objects, written as in a scene file, the active scene, and runs its first frame.
    void Show(std::string_view objects, std::string_view sceneName = "Stage");
    /// Loads a real scene and runs its first frame.
    void Load(std::string_view scene);
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// False if the condition does not hold within that many seconds of frames.
    bool StepUntil(const std::function<bool()>& condition, float seconds);
    /// Ends the application and begins it again with the same data folder.
    void Restart();

    /// The object of that name, active or not.
    static Object& The(std::string_view name) { return *FindObject(name, Inactive::Include); }
    template <class T>
    static T& The() {
        return *Find<T>(Inactive::Include);
    }

    /// The failures logged since the last call.
    std::vector<std::string> TakeFailures() { return std::exchange(failures, {}); }

    TemporaryFolder dataFolder;

private:
    std::vector<std::string> failures;
    Subscription logged;
};

}  // namespace zt
