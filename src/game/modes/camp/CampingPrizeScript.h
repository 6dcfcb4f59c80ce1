#pragma once

#include "engine/scene/Component.h"

namespace zt {

class FireScript;
class Image;
class Text;

/// The win screen of the camp: prizes and coins by the score, and the best score kept.
class CampingPrizeScript : public Component {
public:
    std::vector<int> lowPrizeIndex, mediumPrizeIndex, highPrizeIndex;  ///< item ids
    int low = 0, medium = 0, high = 0;
    std::vector<Ref<Image>> itemPrizes;  ///< low, medium, high
    std::vector<Ref<Object>> starLit;    ///< for a score above the mark, and for a best score
    Ref<Text> exitText, timeText, bestText, coinsText;
    Ref<FireScript> fire;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    /// An entry of a list of prizes, never its last one unless it is the only one.
    static int DrawPrize(const std::vector<int>& ids);

private:
    void Submit(int score) const;
};

}  // namespace zt
