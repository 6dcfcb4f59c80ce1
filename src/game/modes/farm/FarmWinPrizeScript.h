#pragma once

#include "engine/scene/Component.h"

namespace zt {

class FarmGenerator;
class FarmScript;
class Image;
class Text;

/// The win screen of the maze: prizes and coins by the time, and the best time kept.
class FarmWinPrizeScript : public Component {
public:
    std::vector<int> lowPrizeIndex, mediumPrizeIndex, highPrizeIndex;  ///< item ids
    int low = 0, medium = 0, high = 0;
    std::vector<Ref<Image>> itemPrizes;  ///< low, medium, high
    std::vector<Ref<Object>> starLit;    ///< for a quick run, and for a best time
    Ref<Text> exitText, timeText, bestText, coinsText;
    float highTime = 100;  ///< seconds, the time to beat for the first star
    Ref<FarmScript> farm;
    Ref<FarmGenerator> generator;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    void Submit(float time) const;
};

}  // namespace zt
