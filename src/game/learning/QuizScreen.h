#pragma once

#include <deque>

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "game/learning/LearningScreen.h"

namespace zt {

class Animator;
class AudioSource;
class Image;
class Text;
class TextField;
class TovinScript;

/// Three problems, asked by the head teacher and answered by typing. A wrong answer starts the chase.
/// A subclass supplies the problems, judges the answers and words the result.
class QuizScreen : public LearningScreen {
public:
    static constexpr int kProblemCount = 3;

    Ref<TovinScript> tovinScript;  ///< none in a scene without him
    std::array<Ref<Image>, kProblemCount> results;
    PictureRef correct, incorrect;
    Ref<TextField> playerAnswer;
    /// The other two lie over the first, which makes an impossible problem unreadable.
    Ref<Text> questionText, questionText2, questionText3;
    Ref<Animator> tovinFeed;  ///< his portrait
    Ref<Object> tovinAway;    ///< optional: what the feed shows while he is out
    Ref<AudioSource> tovinAudio;
    std::array<ClipRef, kProblemCount> tov_problems;
    std::vector<ClipRef> tov_praises;
    ClipRef tov_howto, me_lookout;
    std::string DontDebugThis_DoTheCode;  ///< for whoever knows the second notebook's secret answer

    int problem = 0;  ///< from 1; past the last, the result is shown
    int problemsWrong = 0;
    int notebooks = 0;            ///< collected, this one included
    bool impossibleMode = false;  ///< it has asked an impossible problem

    void ButtonClear();
    void Backspace();
    void ButtonOK();

    void TakeFrom(const NotebookScript& notebook) override;
    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

protected:
    enum class Verdict { Right, Wrong, NotAnAnswer };

    /// In capitals.
    virtual std::string Subject() const = 0;
    /// Before the first problem.
    virtual void Introduce();
    virtual void AskOrdinary() = 0;
    virtual void AskImpossible() = 0;
    virtual Verdict Judge(const std::string& answer) = 0;
    /// The result before the chase.
    virtual void Congratulate() = 0;
    virtual void OnResult() {}
    virtual bool MayLeaveForTestRoom() const { return true; }
    /// Whether a flawless screen in a shared chase pays the quarter.
    virtual bool EarnsSharedQuarter() const { return true; }
    /// Its wrong answers break the party once the candle is out.
    virtual bool TellsTheParty() const { return false; }

    /// "SOLVE MATH Q1: " and a line break.
    std::string Heading() const;
    void QueueAudio(const ClipRef& clip) { audioQueue.push_back(clip); }
    /// Shows this line in place of every later problem and the result.
    void CheatText(std::string text) { pinnedText = std::move(text); }
    /// Scribbles over the first line.
    void Taunt() const;
    /// The second notebook's impossible problem has an answer after all.
    bool TakesSecretAnswer() const { return impossibleMode && notebooks == 2; }
    static bool IsFourtyTwoMode();

private:
    bool IsOver() const { return problem > kProblemCount; }
    bool IsImpossible() const;
    void NewProblem();
    void CheckAnswer();
    void ApplyHiddenCode(std::string_view answer);
    void Praise();
    void Punish();
    void Anger(float lasting, float passing) const;
    void ShowResult();
    std::string ChaseResult();
    void ShowOnly(const std::string& line) const;
    void Speak();
    void Hush();
    void ClearCaptions() const;
    void ExitGame();
    /// While he is out hunting, or after the scare code.
    void HideFeed();

    std::deque<ClipRef> audioQueue;
    std::string pinnedText;
    float endDelay = 0;  ///< real seconds that the result still shows
    bool jumpscareCodeTyped = false;
};

}  // namespace zt
