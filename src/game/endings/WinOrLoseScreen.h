#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class Image;
class Object;
class Text;

/// The end of a hide-and-seek series: a prize for taking part, more for winning, and the most for winning every round.
class WinOrLoseScreen : public Component {
public:
    bool win = false;
    std::vector<int> lowPrizeIndex, mediumPrizeIndex, highPrizeIndex;  ///< item ids
    int low = 0, medium = 0, high = 0;
    Refs<Image> itemPrizes;
    std::vector<PictureRef> items;  ///< by item id - 1
    Refs<Image> starImages;
    PictureRef starLit;
    Ref<Text> coinsText, progressText;
    Ref<Object> Button;

    static void Describe(Fields& fields);
    void Start() override;

    void MainMenu();
};

}  // namespace zt
