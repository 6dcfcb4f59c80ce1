/*
 * Starts the real School scene as a room would start it, with chosen rules, a number of players
 * and, for a late joiner, a snapshot of the game so far, and reads the outcome off the school's
 * own objects. The shared Start helper goes through the lobby scene each time to reach the
 * manager, fills it in and only then loads the school, because the rules are applied as the school
 * comes up. Tests of badges, icons and the player list use a smaller fixture that stays in the
 * lobby.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/TovinScript.h"
#include "game/core/Settings.h"
#include "game/events/FogScript.h"
#include "game/items/PickupScript.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/MiniEventMessage.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/saves/SaveSystemStopper.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/doors/WindowScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"
#include "support/Game.h"
#include "wire/Names.h"

namespace zt {
namespace {

using GameSettings = MultiplayerManager::GameSettings;

/// The real school, started as a room with these rules and that many players would start it.
class MultiplayerSchoolTest : public Game {
protected:
    /// `frames` 0 applies the rules at once and runs no frame, so that a spectator with nobody to watch is seen before
    /// the next frame sends him away.
    void Start(const GameSettings& rules, int players = 2, std::optional<InProgressEvent> snapshot = std::nullopt,
               bool tovin = false, int frames = 2) {
        // The named inputs come from the start-up scene, as in the game; the lobby's chat reads them.
        if (!FindObject("Platforms")) Show(R"(<Prefab source="input/Platforms"/>)");
        // The manager is reached through the lobby scene, so its fields are filled after this
        // load, and they must be set before School loads. Going back through the lobby also lets
        // one test start several rooms in turn.
        Load("MM_Connect");
        MultiplayerManager& manager = *MultiplayerManager::instance;
        manager.CurrentSettings = rules;
        manager.PlayerList.assign(players, {});
        manager.isTovin = tovin;
        manager.isMainPlayer = !tovin;
        manager.isAITovin = rules.PickedTovin == GameSettings::kComputerTovin;
        // A computer head teacher counts as one more, so two pupils with him make three.
        manager.HasMoreThan2Players = players > 2 || manager.isAITovin;
        manager.inProgressEvent = std::move(snapshot);
        Load("School");
        if (frames == 0) manager.Activate();
        Step(frames);
        gc = The<GameControllerScript>();
    }

    int NotebooksInPlay() const {
        const Refs<NotebookScript>& order = gc->Get<FogScript>()->OrderOfNotebooks;
        return static_cast<int>(std::ranges::count_if(
            order, [](const Ref<NotebookScript>& notebook) { return notebook->object.IsActive(); }));
    }

    static MultiplayerManager& Manager() { return *MultiplayerManager::instance; }

    /// The texts of the mini messages on screen, oldest first.
    std::vector<std::string> MiniMessages() const {
        std::vector<std::string> texts;
        for (const Ref<MiniEventMessage>& line : gc->MultiplayerEvents->GetAllInChildren<MiniEventMessage>()) {
            // Message is what was asked for, not what is drawn: an empty one stays empty here,
            // though the screen shows a text in its place.
            texts.push_back(line->Message);
        }
        return texts;
    }

    Ref<GameControllerScript> gc;
};

TEST_F(MultiplayerSchoolTest, TheRoomChoosesTheNotebooks) {
    struct Case {
        int notebooks;
        bool secondFloor;
        int respawning;
        int players;
        int collected;  ///< to finish the game
        int inPlay;     ///< of the seven that stand in classrooms; the machines hold the rest
    };
    // Left automatic, the count grows with the room: 7 for three players, 8 for four, 9 for seven,
    // but it stays 7 without the second floor. A chosen 9 also drops to 7 without that floor,
    // unless notebooks respawn and can be collected again. Without respawning, a choice of 5
    // leaves five in the classrooms; with it, 4 to collect still leaves all seven.
    for (const Case& rule : {
             Case{GameSettings::kAutomatic, true, 0, 3, 7, 7},
             Case{GameSettings::kAutomatic, true, 0, 4, 8, 7},
             Case{GameSettings::kAutomatic, true, 0, 7, 9, 7},
             Case{GameSettings::kAutomatic, false, 0, 7, 7, 7},
             Case{9, false, 0, 2, 7, 7},
             Case{9, false, 30, 2, 9, 7},
             Case{4, true, 30, 2, 4, 7},
             Case{5, true, 0, 2, 5, 5},
             Case{3, false, 0, 2, 3, 3},
         }) {
        SCOPED_TRACE(testing::Message() << rule.notebooks << " notebooks for " << rule.players << " players");
        GameSettings rules;
        rules.Notebooks = rule.notebooks;
        rules.SecondFloor = rule.secondFloor;
        rules.AllowNotebookRespawning = rule.respawning;
        Start(rules, rule.players);
        EXPECT_EQ(gc->maxNotebooks, rule.collected);
        EXPECT_EQ(NotebooksInPlay(), rule.inPlay);
    }
}

TEST_F(MultiplayerSchoolTest, NoChoiceOfNotebooksLeavesTheSchoolsOwn) {
    Load("School");
    Step(2);
    gc = The<GameControllerScript>();
    const int own = gc->maxNotebooks;
    const int shown = NotebooksInPlay();
    GameSettings rules;
    // One is below the smallest number the room panel offers, 2, and counts as no choice.
    rules.Notebooks = 1;
    Start(rules);
    EXPECT_EQ(gc->maxNotebooks, own);
    EXPECT_EQ(NotebooksInPlay(), shown);
}

TEST_F(MultiplayerSchoolTest, TheRoomSetsTheHeadTeachersAngerAndThePlayersSpeed) {
    struct Case {
        float tovinSpeed;
        float playerSpeed;
        float multiplier;
        float walk, run;
    };
    // Above 50 the anger multiplier is cut to 50, but a speed that is too low, such as 0.03, falls
    // back to 1 and not to a minimum. A player speed under 10 becomes 10, and running is 6 faster
    // than walking in every case.
    for (const Case& rule : {
             Case{GameSettings::kAutomatic, 10, 1, 10, 16},
             Case{80, 12, 50, 12, 18},
             Case{0.03f, 9, 1, 10, 16},
             Case{2.5f, 20, 2.5f, 20, 26},
         }) {
        SCOPED_TRACE(testing::Message() << "speed " << rule.tovinSpeed);
        GameSettings rules;
        rules.Notebooks = 7;
        rules.TovinSpeed = rule.tovinSpeed;
        rules.PlayerSpeed = rule.playerSpeed;
        Start(rules);
        EXPECT_FLOAT_EQ(gc->tovinScrpt->angerMultiplier, rule.multiplier);
        EXPECT_FLOAT_EQ(gc->player->walkSpeed, rule.walk);
        EXPECT_FLOAT_EQ(gc->player->runSpeed, rule.run);
    }
}

TEST_F(MultiplayerSchoolTest, TheRulesApplyOnceAndTheSchoolKeepsThemWhereItCannotSave) {
    GameSettings rules;
    rules.Notebooks = 3;
    rules.AllowInfiniteItems = true;
    rules.InfiniteItemCooldown = 4;
    rules.AllowSodaFriendlyFire = true;
    rules.CharacterActivated.at(0) = false;  // the principal
    Start(rules);
    // Activate has already run as the school came up. Changing the rule and calling it again must
    // do nothing, so the count stays 3 and does not become 8.
    Manager().CurrentSettings.Notebooks = 8;
    Manager().Activate();
    EXPECT_EQ(gc->maxNotebooks, 3);
    EXPECT_TRUE(gc->spoopMode);
    EXPECT_TRUE(gc->infiniteItems);
    EXPECT_FLOAT_EQ(gc->ItemCooldownDuration, 4);
    EXPECT_TRUE(gc->player->AllowSodaPush);
    EXPECT_TRUE(gc->Get<DisableSaveSystem>());
    EXPECT_TRUE(FindObject("Pickup_Hammer"));
    EXPECT_FALSE(FindObject("Pickup_CoinDoor"));
    EXPECT_FALSE(FindObject("Principal of the School"));
    // The principal is switched off and not removed: a search that includes inactive objects still
    // finds him.
    EXPECT_TRUE(FindObject("Principal of the School", Inactive::Include));
    EXPECT_EQ(MultiplayerManager::GetAudio("tov_SLAP").Name(), "TOV_Slap");
    EXPECT_FALSE(MultiplayerManager::GetAudio("TOV_SlapBroken"));
}

TEST_F(MultiplayerSchoolTest, TheHeadTeachersPlayerHasAHudOfHisOwn) {
    GameSettings rules;
    rules.PickedTovin = 2;
    Start(rules, 2, std::nullopt, true);
    const Object& hud = The("Tovin Hud");
    EXPECT_TRUE(hud.IsActive());
    EXPECT_FALSE(gc->hud->IsActive());
    EXPECT_TRUE(The("Tovin Camera").IsActive());
    EXPECT_TRUE(gc->playerColider->IsTrigger());
    EXPECT_EQ(gc->notebookCount->object.Parent()->Name(), "Tovin Hud");
    EXPECT_TRUE(Shows("0/"));
    ShowNotice(3, "Captured Ada");
    Step();
    EXPECT_TRUE(Shows("Captured Ada"));
}

/// Four pupils who come in together stand a step apart in the start room, where each may walk to the others.
TEST_F(MultiplayerSchoolTest, ThePupilsAfterTheFirstStartAStepApartOnTheFloor) {
    Start({}, 4);
    const PlayerScript& body = *gc->player;
    const Vec3 start = body.Position();
    const std::vector<Vec3> places = MultiplayerManager::StartPlaces(start, body.object.Rotation(), 1.8f);
    // Four pupils with the first on the start point itself leave three to place. The list has to
    // come out the same on a second call, down to the order.
    ASSERT_GE(places.size(), 3u);
    EXPECT_EQ(places, MultiplayerManager::StartPlaces(start, body.object.Rotation(), 1.8f));
    std::vector<Vec3> taken{start};
    for (const Vec3 place : places) {
        SCOPED_TRACE(testing::Message() << place.x << " " << place.y << " " << place.z);
        for (const Vec3 other : taken) EXPECT_GE(Distance(place, other), 6 - 1e-3f);
        EXPECT_EQ(place.y, start.y);
        EXPECT_FALSE(Physics::CheckSphere(place, 1.8f, LayerMask::Of({Layer::Default}), Triggers::Ignore));
        EXPECT_TRUE(Navigation::FindPath(start, place).complete);
        taken.push_back(place);
    }
}

TEST_F(MultiplayerSchoolTest, ALateJoinerPlaysOnlyWhileNobodyHasEscaped) {
    struct Case {
        int exits;
        int joinInProgress;
        int exitsReached;
        bool spectates;
        std::vector<std::string> messages;
    };
    const std::string escaping = "Players are starting to escape, no new players can join in-progress.";
    // With JoinInProgress 2 and no exit reached, the late joiner plays; with 1 he watches. One
    // exit is enough to make him a spectator even under 2, and then the escape message takes the
    // place of the usual one. Exits beyond three are cut, so 5 gives 3.
    for (const Case& join : {
             Case{0, 2, 0, false, {}},
             Case{0, 1, 0, true, {"You are spectating this game"}},
             Case{1, 2, 1, true, {escaping}},
             Case{2, 2, 2, true, {escaping}},
             Case{5, 2, 3, true, {escaping}},
         }) {
        SCOPED_TRACE(testing::Message() << join.exits << " exits");
        GameSettings rules;
        rules.JoinInProgress = join.joinInProgress;
        InProgressEvent snapshot;
        snapshot.Exits = join.exits;
        Start(rules, 3, snapshot, false, 0);
        EXPECT_EQ(gc->exitsReached, join.exitsReached);
        EXPECT_EQ(gc->exitModeCheatActive, join.exits > 0);
        EXPECT_EQ(gc->hud->IsActiveSelf(), !join.spectates);
        EXPECT_EQ(MiniMessages(), join.messages);
        EXPECT_FALSE(Manager().inProgressEvent);
    }
}

TEST_F(MultiplayerSchoolTest, ALateJoinerFindsTheNotebooksAndPickupsAlreadyTaken) {
    Load("School");
    Step(2);
    // The school is loaded once just to learn where a pickup stands. Place and name are copied
    // out, because Start loads the school anew and this object goes away.
    const Ref<PickupScript> taken = Find<PickupScript>();
    const Vec3 at = taken->Position();
    const std::string name = taken->Name();

    GameSettings rules;
    rules.Notebooks = 7;
    rules.JoinInProgress = 2;
    InProgressEvent snapshot;
    snapshot.Notebooks = 2;
    snapshot.NotebooksCollected = {true, false, true};
    // A pickup is identified by its name and its x and z rounded to whole numbers, which still fit
    // after the school is loaded again.
    snapshot.DisabledItems = InProgressEvent::ItemsToJson({{{RoundToInt(at.x), RoundToInt(at.z)}, name}});
    Start(rules, 3, snapshot);

    const Refs<NotebookScript>& order = gc->Get<FogScript>()->OrderOfNotebooks;
    EXPECT_FALSE(order.at(0)->isUp);
    EXPECT_TRUE(order.at(1)->isUp);
    EXPECT_FALSE(order.at(2)->isUp);
    EXPECT_EQ(gc->notebooks, 2);
    EXPECT_FLOAT_EQ(gc->tovinScrpt->tovinAnger, 3);  // one a notebook of seven, and one to start with
    const auto same = [&](const Ref<PickupScript>& pickup) {
        return pickup->Name() == name && NearlyEqual(pickup->Position(), at);
    };
    EXPECT_TRUE(std::ranges::none_of(FindAll<PickupScript>(), same));
}

TEST_F(MultiplayerSchoolTest, ALateJoinerFindsTheDoorsLockedAndTheWindowsBrokenAsTheyStand) {
    InProgressEvent sent;
    sent.Notebooks = 2;
    // The index is the door's place in the school and the number is the seconds left on its lock.
    // Door 0 is open; door 1 has 11 of its 12 seconds left after the first one; the billion for
    // door 2 is cut to 30 and reads 29.
    sent.LockedDoors = {0, 12, 1e9f};
    sent.LockedDarkDoors = {5};
    // -1 and 9999 point at no window and are passed over, so one window ends up broken.
    sent.BrokenWindows = {1, -1, 9999};
    GameSettings rules;
    rules.JoinInProgress = 2;
    Start(rules, 3, InProgressEvent::FromJson(sent.ToJson()));
    // Long enough for the halls to open with the two notebooks, which must not lift a player's lock.
    StepSeconds(1);

    const Refs<SwingingDoorScript> doors = FindAll<SwingingDoorScript>(Inactive::Include);
    EXPECT_FALSE(doors.at(0)->bDoorLocked);
    EXPECT_TRUE(doors.at(1)->bDoorLocked);
    EXPECT_NEAR(doors.at(1)->lockTime, 11, 0.1f);
    EXPECT_NEAR(doors.at(2)->lockTime, 29, 0.1f) << "no longer than a player can lock it";
    EXPECT_TRUE(FindAll<SwingingDoorDarkScript>(Inactive::Include).at(0)->bDoorLocked);
    StepSeconds(12);
    EXPECT_FALSE(doors.at(1)->bDoorLocked);

    const Refs<WindowScript> windows = FindAll<WindowScript>(Inactive::Include);
    const auto broken =
        std::ranges::count_if(windows, [](const Ref<WindowScript>& window) { return window->isBroken; });
    EXPECT_TRUE(windows.at(1)->isBroken);
    EXPECT_EQ(broken, 1);
}

TEST_F(MultiplayerSchoolTest, AFaultyListOfTakenPickupsIsLoggedAndTheRestApplies) {
    InProgressEvent snapshot;
    snapshot.Notebooks = 1;
    // The array is never closed, and the position is a text. The fault has to stay with the
    // pickups: the notebook count is still applied and the snapshot still cleared.
    snapshot.DisabledItems = "[{\"Position\":\"here\"}";
    GameSettings rules;
    rules.JoinInProgress = 2;
    Start(rules, 3, snapshot);
    EXPECT_THAT(TakeFailures(), testing::Contains(testing::HasSubstr("The pickups already taken could not be read")));
    EXPECT_EQ(gc->notebooks, 1);
    EXPECT_FALSE(Manager().inProgressEvent);
}

TEST_F(MultiplayerSchoolTest, MiniMessagesCountDownInRealTimeAndLeave) {
    Start({});
    Manager().CreateMiniMessage("Ben_Two joined the game", {0, 0, 0, 1}, 3);
    Manager().CreateMiniMessage("", {1, 0, 0, 1}, 10);
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Ben_Two joined the game"));
    EXPECT_TRUE(Shows("No message was provided."));
    StepSeconds(3);
    // After 3.5 seconds the first has outlived its 3 but still exists while it goes; by 5.5 it is
    // gone, and the one with 10 seconds remains.
    EXPECT_EQ(MiniMessages().size(), 2U);  // the first is leaving
    StepSeconds(2);
    EXPECT_EQ(MiniMessages(), std::vector<std::string>{""});

    Settings::SetString("MPPopups", "false");
    Manager().CreateMiniMessage("You got squished", {1, 1, 0, 1}, 30);
    Step();
    EXPECT_FALSE(Shows("You got squished"));
}

TEST_F(MultiplayerSchoolTest, ASecondSquashKeepsThePoseToGoBackToAndStartsTheWaitAgain) {
    Start({});
    Object& model = *gc->player->model;
    const Object& legs = *model.FindChild("Legs");
    // The floor lies 4 under the player's position, and the feet must stay on it when the body is
    // flattened.
    const float floor = gc->player->Position().y - 4;
    EXPECT_NEAR(legs.Position().y, floor, 1e-3);
    const Vec3 standing = model.LocalPosition();
    const Vec3 size = model.LocalScale();
    Manager().SquishPlayerAnim(model, true);
    EXPECT_FLOAT_EQ(model.LocalScale().y, 208);
    EXPECT_NEAR(legs.Position().y, floor, 1e-3);
    EXPECT_NEAR(legs.WorldScale().y, 0.208f, 1e-4);
    StepSeconds(20);
    // At 20 seconds the model is already flat. If this call saved the pose again, the flat one
    // would be restored later. It also restarts the wait: 40 seconds in, the model is still down,
    // and at 51, 31 after this call, it stands.
    Manager().SquishPlayerAnim(model, true);
    StepSeconds(20);
    EXPECT_FLOAT_EQ(model.LocalPosition().y, -0.769f);
    StepSeconds(11);
    EXPECT_EQ(model.LocalPosition(), standing);
    EXPECT_EQ(model.LocalScale(), size);
}

TEST_F(MultiplayerSchoolTest, AnotherPlayerIsFlattenedOntoTheFloor) {
    Start({}, 3);
    // Placed at y 4, which puts the figure at 0, on the floor. Flattening must keep it there while
    // its height shrinks to less than a third.
    Object& other = Instantiate(*Manager().client->CreateObject, Vec3{10, 4, 10}, Quat{});
    const Object& figure = *other.FindChild("Figure");
    EXPECT_NEAR(figure.Position().y, 0, 1e-4);
    const float standing = figure.WorldScale().y;
    Manager().SquishPlayerAnim(other, false);
    EXPECT_NEAR(figure.Position().y, 0, 1e-4);
    EXPECT_LT(figure.WorldScale().y, standing / 3);
    StepSeconds(31);
    EXPECT_FLOAT_EQ(other.Position().y, 4);
    EXPECT_FLOAT_EQ(figure.WorldScale().y, standing);
}

/// The parts of the manager that need no school.
class MultiplayerLobbyTest : public Game {
protected:
    void SetUp() override { Load("MM_Connect"); }
    static MultiplayerManager& Manager() { return *MultiplayerManager::instance; }
};

TEST_F(MultiplayerLobbyTest, ABadgeFollowsTheNameAndAnyTextAPlayerTypedShowsAsItStands) {
    // Creator alone colours the name as well as adding the badge; the other tags leave the name
    // plain. Case does not matter, and the label is in capitals. An unknown tag such as admin
    // shows no badge. The colour tags are closed here, so text after the name is not tinted.
    const std::pair<const char*, const char*> cases[] = {
        {"creator", "<color=green>Ada</color> <color=#2fad42><size=8>CREATOR</size></color>"},
        {"HELPER", "Ada <color=#2f98ad><size=8>HELPER</size></color>"},
        {"dev", "Ada <color=blue><size=8>DEV</size></color>"},
        {"yt", "Ada <color=red><size=8>YT</size></color>"},
        {"supporter", "Ada <color=yellow><size=8>SUPPORTER</size></color>"},
        {"verified", "Ada <color=blue><size=8>VERIFIED</size></color>"},
        {"", "Ada"},
        {"admin", "Ada"},
    };
    for (const auto& [tag, shown] : cases) {
        EXPECT_EQ(MultiplayerManager::HasNameTag({.username = "Ada", .tag = tag}), shown) << tag;
    }
    const std::string guest = std::string(wire::kGuestMark) + "Ada";
    EXPECT_EQ(MultiplayerManager::HasNameTag({.username = guest}), guest);
}

TEST_F(MultiplayerLobbyTest, EachPlatformHasItsIcon) {
    // GetImage depends on the order of this list, so moving an icon gives a platform the wrong
    // picture. Names match in small letters exactly, and an unknown one gives none.
    const std::vector<AssetRef<Picture>>& icons = Manager().DeviceSprites;
    ASSERT_EQ(icons.size(), 5U);
    EXPECT_EQ(Manager().GetImage("windows"), icons[0]);
    EXPECT_EQ(Manager().GetImage("macos"), icons[1]);
    EXPECT_EQ(Manager().GetImage("linux"), icons[2]);
    EXPECT_EQ(Manager().GetImage("android"), icons[3]);
    EXPECT_EQ(Manager().GetImage("webgl"), icons[4]);
    EXPECT_FALSE(Manager().GetImage("null"));
    EXPECT_FALSE(Manager().GetImage("Windows"));
}

TEST_F(MultiplayerLobbyTest, ThePlayersAreListedAsTheyAreNamedWhateverTheirNamesHold) {
    GameSettings rules;
    rules.PickedTovin = GameSettings::kComputerTovin;
    // The bar, the comma and the word null would upset a list packed into one text with such
    // separators; each name has to arrive whole.
    ClientHandle::StartGame(
        false, {{.username = "Ada|Ben", .device = "linux"}, {.username = "Cyd,null", .device = "webgl"}}, true, rules);
    const std::vector<PlayerListItem>& list = Manager().PlayerList;
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].username, "Ada|Ben");
    EXPECT_EQ(list[0].device, "linux");
    EXPECT_EQ(list[1].username, "Cyd,null");
    EXPECT_EQ(list[1].device, "webgl");
    // The computer head teacher is added after the two pupils, which makes three and sets
    // HasMoreThan2Players.
    EXPECT_EQ(list[2].username, "TovinAI");
    EXPECT_TRUE(Manager().HasMoreThan2Players);
    EXPECT_TRUE(Manager().isAITovin);
    EXPECT_FALSE(Manager().isTovin);
    EXPECT_EQ(Manager().MorePlayers(), "(+<color=white>TovinAI</color>)");
}

}  // namespace
}  // namespace zt
