#pragma once

#include "engine/scene/Component.h"

namespace zt {

class AnimatorController;
class Timeline;

/// Runs the state machine of "animations/NAME.xml" on its object and those around it. Disabling it holds it where it
/// is; when its object goes inactive it returns to the first state and the parameters' first values. Naming a parameter
/// or a state that the controller lacks logs an error.
class Animator : public Component {
public:
    float speed = 1;
    /// Goes on while the game is paused.
    bool realTime = false;

    Animator();
    ~Animator() override;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void OnDisable() override;

    const std::string& ControllerName() const;
    /// Starts anew. Throws `ContentError` when a track or an event does not fit the objects.
    void SetController(const std::string& name);

    /// Held until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    /// Enters a state at its start, even the current one.
    void Play(const std::string& state);
    /// Plays the current state from its start.
    void Restart();
    std::string StateName() const;

    /// For the frame loop.
    static void StepAll();

private:
    void Reset();
    void Enter(size_t index);
    void Step();
    void FollowTransition();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Timeline> timelines;  ///< one a state
    std::vector<int> values;          ///< one a parameter
    size_t current = 0;
    double time = 0;  ///< seconds in the state, across all its loops
    bool justEntered = true;
};

}  // namespace zt
