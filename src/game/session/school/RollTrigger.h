#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class MeshRenderer;

/// The light show of the song: every wall slides, and later changes colour.
class RollBaller : public Component {
public:
    bool color = false;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Colorize() { color = true; }
    void RevertEverything() { SetEnabled(false); }

private:
    std::vector<std::pair<Ref<MeshRenderer>, Color>> renderers;  ///< with their own colours
    std::vector<std::pair<MaterialRef, Vec2>> materials;         ///< with their own offsets
};

/// Typing the word, or tapping a hidden spot three times, stops the school for a song.
class RollTrigger : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<RollBaller> rollBaller;
    ClipRef rollSound;
    std::string text, text2;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void Roll();

private:
    Routine Perform();

    size_t stage = 0;  ///< letters typed
    int mobileStage = 0;
    bool rolled = false;
};

}  // namespace zt
