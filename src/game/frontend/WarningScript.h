#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Text;

/// The pages that come before the main menu.
class WarningScript : public Component {
public:
    Ref<Text> mainText;
    Ref<Text> continueText;
    /// The first entry is never shown: a page of its own stands in for it.
    std::vector<std::string> nextTexts;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    /// The name, with the account's tag in its colour.
    static std::string HasNameTag(const std::string& userName);

private:
    Routine LoadMainMenuScene();

    size_t pressed = 0;
    bool loadingScene = false;
};

}  // namespace zt
