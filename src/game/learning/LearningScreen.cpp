/*
 * Holds what the notebook screens share: taking over the run at the start, giving it back on
 * dismissal, and a line of glitched text. `gc` must be set before `Start`, which uses it at once;
 * `TakeFrom` does that.
 */
#include "game/learning/LearningScreen.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {

/// A threat, buried under combining marks.
std::string GlitchLine() {
    constexpr std::u32string_view kWords = U"YOUR NEXT!";
    constexpr size_t kMarkCount = 148;
    std::u32string line;
    for (size_t letter = 0, marks = 0; letter < kWords.size(); ++letter) {
        line += kWords[letter];
        // Spreads the marks evenly over ten letters: the first gets 14, the second 15, because 148
        // x 2 / 10 rounds down to 29.
        for (; marks < kMarkCount * (letter + 1) / kWords.size(); ++marks) line += Random::Int(U'\u0300', U'\u0361');
    }
    return EncodeUtf8(line);
}

void LearningScreen::TakeFrom(const NotebookScript& notebook) {
    gc = notebook.gc;
}

void LearningScreen::Start() {
    gc->ActivateLearningGame();
    if (!gc->HasSecondHud()) return;
    // The backdrop is lit whole: the board, its frame and its scribbles.
    for (const Ref<Image>& part : object.Child(0).GetAllInChildren<Image>()) part->color = kWhite;
}

void LearningScreen::Dismiss() {
    SetEnabled(false);
    gc->DeactivateLearningGame(object);
}

}  // namespace zt
