#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class NotebookScript;

// Typed in place of an answer.
inline constexpr std::string_view kTestRoomCode = "84250";
inline constexpr std::string_view kGravityCode = "71862437";
inline constexpr std::string_view kJumpscareCode = "613";

/// A threat, buried under combining marks, for the jumpscare code.
std::string GlitchLine();

/// What a notebook opens. It holds the run still from its start until it is dismissed. Its first child is its backdrop.
class LearningScreen : public Component {
public:
    Ref<GameControllerScript> gc;

    /// For the notebook that has just made it.
    virtual void TakeFrom(const NotebookScript& notebook);

    void Start() override;

protected:
    /// Gives the run back, and destroys the screen.
    void Dismiss();
};

}  // namespace zt
