#pragma once

#include "game/learning/QuizScreen.h"

namespace zt {

/// Questions on a school subject, drawn from the notebook's own, with a hint for each and a tip at the end.
class OtherQuizGame : public QuizScreen {
public:
    // From the notebook.
    std::string notebookType;
    std::vector<std::string> questions, answers, hints;
    std::vector<bool> opinion;  ///< by question: any answer is right
    std::string impossibleQuestion;

    Ref<Text> hintTMPText;
    /// The secret answers of the second notebook, in any case.
    std::string Marlowfen_ZentropeVideoAt3Min39Sec, Marlowfen_ZentropeVideoAt3Min39SecB;
    /// The secret answer of Science, in capitals, and the reply to it.
    std::string Marlowfen_ZentropeVideoAt12Min16Sec, DontDebugThis_DoTheCode2;

    int sign = 0;  ///< the index of the question

    void TakeFrom(const NotebookScript& notebook) override;
    static void Describe(Fields& fields);

private:
    std::string Subject() const override;
    void Introduce() override;
    void AskOrdinary() override;
    void AskImpossible() override;
    Verdict Judge(const std::string& answer) override;
    void Congratulate() override;
    void OnResult() override;
    bool MayLeaveForTestRoom() const override;

    bool AcceptSecret(const std::string& capitals);
    void ShowHint(std::string_view title, std::string_view text, bool backwards = false) const;
};

}  // namespace zt
