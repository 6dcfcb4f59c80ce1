#pragma once

#include "game/learning/LearningScreen.h"

namespace zt {

class NullEndingScript;
class Text;

/// A note: the notebook's texts, one for each press of OK.
class NoteQuizScript : public LearningScreen {
public:
    std::vector<std::string> questions;
    Ref<Text> questionText, hintTMPText;
    size_t problem = 0;  ///< the index of the next text

    void ButtonOK();

    void TakeFrom(const NotebookScript& notebook) override;
    static void Describe(Fields& fields);
    void Start() override;

private:
    void Close();

    Ref<NullEndingScript> ending;  ///< in the room after NULL's last hit
};

}  // namespace zt
