/*
 * In the endless mode, fills in the score text from two saved counts, that of the run and the best
 * one, which is kept per school: the key is "HighBooks_" plus the school's name, so
 * "HighBooks_School" by default.
 */
#include "game/modes/ScoreScript.h"

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/session/RunRules.h"

namespace zt {

const Registration<ScoreScript> registration{"ScoreScript"};

void ScoreScript::Describe(Fields& fields) {
    fields.Required("scoreText", &ScoreScript::scoreText).Required("text", &ScoreScript::text);
}

void ScoreScript::Start() {
    if (Settings::GetString("CurrentMode", "") != kEndlessMode) return;
    scoreText->SetActive(true);
    const std::string school = Settings::GetString("ModeSelected", "School");
    text->text = format("Score: {} Notebooks \nHigh Score: {} Notebooks", Settings::GetInt("CurrentBooks", 0),
                        Settings::GetInt("HighBooks_" + school, 0));
}

}  // namespace zt
