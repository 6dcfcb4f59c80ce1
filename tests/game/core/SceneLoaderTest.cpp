/*
 * Checks how a scene is loaded behind the loading screen and how its downloaded package is kept up
 * to date. The update tests publish a package on a local server, start the game afresh and load
 * the school. Each edition is a scene whose single object bears the edition's name, so the first
 * child of the active scene tells whether the new, the stored or the built-in one was taken.
 */
#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/SceneLoader.h"
#include "support/Game.h"
#include "support/OnlineStage.h"
#include "support/Zip.h"

namespace zt {
namespace {

constexpr std::string_view kModeSelect =
    R"(<Prefab source="core/LoadingScreen"><SceneLoader isLoadingStarterScenes="1"/></Prefab>)";

std::string SchoolWith(std::string_view edition) {
    return format(R"(<Scene><Object name="{}"/></Scene>)", edition);
}

using Loader = Game;

TEST_F(Loader, TheModeSelectsLoaderHoldsTheSceneUntilConfirmed) {
    Content::Mount({{"scenes/Next.xml", "<Scene/>"}});
    Show(kModeSelect);
    // Set before loading begins, so that the finished scene waits at 100% for the click.
    The<SceneLoader>().dontLoadWhenNotReady = true;
    The<SceneLoader>().LoadSceneAsync("Next");
    StepSeconds(3);
    EXPECT_TRUE(Shows("Waiting for confirmation...") && Shows("100%"));
    Click("Continue");
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Next"; }, 0.3f));
}

TEST_F(Loader, ATipIsTypedOneShownLetterAFrameAndNeverShowsHalfATag) {
    Show(R"(<Prefab source="core/LoadingScreen" active="1"/>)");
    const Text& tip = *The("Tip").FindChild("Text")->Get<Text>();
    size_t shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::string read = RichText::Strip(tip.text);
        ASSERT_EQ(read.find('<'), std::string::npos) << read;
        // Letters are counted as code points, since one letter may take several bytes, and a
        // cursor at the end is not counted.
        const size_t letters = DecodeUtf8(read).size() - (read.ends_with('_') ? 1 : 0);
        EXPECT_LE(letters, shown + 1) << read;
        shown = letters;
        Step();
    }
    EXPECT_TRUE(RichText::Strip(tip.text).starts_with("TIP: ")) << tip.text;
}

TEST_F(Loader, SizesAreWrittenInTheirUnit) {
    // Units go up in steps of 1024, so 1023 is still bytes and 1536 is 1.5 KB. A whole number has
    // no decimals, and the sign is kept.
    for (const auto& [count, text] : {std::pair<int64_t, const char*>{0, "0 B"},
                                      {1023, "1023 B"},
                                      {1536, "1.5 KB"},
                                      {-(int64_t{3} << 30), "-3 GB"}}) {
        EXPECT_EQ(SceneLoader::BytesToString(count), text);
    }
}

// The server is the first base because bases are built in order: its address must exist when Game
// is constructed, and it is destroyed after Game.
class SchoolUpdates : protected WithServer, public Game {
protected:
    SchoolUpdates() : Game(server.Address()) {}

    void Publish(std::string_view edition) {
        WriteFile(server.PackageFolder() / "v30_cache", Zip({{"scenes/School_2.xml", SchoolWith(edition)}}));
        WriteFile(server.PackageFolder() / "v30_textures", Zip({{"pictures/new.png", "x"}}));
    }

    /// Starts the game afresh, and tells which edition of the school it gets.
    std::string Play() {
        Relaunch();
        // Mounted on each launch as the scene to fall back on when no package can be used.
        Content::Mount({{"scenes/School_2.xml", SchoolWith("BuiltIn")}});
        Show(kModeSelect);
        The<SceneLoader>().LoadSceneAsync("School_2");
        downloaded = false;
        // The condition also does work: it lets pending requests finish in every frame, and
        // remembers "Downloading", which may be gone from the screen by the time the scene is
        // active.
        StepUntil(
            [this] {
                WebRequest::WaitForAll(5);
                downloaded |= Shows("Downloading");
                return Scenes::ActiveName() == "School_2";
            },
            10);
        return Scenes::ActiveHolder()->Child(0).Name();
    }

    bool downloaded = false;
};

TEST_F(SchoolUpdates, APackageIsFetchedOnlyWhenNewOrWhenTheStoredOneIsUnfit) {
    Publish("First");
    EXPECT_EQ(Play(), "First");
    EXPECT_EQ(Play(), "First");
    EXPECT_FALSE(downloaded || Shows("may be outdated"));
    Publish("Second");
    EXPECT_EQ(Play(), "Second");

    // Each of the three stored files is needed: with any one removed the package is fetched again,
    // although the server has nothing newer.
    for (const char* file : {"crc", "v30_cache", "v30_textures"}) {
        std::filesystem::remove(dataFolder.Location() / file);
        EXPECT_EQ(Play(), "Second") << file;
        EXPECT_TRUE(downloaded);
    }
}

TEST_F(SchoolUpdates, AFailedUpdateLeavesTheStoredPackageForOfflineUse) {
    Publish("First");
    Play();
    Publish("Second");
    // Only the textures are spoilt, but the scenes published beside them must not be taken on
    // their own.
    WriteFile(server.PackageFolder() / "v30_textures", "damaged");
    EXPECT_EQ(Play(), "BuiltIn");
    EXPECT_TRUE(Shows("is damaged") && Shows("may be outdated"));

    Application::End();
    // Begun on the same data folder but with no server address, so only what is stored there can
    // be used.
    Application::Begin({.dataFolder = dataFolder.Location(), .headless = true});
    EXPECT_EQ(Play(), "First");
    EXPECT_TRUE(Shows("may be outdated"));
}

}  // namespace
}  // namespace zt
