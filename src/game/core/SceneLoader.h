#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace zt {

class Slider;
class Text;

/// A loading screen: the prefab "core/LoadingScreen". A background load switches its object on.
class SceneLoader : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> textProgress;
    Ref<Text> status;
    Ref<Object> loadButton;
    Ref<Object> loadText;
    /// The mode select's loader, which checks the second school for updates and paces itself.
    bool isLoadingStarterScenes = false;
    /// Waits for `loadButton`.
    bool dontLoadWhenNotReady = false;
    bool LoadResult = false;

    static void Describe(Fields& fields);

    /// At once, without the screen.
    void LoadScene(const std::string& scene);
    void LoadSceneAsync(const std::string& scene);
    /// On top of the active scene, without the screen.
    void AddScene(const std::string& scene);
    void ReadyToLoad() { LoadResult = true; }

    /// A banner for a load that is ready.
    static std::string GetRandomText();
    /// "1.5 KB".
    static std::string BytesToString(int64_t count);

    void ShowStatus(const std::string& text);
    void ShowProgress(float fraction, const std::string& text);

private:
    Routine LoadFromModeSelect(std::string scene);
    Routine Follow(SceneLoad load);
    Routine Confirmation();
};

}  // namespace zt
