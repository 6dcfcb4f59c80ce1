/*
 * Asks questions drawn from a notebook's lists and judges the typed text against the answer at the
 * same index. TakeFrom copies the lists, Introduce then fills in the answers that depend on the
 * date or the game version, and the base class calls the Ask methods, Judge and Congratulate as
 * the quiz goes on. The index sign ties question, answer, hint and opinion together. One label
 * serves for the hints and for the closing tip.
 */
#include "game/learning/OtherQuizGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/VersionInput.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<OtherQuizGame> registration{"OtherQuizGame"};

// The questions whose answers change.
constexpr size_t kHistoryAgeQuestion = 3;
constexpr size_t kEnglishVersionQuestion = 1;

constexpr Time::DateTime kFounding{.year = 2018, .month = 3, .day = 31};
constexpr double kSecondsPerYear = 365 * 24 * 60 * 60;

constexpr std::array kTips{
    "There are openable lockers in this game, and one of them has an apple :)",
    "Di. Vuvizi's Hammer is the only item that has infinite uses.",
    "There is an area of vending machines in the second and third floor.",
    "You can save your progress anytime, if you're in a rush.",
    "Going to a different floor can throw characters off.",
    "Never play this at 3 AM. It's really scary. This is your warning.",
    "Do not lock Tovin from that one room with the red item.",
    "Principal can catch you for only 30 seconds before he gives up.",
    "You can always drop your items in order to save space.",
    "Are subjects are too hard? Disable them in settings.",
    "Captions can help you figure out where the characters at.",
    "Distance from Tovin: {DISTANCE}",
    "There is a rare event that has a 15% chance of spawning.",
};

std::string Gibberish() {
    constexpr int kLength = 5;
    std::string word;
    // The upper bound is left out, so 'Z' + 1 lets Z itself be drawn.
    std::generate_n(std::back_inserter(word), kLength, [] { return static_cast<char>(Random::Int('A', 'Z' + 1)); });
    return word;
}

// Before the chase the tutor stands for Tovin, and during it the pursuer does. The distance is 0
// if that object is missing.
float DistanceFromTovin(const GameControllerScript& gc) {
    const Ref<Object> tovin = gc.spoopMode ? gc.tovin : gc.tovinTutor;
    return tovin ? Distance(tovin->Position(), gc.player->Position()) : 0;
}

}  // namespace

void OtherQuizGame::Describe(Fields& fields) {
    using Self = OtherQuizGame;
    QuizScreen::Describe(fields);
    fields.Required("hintTMPText", &Self::hintTMPText).State("sign", &Self::sign);
    fields.Required("Marlowfen_ZentropeVideoAt3Min39Sec", &Self::Marlowfen_ZentropeVideoAt3Min39Sec);
    fields.Required("Marlowfen_ZentropeVideoAt3Min39SecB", &Self::Marlowfen_ZentropeVideoAt3Min39SecB);
    fields.Required("Marlowfen_ZentropeVideoAt12Min16Sec", &Self::Marlowfen_ZentropeVideoAt12Min16Sec);
    fields.Required("DontDebugThis_DoTheCode2", &Self::DontDebugThis_DoTheCode2);
}

// The four lists run parallel: answers, hints and opinion need an entry for each question, or
// at(sign) throws. They are this screen's own copies, so Introduce can change them and leave the
// notebook as it was.
void OtherQuizGame::TakeFrom(const NotebookScript& notebook) {
    QuizScreen::TakeFrom(notebook);
    notebookType = notebook.notebookType;
    questions = notebook.questions;
    answers = notebook.answers;
    hints = notebook.hints;
    opinion = notebook.opinion;
    impossibleQuestion = notebook.impossibleQuestion;
}

std::string OtherQuizGame::Subject() const {
    return ToUpper(notebookType);
}

bool OtherQuizGame::MayLeaveForTestRoom() const {
    return !IsMultiplayer();
}

