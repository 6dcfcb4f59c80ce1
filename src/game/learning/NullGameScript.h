#pragma once

#include "game/learning/LearningScreen.h"

namespace zt {

class Text;
class TextField;

/// What a notebook opens in NULL's run: a taunt, three seconds long, that makes him angrier. The codes of the problem
/// screen still work in it.
class NullGameScript : public LearningScreen {
public:
    static constexpr float kTauntSeconds = 3;

    Ref<TextField> playerAnswer;
    Ref<Text> questionText, questionText2, questionText3;
    std::vector<std::string> endlessText;
    float endDelay = 0;
    bool questionInProgress = false;
    bool jumpscareCodeTyped = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void InputAnswer(const std::string& typed);
    void ButtonClear();
    void Backspace();

private:
    void CheckAnswer();
    void Close();
};

}  // namespace zt
