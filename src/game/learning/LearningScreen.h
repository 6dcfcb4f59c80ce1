#pragma once

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class NotebookScript;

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
