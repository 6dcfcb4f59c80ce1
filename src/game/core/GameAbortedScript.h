#pragma once

#include "engine/scene/Component.h"

namespace zt {

class CanvasGroup;
class Picture;
class Text;

/// The error screen: types out what went wrong, and closes the game two minutes later.
class GameAbortedScript : public Component {
public:
    static inline std::string errorCode = "SCENE_MANUAL_LOAD";
    static inline std::string errorMsg = "The scene has been manually loaded. No problems have been found.";

    Ref<CanvasGroup> buttons;
    Ref<Text> err_text;
    // The other look, which comes up half the time.
    Ref<Object> Boink;
    Ref<Object> Music;
    AssetRef<Picture> RemasteredImage;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void ShowLog();
    void RelaunchApplication();
    void QuitApplication();

private:
    Routine TypeOut();
};

}  // namespace zt
