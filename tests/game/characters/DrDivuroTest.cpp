/*
 * Puts the doctor alone in the loaded school and plays his hammer test, the retrieval of a lost
 * hammer and his part in multiplayer. The single-player tests let him walk the hall and wait for
 * his hands or hammer to change. The multiplayer ones add a room to the scene and feed him targets
 * or states directly, so no connection is involved. When this side is the main player he picks the
 * target himself; otherwise he follows the states he receives.
 */
#include "game/characters/Clinic.h"
#include "game/characters/DrDivuro.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {
namespace {

/// The doctor alone, walking down the hall outside his clinic, and a player who is far away.
class Doctor : public Game {
protected:
    void SetUp() override {
        Load("School");
        gc = The<GameControllerScript>();
        doctor = gc->DoctorDivuro;
        // Switching the characters off comes before reactivating the doctor, so that he is the one
        // left.
        gc->SetAllCharacters(false);
        gc->DespawnVudi();
        doctor->object.SetActive(true);
        Step();
        doctor->SetPosition({5, 0, 130});
        doctor->SetTarget({5, 0, 85});
    }

    // Call this before handing him targets or states, since the role decides which of them he acts
    // on.
    static void JoinRoom(bool asMainPlayer) {
        auto& room = CreateObject("Room").Add<MultiplayerManager>();
        room.isMainPlayer = asMainPlayer;
        room.isAITovin = room.HasMoreThan2Players = true;
    }

    void Receive(DrDivuro::State state) const { doctor->MP_CharacterState(static_cast<int>(state)); }

    Ref<GameControllerScript> gc;
    Ref<DrDivuro> doctor;
};

TEST_F(Doctor, GivesMoreTimeAfterEachMiss) {
    gc->player->SetPosition({5, 4, 100});
    // The player never reacts, so each round is a miss and the next window is at least as long, up
    // to 2.2. The tolerance covers the frame in which the hands appear.
    for (const float window : {0.9f, 1.05f, 1.25f, 1.25f, 2.2f, 2.2f}) {
        ASSERT_TRUE(StepUntil([&] { return doctor->Hands->IsActive(); }, 20));
        EXPECT_NEAR(doctor->TestingGO, window, 0.02f);
        ASSERT_TRUE(StepUntil([&] { return !doctor->Hands->IsActive(); }, 3));
    }
}

TEST_F(Doctor, BringsADroppedHammerHomeAndLocksUpTheSecondTime) {
    const ClinicRoom& clinic = The<ClinicRoom>();
    for (const bool locks : {false, true}) {
        // Both rounds start from the same spot with the hammer gone, so that only the count of
        // earlier losses differs.
        doctor->SetPosition({5, 0, 130});
        doctor->SetTarget({5, 0, 85});
        doctor->HammerManager->Hammer->SetActive(false);
        gc->DropHammer({5, 4, 95});
        ASSERT_TRUE(StepUntil([&] { return doctor->HammerManager->Hammer->IsActive(); }, 20));
        EXPECT_FALSE(FindObject("Pickup_HammerDivuro"));
        EXPECT_TRUE(clinic.FacultyTrigger->IsActive());
        EXPECT_EQ(clinic.Door->bDoorLocked, locks);
        StepSeconds(2);
    }
    // Two seconds have run since the door locked, hence the wide tolerance around 600.
    EXPECT_NEAR(clinic.Door->lockTime, 600, 5);
}

TEST_F(Doctor, TestsTheFirstPlayerReportedToTheMainPlayer) {
    JoinRoom(true);
    Object& first = CreateObject("First");
    Object& second = CreateObject("Second");
    first.SetPosition({5, 4, 100});
    // The second player is nearer, 10 away against 30, so ending up below 110 shows that the first
    // report counted and not the distance.
    second.SetPosition({5, 4, 140});
    doctor->TargetAnotherPlayer(first, true);
    doctor->TargetAnotherPlayer(second, true);
    ASSERT_TRUE(StepUntil([&] { return doctor->IsTesting; }, 5));
    EXPECT_LT(doctor->Position().z, 110);

    Receive(DrDivuro::State::Passed);
    // Having just passed someone, he must not take up a new target at once.
    doctor->TargetAnotherPlayer(second, true);
    EXPECT_FALSE(doctor->IsTesting || doctor->ChasingPlayer);
}

TEST_F(Doctor, FollowsTheMainPlayersStates) {
    JoinRoom(false);
    // Numbers without a meaning must change nothing, whereas -1 is a valid message that shows the
    // third sprite.
    for (const int unknown : {-4, 7, 9}) doctor->MP_CharacterState(unknown);
    EXPECT_TRUE(doctor->HasSlowRotation);
    doctor->MP_CharacterState(-1);
    EXPECT_TRUE(doctor->Sprites[2]->IsActive());

    Receive(DrDivuro::State::Testing);
    ASSERT_TRUE(StepUntil([&] { return doctor->Hands->IsActive(); }, 10));
    Receive(DrDivuro::State::WalkedOutOn);
    EXPECT_FALSE(doctor->Hands->IsActive());
    Receive(DrDivuro::State::Armed);
    Receive(DrDivuro::State::Rushing);
    EXPECT_TRUE(doctor->Angry && doctor->HasTheHammer);
    Receive(DrDivuro::State::TargetSquished);
    // His anger does not end with the message itself but within about a second of it.
    StepSeconds(1.1f);
    EXPECT_FALSE(doctor->Angry);
}

}  // namespace
}  // namespace zt
