#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class Dropdown;
class Image;
class ScrollView;
class Text;

/// The leaderboard screen: one score table at a time, ranked, with the signed-in player's own rank on top.
class Leaderboards : public Component {
public:
    struct ScoreItem {
        std::string Score;
        std::string Username;
        std::int64_t Sort = 0;
        std::string Details;
        std::string Stored;
    };

    Ref<Text> Username;
    Ref<Image> ProfilePicture;
    Ref<Text> MyScore;
    Ref<Object> RefreshIcon;
    Ref<ScrollView> scrollView;
    /// Five texts in order: rank, player, score, details, date.
    Ref<Object> GB;
    Ref<Dropdown> Dropdown;
    std::vector<Color> ColorRank;  ///< Spread over the ranks 1 to 100.
    Refs<Object> Scores;
    bool IsRefreshing = false;
    int DropValue = 0;
    float NextUpdate = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void Refresh();
    void RefreshAndCancelCheckingMyScore();
    void Close();
    void UpdateHeadText(int rank, const std::string& bottom);
    /// The backend's wording for a date of the last 180 days, else the date and time.
    static std::string GetDate(std::int64_t seconds, const std::string& wording);
    static std::string GetValue(int value);
    /// Orders the entries as the table ranks them; equals keep their order.
    static void Rank(std::vector<ScoreItem>& entries, int value);

private:
    Routine FetchScores();
    Routine FetchMyScore();
    void AddRow(const std::array<std::string, 5>& texts, std::optional<Color> rankColor = std::nullopt);

    RoutineHandle Current;
};

}  // namespace zt
