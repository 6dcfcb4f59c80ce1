/*
 * Works the math machine by carrying numbered balloons to it, and checks its notebook, its
 * balloons and its screen. The fixture starts an endless run with the player facing the machine.
 * PickUp spends one interaction on taking a balloon, and the next Interact offers that balloon as
 * the answer. References to balloons turn false once these are used up, which is how the tests
 * tell a spent balloon from one that was dropped.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/WorldText.h"
#include "game/core/Settings.h"
#include "game/events/RandomEvent.h"
#include "game/learning/MathBalloon.h"
#include "game/learning/MathMachine.h"
#include "game/session/school/NotebookScript.h"
#include "support/QuietSchool.h"

namespace zt {
namespace {

class Machine : public QuietSchool {
protected:
    Machine() {
        // The mode has to be stored before the school is entered.
        Settings::SetString("CurrentMode", "endless");
        Enter();
        machine = The<MathMachine>();
        Face(machine->object, 12);
    }

    /// The others are put out of the way.
    Ref<MathBalloon> PickUp(int number) {
        // Every balloon, the wanted one included, is first moved away, so that only the wanted one
        // is within reach when it is put 4 units ahead. The number must belong to a balloon still
        // in the room, since the result is used unchecked.
        Ref<MathBalloon> wanted;
        for (const Ref<MathBalloon>& balloon : Balloons()) {
            balloon->object.SetPosition(machine->object.ToWorld({-15, 1, -30}));
            if (balloon->number == number) wanted = balloon;
        }
        wanted->object.SetPosition(player->Position() + player->object.Forward() * 4.0f + kUp);
        Interact();
        EXPECT_TRUE(wanted->beingUsed());
        return wanted;
    }

    Refs<MathBalloon> Balloons() const { return machine->room->object.GetAllInChildren<MathBalloon>(); }

    Ref<MathMachine> machine;
};

TEST_F(Machine, GivesItsNotebookForTheRightBalloonAndStartsAfreshWhenThatReturns) {
    EXPECT_FALSE(machine->notebook->up);
    // The remainder keeps the wrong number among the digits: a solution of 9 gives 0.
    const auto wrong = PickUp((machine->solution + 1) % 10);
    Interact();
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(gc->spoopMode);
    EXPECT_FALSE(machine->solved);
    // The wrong answer has set the characters loose, so they are put away before the test goes on.
    gc->SetAllCharacters(false);

    PickUp(machine->solution);
    Interact();
    EXPECT_TRUE(machine->solved);
    // The balloons left over go within these 2.1 s, and the next interaction takes the notebook.
    StepSeconds(2.1f);
    EXPECT_TRUE(Balloons().empty());
    Interact();
    EXPECT_EQ(gc->notebooks, 1);

    // Lets the notebook come back at once, which must reset the machine and bring a full set of
    // ten balloons.
    machine->notebook->respawnTime = 0;
    Step(3);
    EXPECT_FALSE(machine->solved);
    EXPECT_FALSE(machine->notebook->up);
    EXPECT_EQ(Balloons().size(), 10);
}

TEST_F(Machine, KeepsItsBalloons) {
    const auto balloon = PickUp(machine->solution);
    // With the screen saver on, the right answer is ignored: the balloon is let go but not used
    // up.
    machine->StartScreenSaver();
    Interact();
    ASSERT_TRUE(balloon) << "an answer that is ignored costs no balloon";
    EXPECT_FALSE(balloon->beingUsed());

    PickUp(machine->solution);
    // Moving far off with a balloon in hand drops it, and it returns to within 6 units of the
    // room's position.
    Face(machine->object, 45);
    EXPECT_FALSE(balloon->beingUsed());
    EXPECT_LT(Distance(balloon->Position(), machine->room->Position()), 6);
}

TEST_F(Machine, IsDarkAndDeafWhileTheSchoolIsOffline) {
    RandomEvent::instance->codeRed = true;
    Step();
    EXPECT_FALSE(machine->texts.front()->IsEnabled());
    // Even the right solution is refused and reported as a failure; the same call succeeds once
    // the code red is over.
    EXPECT_FALSE(machine->AnswerProblem(machine->solution));
    EXPECT_EQ(TakeFailures().size(), 1);

    RandomEvent::instance->codeRed = false;
    Step();
    EXPECT_TRUE(machine->texts.front()->IsEnabled());
    EXPECT_TRUE(machine->AnswerProblem(machine->solution));
}

TEST_F(Machine, SavesItsScreenWhileNobodyIsNear) {
    // Shortens the wait to one second, so 1.1 s at 45 units is enough, and coming back to 12 turns
    // the screen on again.
    machine->trigger->maxTimer = 1;
    Face(machine->object, 45);
    StepSeconds(1.1f);
    EXPECT_TRUE(machine->IsScreenSaverOn());
    Face(machine->object, 12);
    EXPECT_FALSE(machine->IsScreenSaverOn());
}

}  // namespace
}  // namespace zt
