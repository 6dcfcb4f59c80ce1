/*
 * Feeds the client's inbox with calls, events and actions as if they came from the room, and
 * checks which are taken and what they change in a small school. A message passes the inbox's
 * rules first, which weigh its sender, its arguments and whether the game has started, and then
 * acts on the scene. Refusals show as false or as logged warnings, which the fixture gathers. The
 * later tests follow the end of a game up to the main menu.
 */
#include <cmath>
#include <limits>
#include <set>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "game/core/Settings.h"
#include "game/items/PickupScript.h"
#include "game/items/SodaSparyScript.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/doors/DoorIncidator.h"
#include "support/SmallSchool.h"

namespace zt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using wire::Float3;
using wire::List;

constexpr const char* kBen = "n_l:Ben:abcde";

/// A pupil's machine in a running game with no connection; Ben, actor 2, sends what the tests give it.
class ClientReceive : public SmallSchool {
protected:
    /// `more` is added to the school.
    explicit ClientReceive(std::string_view more = "") {
        // The sodas stand at 1.4 and 3.6 so that rounding puts them at 1 and 4, which the pickup
        // test relies on.
        Begin(R"(<Object name="Room"><Client/><MultiplayerManager/></Object>
                 <Object name="Door Indicator"><Sprite enabled="0"/><DoorIncidator render="."/></Object>
                 <Prefab source="items/Pickup" name="Pickup_Soda" position="1.4 4 0.5"/>
                 <Prefab source="items/Pickup" name="Pickup_Soda" position="3.6 4 0.5"/>)" +
              std::string(more));
        // No room starts the game here, so the state that a start would leave is set by hand: a
        // running game of more than two with a computer head teacher.
        client().Started = true;
        MultiplayerManager::instance->isAITovin = true;
        MultiplayerManager::instance->HasMoreThan2Players = true;
        warned = Log::Written().Subscribe([this](const Log::Entry& entry) {
            if (entry.kind == Log::Kind::Warning) warnings.push_back(entry.message);
        });
    }

    /// What another player sends wrong is his fault: the log warns of it, and nothing fails.
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    static Client& client() { return The<Client>(); }
    static net::Inbox& inbox() { return client().GetInbox(); }

    static net::Sender Ben() { return {.player = {.actor = 2, .nickname = "Ben", .userId = kBen}}; }
    // Ben with all four roles set here, so that a refusal must come from the arguments and not
    // from his rank.
    static net::Sender Everything() {
        net::Sender sender = Ben();
        sender.master = sender.mainPlayer = sender.headTeacher = sender.administrator = true;
        return sender;
    }

    static bool Act(const std::string& action, const net::Sender& sender = Ben()) {
        return inbox().Action(action, sender);
    }

    std::vector<std::string> warnings;
    // Declared after the list its handler writes to, and so destroyed before it.
    Subscription warned;
};

TEST_F(ClientReceive, EveryRowRefusesValuesOfTheWrongKindAndExtraArguments) {
    const std::string tooLong(wire::kMaxTextBytes + 1, 'x');
    // One value for each way to be wrong: a list in place of a plain value, not a number, far out
    // of range, one byte too long, the lowest integer, and a vector with an infinite part.
    const std::vector<wire::Value> wrong{
        List{},  std::numeric_limits<float>::quiet_NaN(), 1e30f,
        tooLong, std::numeric_limits<int>::min(),         Float3{0, std::numeric_limits<float>::infinity(), 0}};
    const net::Gates open{.started = true};
    // The snapshot and the removal take anything, and decide for themselves.
    const std::set<std::string> takeAnything{"30", "99"};
    for (const bool isEvent : {false, true}) {
        // Events bear their code as their name, so one loop serves both tables, and the name is
        // turned back into a number for sending.
        for (const net::Rule& rule : isEvent ? inbox().Events() : inbox().Calls()) {
            SCOPED_TRACE(rule.name);
            const auto send = [&](const List& arguments) {
                return isEvent ? inbox().Event(std::stoi(rule.name), arguments, Everything(), open)
                               : inbox().Call(rule.name, arguments, Everything(), open);
            };
            // One argument too many: a rule for two gets three zeros.
            EXPECT_FALSE(send(List(rule.arguments + 1, 0)));
            // A rule without arguments would get an empty list below, which is just what it
            // expects.
            if (rule.arguments == 0 || takeAnything.contains(rule.name)) continue;
            // Every argument takes the same wrong value, so it meets whatever kinds the rule asks
            // for.
            for (const wire::Value& value : wrong) EXPECT_FALSE(send(List(rule.arguments, value)));
        }
    }
    for (const net::Rule& rule : inbox().Actions()) {
        // Names that end in a colon are followed by fields; the others have none to overfill.
        if (!rule.name.ends_with(':')) continue;
        SCOPED_TRACE(rule.name);
        std::string action = rule.name + "1";
        // The first 1 is already a field, so this loop ends one beyond the rule: for two fields it
        // builds "name:1:1:1".
        for (std::size_t field = 0; field < rule.arguments; ++field) action += ":1";
        EXPECT_FALSE(Act(action, Everything()));
    }
    // These fields are parted by commas, which the count of colons above does not reach, so too
    // few and too many are tried by hand.
    EXPECT_FALSE(Act("bully:1,2", Everything()));
    EXPECT_FALSE(Act("bully:1,2,3,4", Everything()));
    // Refused input must leave no failure behind, as it is the sender's fault and not the
    // program's.
    EXPECT_THAT(TakeFailures(), testing::IsEmpty());
}

