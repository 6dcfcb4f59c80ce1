#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class AudioSource;
class GameControllerScript;

/// A notebook. Picking it up counts it and opens its problem screen.
class NotebookScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<AudioSource> audioDevice;  ///< plays when it comes back
    float openingDistance = 10;

    /// "Math", "NoQuiz", "NULL", "Note", or the name of another subject.
    std::string notebookType = "Math";
    Ref<Object> learningGame;  ///< the template of its problem screen
    std::vector<std::string> hints, questions, answers;
    std::vector<bool> opinion;  ///< by question: any answer is right
    std::string impossibleQuestion;

    bool up = true;    ///< it is in its place
    bool isUp = true;  ///< it has not been collected, or has come back since
    float respawnTime = 0;
    float y = 0;  ///< the height of its place

    static bool NeedsToUseQuiz();
    /// Hides it under the floor.
    void SetDown(bool HasCollected);
    void SetUp();

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

private:
    void Sink();
    void UpdateRespawn();
    void Collect();
    void TellOtherPlayers();
    void OpenProblems();
    void SkipProblems();

    AimTarget aim{*this};
};

}  // namespace zt
