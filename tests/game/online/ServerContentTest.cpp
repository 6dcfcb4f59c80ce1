/*
 * Puts content in front of a scene through the test stage's server and waits until the game shows
 * it, once for a picture and once for an alert text.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/online/Alert.h"
#include "game/online/ArtPainting.h"
#include "support/OnlineStage.h"

namespace zt {
namespace {

using ServerContentTest = OnlineStage;

TEST_F(ServerContentTest, ThePaintingIsDownloadedAndHangsAtOnceTheNextTime) {
    Time::Simulate(Time::FromLocal({.year = 2026, .hour = 12}));
    const auto isDownloaded = [] { return The<ArtPainting>().painting->GetImage()->Name() == "art_image"; };
    Show(R"(<Prefab source="online/Painting"/>)");
    ASSERT_TRUE(Await(isDownloaded));
    Show(R"(<Prefab source="online/Painting"/>)");
    // Without a wait here, a second showing that had to fetch the picture again would fail.
    EXPECT_TRUE(isDownloaded());
}

TEST_F(ServerContentTest, TheBannerShowsTheOperatorsAlert) {
    WriteFile(server.DataFolder() / "alert.txt", "No school on Friday");
    // The banner starts inactive, so its becoming active is the sign that the alert has arrived.
    Show(R"(<Object name="Alert"><Alert message="Banner" text="Banner"/>
              <Object name="Banner" active="0"><Text/></Object></Object>)");
    ASSERT_TRUE(Await([] { return The("Banner").IsActive(); }));
    EXPECT_EQ(The<Alert>().text->text, "No school on Friday");
}

}  // namespace
}  // namespace zt