TEST_F(ClientReceive, OnlyTheRightPlayerMaySayWhatHappensToWhom) {
    // The same Ben with one more right. Sending the same message from both shows that the role
    // alone decides.
    net::Sender main = Ben();
    main.mainPlayer = true;
    const net::Gates open{.started = true};
    const List pose{"Tovin", Float3{0, 0, 0}, Float3{0, 0, 0}};
    EXPECT_FALSE(inbox().Event(NetEvent::kCharacterPose, pose, Ben(), open));
    EXPECT_TRUE(inbox().Event(NetEvent::kCharacterPose, pose, main, open));
    EXPECT_FALSE(inbox().Call("QEN_RandomEvent", List{1}, Ben(), open));
    EXPECT_FALSE(inbox().Call("OnElevatorEvent", List{true, false, true}, Ben(), open));
    EXPECT_FALSE(inbox().Call("QEN_StartJumprope", List{1}, Ben(), open));
    // Ben sends this in Cyd's name; the user ID inside a message must be that of its sender.
    EXPECT_FALSE(inbox().Call("QEN_Action", List{"apple", "n_l:Cyd:abcde", "Cyd"}, Ben(), open));
    EXPECT_FALSE(
        inbox().Event(NetEvent::kNamedPlayerPose, List{"Cyd", "n_l:Cyd:abcde", Float3{}, Float3{}}, Ben(), open));
    // His own ID does not help before the game has started.
    EXPECT_FALSE(inbox().Call("QEN_Action", List{"apple", kBen}, Ben(), {.started = false}));
    // The state decides who may set it: 3 is for the main player, 5 is open to Ben too, and 7 is
    // refused even from the main player.
    EXPECT_FALSE(inbox().Call("StateCharacterSet", List{"Doctor Divuro", 3}, Ben(), open));
    EXPECT_TRUE(inbox().Call("StateCharacterSet", List{"Doctor Divuro", 3}, main, open));
    EXPECT_TRUE(inbox().Call("StateCharacterSet", List{"Doctor Divuro", 5}, Ben(), open));
    EXPECT_FALSE(inbox().Call("StateCharacterSet", List{"Doctor Divuro", 7}, main, open));
    // The number decides here: the same sender and place are refused with 20 and taken with 30.
    EXPECT_FALSE(inbox().Event(NetEvent::kAlarmWound, List{20, Float3{}}, Ben(), open));
    EXPECT_TRUE(inbox().Event(NetEvent::kAlarmWound, List{30, Float3{}}, Ben(), open));

    struct Case {
        std::string action;
        bool taken;
    };
    // Ben is actor 2, so he may report that 2 was captured or hit but not that 1 was. The
    // remaining refusals concern characters and places that are not his to speak for.
    for (const auto& [action, taken] : std::vector<Case>{{"captured:1", false},
                                                         {"escaped:3", false},
                                                         {"squish_player:1", false},
                                                         {"gumhit:player:1", false},
                                                         {"gumhit:npc:Tovin", false},
                                                         {"vudi.happy", false},
                                                         {"zuriz_spawngum:1,2,3:0,0,0", false},
                                                         {"teleport:5,1.64,125:vudi", false},
                                                         {"captured:2", true},
                                                         {"gumhit:player:2", true},
                                                         {"squish:Tovin", true}}) {
        EXPECT_EQ(Act(action), taken) << action;
    }
}

