#pragma once

#include "engine/base/Files.h"
#include "engine/scene/Component.h"

namespace zt {

class Text;

/// The credits, whose texts a player may replace with the files of "Credits Data" in the data folder.
class Credits : public Component {
public:
    Ref<Text> fullText;
    Refs<Text> slideshowTexts;

    static void Describe(Fields& fields);
    void Awake() override;

    void ReadConfigAndModify();

private:
    void LoadTexts(const std::string& fontName);
    static Routine QuitAfterPopup();

    Path dataPath;
    Path configPath;
};

}  // namespace zt
