/*
 * Opens notebooks in a haunted school and answers their quizzes by typing, by the keypad and by
 * clicks, checking the line shown, the anger caused and the course of the run. Open begins a fresh
 * run for a subject and a notebook number, and the helpers then read the quiz from the scene. Mode
 * and HUD settings are therefore written before Open. Three answers finish a quiz, and several
 * tests give two right ones first to reach the third problem.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/Settings.h"
#include "game/learning/LearningScreen.h"
#include "game/learning/MathGameScript.h"
#include "game/learning/NoteQuizScript.h"
#include "game/learning/OtherQuizGame.h"
#include "support/HauntedSchool.h"

namespace zt {
namespace {

class Screens : public HauntedSchool {
protected:
    /// Picks a notebook up as the run's `number`th.
    void Open(std::string_view subject, int number) {
        Begin(format(R"(<Prefab source="learning/{}Notebook" position="0 4 6"/>)", subject));
        // Picking the notebook up adds one to the count, so it starts one below the number wanted.
        gc->notebooks = number - 1;
        Tap(Key::E);
        Step(2);
    }

    void Answer(const std::string& text) {
        Act(Input::TextEvent{text});
        Tap(Key::Return);
        Step();
    }

    void AnswerRightly() {
        const auto quiz = Find<OtherQuizGame>();
        // The extra space and the capitals check that a word is accepted regardless of both.
        // Without a word quiz on screen, the math solution is typed with three decimals.
        Answer(quiz ? " " + ToUpper(quiz->answers.at(quiz->sign)) : FormatFixed(The<MathGameScript>().solution, 3));
    }

    void AwaitClosing() {
        // Closing takes time after the last answer, so it is waited for rather than expected at
        // the next step.
        ASSERT_TRUE(StepUntil([&] { return !gc->learningActive; }, 5.1f));
    }
    static QuizScreen& Quiz() { return The<QuizScreen>(); }
    static const std::string& Line() { return Quiz().questionText->text; }
};

TEST_F(Screens, TheThirdProblemTurnsImpossibleByModeAndNotebook) {
    // Notebook 2 turns impossible in story and endless but not in event mode, and endless spares
    // notebook 3, where story still has it at 7.
    const struct {
        const char* mode;
        int notebook;
        bool isImpossible;
    } cases[] = {{"story", 1, false},  {"story", 2, true},    {"story", 7, true},
                 {"endless", 2, true}, {"endless", 3, false}, {"event", 2, false}};
    for (const auto& [mode, notebook, isImpossible] : cases) {
        SCOPED_TRACE(format("{} {}", mode, notebook));
        Settings::SetString("CurrentMode", mode);
        Open("Math", notebook);
        AnswerRightly();
        AnswerRightly();
        EXPECT_EQ(Quiz().problem, 3);
        EXPECT_EQ(Quiz().impossibleMode, isImpossible);
        // Reaching the impossible problem is not yet a failure; he turns only on a wrong answer.
        EXPECT_FALSE(gc->spoopMode);
    }
}

TEST_F(Screens, FailingAngersHimAndTellsHimWhere) {
    Open("Math", 2);
    player->isInvisible = true;
    // A lone minus sign is not taken as an answer, so the quiz stays at problem 1 and the field
    // has to be cleared.
    Answer("-");
    EXPECT_EQ(Quiz().problem, 1) << "what is not a number is no answer";
    Click("Clear");
    // Empty answers do count, as wrong ones, and after two of them the third problem is not an
    // impossible one.
    for (int problem = 0; problem < 3; ++problem) Answer("");
    EXPECT_FALSE(Quiz().impossibleMode);
    EXPECT_EQ(Line(), "YOU FAILED MATH! WHY?");
    EXPECT_EQ(gc->failedNotebooks, 1);
    EXPECT_FLOAT_EQ(tovin->tovinAnger, 1);
    EXPECT_FLOAT_EQ(tovin->tovinTempAnger, 0.5f);
    AwaitClosing();
    EXPECT_EQ(tovin->currentPriority, 7);
}

TEST_F(Screens, TheKeypadTypesOnlyNumbers) {
    Open("Math", 1);
    // A second minus sign and a second point are ignored, so the keys build up -1.59 and Backspace
    // leaves -1.5.
    for (const char* key : {"Key-", "Key1", "Key-", "Key.", "Key.", "Key5", "Key9", "Backspace"}) Click(key);
    EXPECT_EQ(Quiz().playerAnswer->Value(), "-1.5");
}

TEST_F(Screens, SecretAnswersBeatTheImpossibleProblem) {
    // A secret answer holds only for certain subjects and notebooks: "2018" passes at math
    // notebook 2 and fails at 3, and "lamp" passes in science but not in geology. An article and a
    // capital do no harm, as in "A Moth".
    const struct {
        const char* subject;
        int notebook;
        const char* answer;
        bool passes;
    } cases[] = {{"Math", 2, "2018", true},     {"Math", 3, "2018", false},   {"History", 2, "A Moth", true},
                 {"History", 3, "moth", false}, {"Science", 5, "lamp", true}, {"Geology", 5, "lamp", false}};
    for (const auto& [subject, notebook, answer, passes] : cases) {
        SCOPED_TRACE(format("{} {}", subject, notebook));
        Open(subject, notebook);
        AnswerRightly();
        AnswerRightly();
        Answer(answer);
        // A refused secret answer counts as wrong and sets off spoop mode, which is how passing is
        // told from failing.
        EXPECT_EQ(gc->spoopMode, !passes);
    }
}

TEST_F(Screens, TheJumpscareCodeEndsTheRun) {
    Open("Spelling", 1);
    // No question is left as a matter of opinion, so the code cannot be accepted as one.
    The<OtherQuizGame>().opinion.assign(10, false);
    Answer("613");
    EXPECT_EQ(CharacterCount(Line()), 158);
    AwaitClosing();
    // The run ends almost at once after the screen has closed, not while the line is still up.
    EXPECT_TRUE(StepUntil([&] { return player->gameOver; }, 0.2f));
}

TEST_F(Screens, EverySubjectHasAHintAndAnAnswerForEachQuestion) {
    for (const char* subject : {"English", "Spelling", "History", "Geography", "Geology", "Science"}) {
        Open(subject, 1);
        const OtherQuizGame& quiz = The<OtherQuizGame>();
        // The lists run in parallel by question index, so a missing hint or answer would shift or
        // break the lookup for later questions.
        EXPECT_THAT((std::array{quiz.answers.size(), quiz.hints.size(), quiz.opinion.size()}),
                    testing::Each(quiz.questions.size()));
        for (size_t index = 0; index < quiz.answers.size(); ++index) {
            // A "?" must stand exactly where the question is one of opinion, since there is no
            // fixed answer to compare with.
            EXPECT_EQ(quiz.answers[index] == "?", quiz.opinion[index]) << subject << index;
        }
    }
}

TEST_F(Screens, HistoryCountsTheSchoolsYears) {
    // The clock is set before the quiz opens, because the fourth answer and its hint depend on the
    // year.
    Time::Simulate(Time::FromLocal({2019, 3, 31, 12}));
    Open("History", 1);
    EXPECT_EQ(The<OtherQuizGame>().answers[3], "1");
    EXPECT_THAT(The<OtherQuizGame>().hints[3], testing::HasSubstr("2019"));
}

TEST_F(Screens, TheSecondHudLightsTheBackdropWhole) {
    for (const int hud : {0, 1}) {
        SCOPED_TRACE(hud);
        Settings::SetInt("TypeHud", hud);
        Open("Math", 1);
        const Refs<Image> parts = The<LearningScreen>().object.Child(0).GetAllInChildren<Image>();
        ASSERT_GT(parts.size(), 1U) << "the board and its frame";
        for (const Ref<Image>& part : parts) {
            // With the second HUD every part is plain white; with the first none is, yet they must
            // all share one shade, or the frame would stand out from the board.
            EXPECT_EQ(part->color == kWhite, hud == 1) << part->object.Name();
            EXPECT_EQ(part->color, parts.front()->color) << part->object.Name() << " is shaded as the board is";
        }
    }
}

TEST_F(Screens, ANoteTurnsItsPagesAndCloses) {
    // The bar separates the pages and the spaces around it are dropped, so the second page reads
    // "Two". OK on the last page closes the note.
    Begin(R"(<Prefab source="session/Notebook" type="Note" position="0 4 6">
               <NotebookScript learningGame="prefab:learning/NoteScreen" questions="One | Two"/>
             </Prefab>)");
    Tap(Key::E);
    Step(2);
    Click("OK");
    EXPECT_EQ(The<NoteQuizScript>().questionText->text, "Two");
    Click("OK");
    EXPECT_FALSE(gc->learningActive);
}

}  // namespace
}  // namespace zt