TEST_F(ClientReceive, ALaggingNotebookCountCatchesUpAndAnImpossibleOneIsRefused) {
    gc->maxNotebooks = 50;
    struct Case {
        int local;
        std::string action;
        int expected;
    };
    for (const auto& [local, action, expected] : std::vector<Case>{
             {0, "notebook:none:3:false", 3},    // a joiner's catch-up
             {5, "notebook:none:3:false", 3},    // "none" takes the sender's count
             {5, "notebook:none:6:false", 6},    // one ahead is simply counted
             {1, "notebook:none:7:true", 7},     // with problems used
             {4, "notebook:none:12:false", 4},   // more than nine without respawning
             {4, "notebook:none:lots:false", 5}  // an unreadable count still counts one
         }) {
        // Set anew for each case, since the action before has moved it.
        gc->notebooks = local;
        // Given straight to the handler with the marks of a joiner's own catch-up, past the inbox
        // and its check of the sender.
        ClientHandle::ReceiveAction(action, "IGNORETHISWARNING", "INPROGRESSEVENT");
        EXPECT_EQ(gc->notebooks, expected) << action << " from " << local;
    }
    EXPECT_THAT(TakeWarnings(), Contains("Unable to verify notebooks and/or if the user used quiz."));

    // Only the joiner's own machine may count for nobody: from the room it is a warning and changes nothing.
    gc->notebooks = 0;
    // The same action as in the first case, now through the inbox and from Ben. There it took the
    // count from 0 to 3; here it must stay 0.
    Act("notebook:none:3:false");
    EXPECT_EQ(gc->notebooks, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre("WARNING none EVENT - from Ben - UID: n_l:Ben:abcde"));
}

TEST_F(ClientReceive, APickupIsFoundByItsRoundedPlaceAndName) {
    // Neither action may remove anything: 1.6 rounds to 2 where the soda at 1.4 rounds to 1, and
    // no tape lies at 4.
    Act("item:1.6,4,0.5:Pickup_Soda");
    Act("item:4.4,4,0.5:Pickup_Tape");
    const Refs<PickupScript> before = FindAll<PickupScript>();
    ASSERT_EQ(before.size(), 2);
    // 1.4 and 1.6 lie on either side of 1.5; 3.6 and 4.4 both round to 4, but the names differ.
    Act("item:4.4,4.4,0.4:Pickup_Soda");
    // One soda of that name must be left, and the check below tells that it is the one at 1.4.
    EXPECT_TRUE(The("Pickup_Soda").IsActive());
    const Refs<PickupScript> after = FindAll<PickupScript>();
    ASSERT_EQ(after.size(), 1);
    EXPECT_NEAR(after.front()->Position().x, 1.4f, 1e-4f);
}

TEST_F(ClientReceive, AnotherPlayersDropLeavesHisItemAndEarnsTheLocalPlayerNothing) {
    ASSERT_TRUE(inbox().Call("ItemDropped", List{IdOf(Item::Whistle), Float3{20, 4, 30}}, Ben(), {.started = true}));
    EXPECT_EQ(The("Pickup_Whistle").Position(), Vec3(20, 4, 30));
    // Gives an achievement time to be counted, so that the 0 means more than that it was read too
    // early.
    StepSeconds(1);
    EXPECT_EQ(Settings::GetInt("Achieve_Butterfingers", 0), 0);
}

TEST_F(ClientReceive, ANoiseWhosePlaceBreaksOffKeepsTheDefaultsForTheRest) {
    MultiplayerManager::instance->isTovin = true;
    MultiplayerManager::instance->isAITovin = false;
    // Reading stops at the second part: 7 is kept, and the 9 is dropped although it is a good
    // number, so the indicator stands at 125 on the last axis.
    Act("hear:7,high,9");
    EXPECT_EQ(The<DoorIncidator>().Position(), Vec3(7, 2, 125));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("has no number at 1")));
    Act("hear:30,25,-4");
    // A whole place is used in full. The indicator stands 3 below the noise, at 22 for 25.
    EXPECT_EQ(The<DoorIncidator>().Position(), Vec3(30, 22, -4));
}

TEST_F(ClientReceive, TheFirstSprayBackAfterOurOwnIsOursAndLaterOnesPushUs) {
    // Stands for a spray just sent from this machine. The flag alone marks the next one as ours,
    // even though Ben is the sender of both here.
    ClientHandle::SentThatSoda = true;
    Act("soda:1,4,2:0,90,0");
    EXPECT_FALSE(ClientHandle::SentThatSoda);
    // Our own spray does not take the sender's ID into its name, so this name appears only with
    // the second one.
    EXPECT_FALSE(FindObject("SODA Spray n_l:Ben:abcde"));
    Act("soda:1,4,2:0,90,0");
    EXPECT_TRUE(FindObject("SODA Spray n_l:Ben:abcde"));
    const Refs<SodaSparyScript> sprays = FindAll<SodaSparyScript>();
    ASSERT_EQ(sprays.size(), 2);
    EXPECT_TRUE(sprays.front()->FromSelf);
    EXPECT_FALSE(sprays.back()->FromSelf);
    EXPECT_NEAR(sprays.back()->object.EulerAngles().y, 90, 1e-3f);
}

