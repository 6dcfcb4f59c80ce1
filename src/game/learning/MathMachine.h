#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"

namespace zt {

class MathMachineTrigger;
class NotebookScript;
class WorldText;

/// Holds a notebook back until the player brings it the balloon that answers its sum.
class MathMachine : public Component {
public:
    Ref<NotebookScript> notebook;
    Ref<MathMachineTrigger> trigger;
    Ref<Collider> room;    ///< that the balloons stay in
    Ref<Object> balloons;  ///< the template of a set, one a child
    Ref<AudioSource> audioDevice;
    ClipRef wow, incorrect;
    std::array<Ref<Object>, 2> objects;   ///< the lights for right and for wrong
    std::array<Ref<WorldText>, 4> texts;  ///< operand, operator, operand, answer
    Ref<MeshRenderer> renderer2;          ///< the screen
    MaterialRef defaultMesh, correctMesh, incorrectMesh, lightUpMesh;

    int solution = 0;
    bool solved = false;
    bool notebookIsPickup = false;  ///< the notebook no longer waits behind it

    /// False if the machine takes no answers just now.
    bool AnswerProblem(int answer);
    /// Another player has solved it.
    void InstantCorrect();
    /// Its notebook has been taken, on this machine or another player's.
    void MPPickedUp();
    bool IsScreenSaverOn() const { return screensaver.IsRunning(); }
    void StartScreenSaver();
    /// Does nothing while the notebook is switched off, and the machine has no better use.
    void StopScreenSaver();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    using Display = std::array<std::string, 4>;

    void SetProblem();
    void ReleaseBalloons();
    void MarkSolved();
    void Show(const Display& display) const;
    void Show(const Display& display, const MaterialRef& screen) const;
    void Flash(bool right);
    Routine Blink(Ref<Object> light);
    Routine ScreenSaver();
    Routine Spell(Display display);
    Routine Alternate(Display first, Display second, bool lightsUp);
    Routine ShowSum(Display sum);
    Routine FlashScreen();

    Display lastText;         ///< what it shows when left alone
    bool hasReacted = false;  ///< to its notebook being switched off
    bool meshToggle = false;
    RoutineHandle screensaver;
};

/// The floor in front of a machine. A minute after the last visitor has left it, the screen saver starts.
class MathMachineTrigger : public Component {
public:
    Ref<MathMachine> mathMachine;
    float maxTimer = 60;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace zt
