/*
 * Poses a notebook's sums and judges what is typed. Asking a question stores its result in
 * `solution`, writes the text and queues the spoken clips; `Judge` later compares against that
 * result, so it relies on the latest question. Both values are brought to three decimals and
 * compared as text, which lets 0.333 pass for one third.
 */
#include "game/learning/MathGameScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<MathGameScript> registration{"MathGameScript"};

enum Sign { kPlus, kMinus, kTimes, kDivided };

/// Later ones may ask for fractions.
constexpr int kLastEasyNotebook = 5;
constexpr float kLargestOperand = 9999;

/// Answers are compared in this form.
std::string ThreeDecimals(float value) {
    return FormatFixed(value, 3);
}

// Picks a divisor that leaves no remainder for a digit: 6 is divided by 2 or 3, while 7 falls to
// the default and is divided by 1 or itself. Zero needs its own case, since the default could
// return it as the divisor.
int EvenDivisorOf(int dividend) {
    const bool heads = Random::Rounded(0, 1) == 1;
    switch (dividend) {
        case 0: return 1;
        case 4: return 2;
        case 6: return heads ? 3 : 2;
        case 8: return heads ? 4 : 2;
        case 9: return 3;
        default: return heads ? 1 : dividend;
    }
}

}  // namespace

void MathGameScript::Describe(Fields& fields) {
    using Self = MathGameScript;
    QuizScreen::Describe(fields);
    fields.Required("tov_numbers", &Self::tov_numbers).Required("tov_intro", &Self::tov_intro);
    fields.Required("tov_plus", &Self::tov_plus).Required("tov_minus", &Self::tov_minus);
    fields.Required("tov_times", &Self::tov_times).Required("tov_divided", &Self::tov_divided);
    fields.Required("tov_equals", &Self::tov_equals);
    fields.Required("impossibleAnswerNotebook2", &Self::impossibleAnswerNotebook2);
    fields.State("solution", &Self::solution).Action("InputAnswer", &Self::InputAnswer);
}

void MathGameScript::InputAnswer(const std::string& text) {
    const std::string answer = playerAnswer->Value();
    // A minus may only come first, and a second decimal point is ignored: "1.5" takes no further
    // one.
    const bool isMisplaced = (text == "-" && !answer.empty()) || (text == "." && Contains(answer, "."));
    if (!isMisplaced) playerAnswer->SetValue(answer + text);
}

void MathGameScript::Introduce() {
    if (notebooks == 1 || notebooks == 2) QueueAudio(tov_intro);
    QuizScreen::Introduce();
}

void MathGameScript::AskOrdinary() {
    const int num1 = Random::Rounded(0, 9);
    int num2 = Random::Rounded(0, 9);
    int sign = Random::Rounded(kPlus, kDivided);
    // The event mode has no division: a draw of it becomes an addition. This must come before the
    // divisor is chosen.
    if (sign == kDivided && gc->mode == kEventMode) sign = kPlus;
    if (sign == kDivided) num2 = ChooseDivisor(num1, num2);

    const auto ask = [&](std::string_view symbol, const ClipRef& word, float result) {
        solution = result;
        questionText->text = format("{} \n{}{}{}=", Heading(), num1, symbol, num2);
        // The clips are looked up by the number itself, so `tov_numbers` needs ten entries, from 0
        // to 9.
        for (const ClipRef& clip : {tov_numbers.at(num1), word, tov_numbers.at(num2), tov_equals}) QueueAudio(clip);
    };
    // As floats, 7 divided by 2 gives 3.5 and not 3.
    const Vec2 operands(num1, num2);
    switch (sign) {
        case kPlus: return ask("+", tov_plus, operands.x + operands.y);
        case kMinus: return ask("-", tov_minus, operands.x - operands.y);
        case kTimes: return ask("x", tov_times, operands.x * operands.y);
        default: return ask("÷", tov_divided, operands.x / operands.y);
    }
}

int MathGameScript::ChooseDivisor(int dividend, int drawn) const {
    // Up to the fifth notebook the drawn number is ignored in favour of an even divisor. After
    // that it stands, so 7 divided by 3 expects 2.333.
    if (notebooks <= kLastEasyNotebook) return EvenDivisorOf(dividend);
    if (drawn != 0) return drawn;
    Log::Warning(format("{} divided by 0 is not possible so changed the value to 1.", dividend));
    return 1;
}

void MathGameScript::AskImpossible() {
    const auto scribble = [this](Text& line) {
        const auto draw = [] { return Random::Float(1, kLargestOperand); };
        const Vec3 operands{draw(), draw(), draw()};
        // The operands are shown with seven significant digits, but the result is worked out from
        // their full values.
        line.text = format("{}{:.7g}+({:.7g}x{:.7g}=", Heading(), operands.x, operands.y, operands.z);
        return operands.x + operands.y * operands.z;
    };
    // Only the first line's result counts; those of the other two are dropped.
    solution = scribble(*questionText);
    scribble(*questionText2);
    scribble(*questionText3);
    for (const ClipRef& word : {tov_plus, tov_times, tov_equals}) {
        QueueAudio(gc->GetRandomBuzz(true));
        QueueAudio(word);
    }
}

QuizScreen::Verdict MathGameScript::Judge(const std::string& answer) {
    if (answer.empty()) return Verdict::Wrong;
    const std::string number = Replace(answer, ",", ".");
    // A comma counts as a decimal point, so ",5" becomes ".5" and then "0.5".
    const std::optional<float> value = ParseFloat(number.starts_with('.') ? "0" + number : number);
    if (!value) return Verdict::NotAnAnswer;

    const std::string given = ThreeDecimals(*value);
    // `given` has three decimals, so the secret answer must be stored in that form to match.
    const bool isSecret = TakesSecretAnswer() && given == impossibleAnswerNotebook2;
    if (isSecret) CheatText(DontDebugThis_DoTheCode);
    // In that mode 42 is right for any question, besides the real result.
    const bool isRight = isSecret || given == ThreeDecimals(solution) || (IsFourtyTwoMode() && given == "42.000");
    return isRight ? Verdict::Right : Verdict::Wrong;
}

void MathGameScript::Congratulate() {
    questionText->text = "YOU PASSED MATH. I AM SO PROUD OF YOU.";
    if (notebooks >= 3) Taunt();
}

}  // namespace zt