TEST_F(ClientReceive, AKickAttemptIsWarnedOfOncePerSender) {
    net::Sender cyd{.player = {.actor = 3, .nickname = "Cyd", .userId = "n_l:Cyd:abcde"}};
    const net::Gates open{.started = true};
    // Five attempts from two senders give two warnings each for the first of either, four in all;
    // the repeats stay silent.
    for (const net::Sender& sender : {Ben(), Ben(), cyd, Ben(), cyd}) {
        inbox().Event(NetEvent::kRemoval, wire::Value("bye " + sender.player.nickname), sender, open);
    }
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("(User:Ben ID:n_l:Ben:abcde): Attempt to kick"), "Attempt message: bye Ben",
                            HasSubstr("(User:Cyd ID:n_l:Cyd:abcde): Attempt to kick"), "Attempt message: bye Cyd"));
    // Forgets who has been warned of, so Ben's next attempt is logged again.
    inbox().Reset();
    inbox().Event(NetEvent::kRemoval, wire::Value("again"), Ben(), open);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("User:Ben"), "Attempt message: again")) << "a new game";
}

/// What the local player is doing when the game ends, and what reaches him in the seconds before the menu.
struct EndCase {
    // Becomes part of the test's name, so it must hold only letters, digits and underscores.
    const char* name;
    bool headTeacher;
    bool caught;            ///< a moment before the end, with his game over still on the screen
    const char* meanwhile;  ///< an action that arrives 2 s after the end; "lost" loses the connection instead
};

/// With the school's own notice box and the onlookers' display, which finds nobody to watch here.
class ClientReceiveEnd : public ClientReceive, public testing::WithParamInterface<EndCase> {
protected:
    ClientReceiveEnd()
        : ClientReceive(R"(<Prefab source="multiplayer/CanvasStuff"/><Prefab source="multiplayer/Spectating"/>)") {
        // The game controller's fields are filled by hand, as these objects are added by the test.
        // The display is searched for among inactive objects too.
        gc->SpectatingDisplay = FindObject("Spectating", Inactive::Include);
        gc->MultiplayerEvents = FindObject("Multiplayer Events");
    }
};

/// Every player reads the end of the game over his school for as long as its notice lasts, and whatever follows it
/// then, such as the last pupil's escape, with it; then the menu comes up, whatever arrives meanwhile.
TEST_P(ClientReceiveEnd, EveryPlayerReadsTheEndInTheSchoolBeforeTheMenuComesUp) {
    const EndCase& end = GetParam();
    // Just one of the two is set: either the local player is the head teacher or the computer is.
    MultiplayerManager::instance->isTovin = end.headTeacher;
    MultiplayerManager::instance->isAITovin = !end.headTeacher;
    if (end.caught) {
        client().GoingToSpectate = true;
        player->gameOver = true;
    }
    ASSERT_TRUE(Act("end"));
    StepSeconds(2);
    // Compared as a string view, since == on two character pointers would compare addresses.
    if (std::string_view(end.meanwhile) == "lost") {
        // This object holds the client and the manager, so both go at once, as they do when the
        // connection is lost.
        Destroy(The("Room"));
    } else if (*end.meanwhile != 0) {
        ASSERT_TRUE(Act(end.meanwhile));
    }
    // With the 2 s above this is 4.5 s after the end: the notice must still be up, and a second
    // end or a capture in between must not have cut it short.
    StepSeconds(2.5f);
    EXPECT_EQ(Scenes::ActiveName(), "School");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("No more remaining students."));
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 1));
}

// The first two cases send the end twice, which must not start a second way to the menu. The
// others cross the end with a capture before it, a capture after it, and a loss of the connection.
INSTANTIATE_TEST_SUITE_P(Ends, ClientReceiveEnd,
                         testing::Values(EndCase{"HeadTeacherToldTwice", true, false, "end"},
                                         EndCase{"PupilToldTwice", false, false, "end"},
                                         EndCase{"PupilCaughtJustBefore", false, true, ""},
                                         EndCase{"PupilCaughtLastMeanwhile", false, false, "captured.end"},
                                         EndCase{"CaughtPupilLosesTheConnection", false, true, "lost"}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

/// A school taken away before the end's notice has had its time lets the menu through at once.
TEST_F(ClientReceive, TheMenuComesUpAllTheSameWhenTheSchoolGoesFirst) {
    ASSERT_TRUE(Act("end"));
    StepSeconds(1);
    // Only 1 s of the notice has passed, where the cases above still show it after 4.5 s.
    Scenes::Load("Starter");
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 1));
}

}  // namespace
}  // namespace zt
