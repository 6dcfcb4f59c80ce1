#pragma once

#include "game/learning/QuizScreen.h"

namespace zt {

/// Arithmetic with single digits, read aloud.
class MathGameScript : public QuizScreen {
public:
    std::array<ClipRef, 10> tov_numbers;
    ClipRef tov_plus, tov_minus, tov_times, tov_divided, tov_equals, tov_intro;
    std::string impossibleAnswerNotebook2;  ///< with three decimals
    float solution = 0;

    /// A key of the keypad: a digit, "-" or ".".
    void InputAnswer(const std::string& text);

    static void Describe(Fields& fields);

private:
    std::string Subject() const override { return "MATH"; }
    void Introduce() override;
    void AskOrdinary() override;
    void AskImpossible() override;
    Verdict Judge(const std::string& answer) override;
    void Congratulate() override;
    bool EarnsSharedQuarter() const override { return notebooks <= 1; }
    bool TellsTheParty() const override { return true; }

    int ChooseDivisor(int dividend, int drawn) const;
};

}  // namespace zt