void OtherQuizGame::Introduce() {
    QuizScreen::Introduce();
    if (notebookType == "History") {
        // The cast cuts the fraction off: 2.9 years count as 2, and {CUR} in the hint becomes
        // 2020.
        const int years = static_cast<int>((Time::UnixNow() - Time::FromLocal(kFounding)) / kSecondsPerYear);
        answers.at(kHistoryAgeQuestion) = std::to_string(years);
        std::string& hint = hints.at(kHistoryAgeQuestion);
        hint = Replace(hint, "{CUR}", std::to_string(kFounding.year + years));
    } else if (notebookType == "English") {
        answers.at(kEnglishVersionQuestion) = VersionInput::currentVersion.ToString();
    }
}

void OtherQuizGame::AskOrdinary() {
    // Earlier draws are not remembered, so a question can come up twice in one quiz.
    sign = Random::Rounded(0, static_cast<int>(questions.size()) - 1);
    questionText->text = Heading() + questions.at(sign);
    ShowHint("HINT", hints.at(sign));
}

void OtherQuizGame::AskImpossible() {
    // NewProblem has already queued the clip for the question number, so the buzz follows it.
    QueueAudio(gc->GetRandomBuzz(true));
    // Gibberish is called once for each line, so the three lines end in different words as a rule.
    for (const Ref<Text>& line : {questionText, questionText2, questionText3}) {
        line->text = format("{}{} {}?", Heading(), impossibleQuestion, Gibberish());
    }
    ShowHint("HINT", "EROOR WHILE LOADING HINT", true);
}

// An empty answer is wrong here, never NotAnAnswer, so pressing OK on an empty field uses up the
// question. Case and outer spaces don't count: " paris " fits "Paris". An opinion takes any text
// that isn't empty, even a single space. In impossible mode the stored answer is passed over and
// just a secret counts, apart from 42 in its own mode.
QuizScreen::Verdict OtherQuizGame::Judge(const std::string& answer) {
    const std::string capitals = ToUpper(answer);
    const bool fitsQuestion = opinion.at(sign) ? !answer.empty() : Trim(capitals) == ToUpper(answers.at(sign));
    const bool isRight = impossibleMode ? AcceptSecret(capitals) : fitsQuestion;
    return isRight || (IsFourtyTwoMode() && answer == "42") ? Verdict::Right : Verdict::Wrong;
}

bool OtherQuizGame::AcceptSecret(const std::string& capitals) {
    if (TakesSecretAnswer() && (capitals == ToUpper(Marlowfen_ZentropeVideoAt3Min39Sec) ||
                                capitals == ToUpper(Marlowfen_ZentropeVideoAt3Min39SecB))) {
        CheatText(DontDebugThis_DoTheCode);
        return true;
    }
    // The typed text is in capitals but the stored one is compared as it stands, so it must be
    // stored in capitals. Spaces are not trimmed for secrets.
    if (Subject() != "SCIENCE" || capitals != Marlowfen_ZentropeVideoAt12Min16Sec) return false;
    CheatText(DontDebugThis_DoTheCode2);
    return true;
}

void OtherQuizGame::Congratulate() {
    questionText->text = format("YOU PASSED {}. I AM SO PROUD OF YOU!", Subject());
    if (notebooks > 1) Taunt();
}

void OtherQuizGame::OnResult() {
    // In whole units: five decimals are unreadable at a glance.
    const std::string distance = format("{:.0f}", DistanceFromTovin(*gc));
    // A tip without the placeholder passes through Replace unchanged; with it, a distance of 12.6
    // reads 13.
    ShowHint("TIP", Replace(Random::PickRounded(kTips), "{DISTANCE}", distance));
}

void OtherQuizGame::ShowHint(std::string_view title, std::string_view text, bool backwards) const {
    hintTMPText->text = format("<u>{}:</u>\n{}", title, text);
    // Set on each call, so the reversed hint of an impossible question does not carry over to the
    // tip.
    hintTMPText->rightToLeft = backwards;
}

}  // namespace zt
