/*
 * Makes the run's controller known to the engine by name, and pairs text names with its fields and
 * methods. A static object registers the type, and Describe passes one Fields object through a
 * helper for each group, from the run's state to the callable actions. The helpers keep nothing
 * themselves: their whole result is what they enter in Fields. The compiler checks the member
 * pointers but not the strings, so renaming a member does not rename its entry, and whoever uses
 * the old text still depends on it.
 */
#include "game/session/controller/GameControllerScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/PrizeRobot.h"
#include "game/characters/Test.h"
#include "game/characters/ZurizScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/items/DangerousTeleporter.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/hud/SystemTimeScript.h"
#include "game/session/hud/TovinTV.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/SchoolLights.h"

namespace zt {
namespace {

using Self = GameControllerScript;

// Works by its constructor, which runs during static initialization; nothing in this file refers
// to the object again. The unnamed namespace keeps its plain name from clashing with a
// `registration` in another source file.
const Registration<GameControllerScript> registration{"GameControllerScript"};

// The plain values of the run, with no refs to scene objects. Like the other helpers this is a
// free function, so it can name public members alone: an entry for a private one such as
// UpdateFinale would not compile.
void DescribeState(Fields& fields) {
    fields.State("mode", &Self::mode).State("notebooks", &Self::notebooks);
    // maxNotebooks differs from its neighbours in going through Optional; the class gives it 7 to
    // start with.
    fields.Optional("maxNotebooks", &Self::maxNotebooks).State("failedNotebooks", &Self::failedNotebooks);
    fields.State("exitsReached", &Self::exitsReached).State("spoopMode", &Self::spoopMode);
    fields.State("finaleMode", &Self::finaleMode).State("exitModeCheatActive", &Self::exitModeCheatActive);
    fields.State("learningActive", &Self::learningActive).State("gamePaused", &Self::gamePaused);
    fields.State("cheatConsoleActive", &Self::cheatConsoleActive).State("mouseLocked", &Self::mouseLocked);
    fields.State("debugMode", &Self::debugMode).State("infiniteItems", &Self::infiniteItems);
    fields.State("item", &Self::item).State("itemSelected", &Self::itemSelected);
    // SelectedItem is a method with no storage of its own, hence Readout in place of State. It
    // looks up `item` at `itemSelected`, so a change of either shows in it, and an index outside
    // the slots makes it throw.
    fields.Readout("SelectedItem", &Self::SelectedItem).State("CurrentHammerSlot", &Self::CurrentHammerSlot);
    // HudVersion is text, and HasSecondHud compares it with exactly "2": a value such as "2.0"
    // would leave the first layout in place.
    fields.State("HudVersion", &Self::HudVersion).State("time", &Self::time).State("FakeBan", &Self::FakeBan);
}

// The player and the camera are the two that a scene must supply, and other methods use `player`
// without testing it. The rest may be null, so code that reaches for a character has to test
// first, as GetAngry does with tovinScrpt. That ref, like principalNPC, duzeriruScript and
// MrsZudeNPC, has no entry here; the object it goes with has.
void DescribeCharacters(Fields& fields) {
    fields.Required("player", &Self::player).Required("cameraScript", &Self::cameraScript);
    fields.Optional("tovin", &Self::tovin).Optional("principal", &Self::principal).Optional("vudi", &Self::vudi);
    fields.Optional("duzeriru", &Self::duzeriru).Optional("davurAvave", &Self::davurAvave);
    fields.Optional("bully", &Self::bully).Optional("firstPrize", &Self::firstPrize);
    fields.Optional("firstPrizeScript", &Self::firstPrizeScript).Optional("fifthPrize", &Self::fifthPrize);
    fields.Optional("DoctorDivuro", &Self::DoctorDivuro).Optional("LookAtGuy", &Self::LookAtGuy);
    // TestDuration is a running number among refs, so it is entered as state. It stands here
    // because it belongs with the characters' effects on the player.
    fields.Optional("zuriz", &Self::zuriz).State("TestDuration", &Self::TestDuration);
    fields.Optional("mrsZude", &Self::mrsZude);
}

// Most of a school is optional because the same controller also runs scenes without one. Some
// entries still depend on each other: TutorSays tests tutorTovin and then uses tovinTutor and
// AudMan, and OpenExits uses three of the entrances together.
void DescribeSchool(Fields& fields) {
    fields.Optional("entrance_0", &Self::entrance_0).Optional("entrance_1", &Self::entrance_1);
    fields.Optional("entrance_2", &Self::entrance_2).Optional("entrance_3", &Self::entrance_3);
    fields.Optional("tovinTutor", &Self::tovinTutor).Optional("tutorTovin", &Self::tutorTovin);
    fields.Optional("AudMan", &Self::AudMan).Optional("quarter", &Self::quarter).Optional("TV", &Self::TV);
    fields.Optional("flashlight", &Self::flashlight);
    fields.Optional("map", &Self::map).Optional("WhiteWall", &Self::WhiteWall);
    fields.Optional("badEnding", &Self::badEnding).Optional("goodEnding", &Self::goodEnding);
    fields.Optional("challengeEnding", &Self::challengeEnding).Optional("cheatedEnding", &Self::cheatedEnding);
    fields.Optional("gEnding", &Self::gEnding).Optional("bEnding", &Self::bEnding);
    // Not to be confused with `quarter` above: this is the template for dropped items and is
    // required, while `quarter` is one object in the scene, whose absence makes GivePrize do
    // nothing.
    fields.Required("itemQuarter", &Self::itemQuarter).Optional("sodaSpray", &Self::sodaSpray);
    fields.Optional("alarmClock", &Self::alarmClock).Optional("bananaPeel", &Self::bananaPeel);
    fields.Optional("Cloud", &Self::Cloud)
        .Required("Grapple", &Self::Grapple)
        .Required("teleporter", &Self::teleporter);
}

// Panels and texts that lie over the game. The required ones may be used without a test, as
// ActivateSpoopMode does with cheatingConsole; the optional ones may not.
void DescribeOverlays(Fields& fields) {
    // Two members with similar names and different types: cheatConsole is an object, and
    // cheatingConsole is the CheatScript whose methods are called.
    fields.Required("cheatConsole", &Self::cheatConsole).Required("cheatingConsole", &Self::cheatingConsole);
    fields.Required("exitText", &Self::exitText).Required("fourtyTwoText", &Self::fourtyTwoText);
    fields.Required("noClipText", &Self::noClipText).Required("pauseText", &Self::pauseText);
    fields.Optional("MultiplayerEvents", &Self::MultiplayerEvents);
    fields.Optional("SpectatingDisplay", &Self::SpectatingDisplay);
    fields.Optional("MobileControls", &Self::MobileControls).Required("RestartLoad", &Self::RestartLoad);
}

// Holds the widgets of both layouts, since the second is made from the first at run time.
// NotebookIcon is therefore required even where the first layout stays. itemSelectOffset has no
// entry: its numbers come from the class or from TransformItemSlotsV2, and must be changed there
// along with the slots.
void DescribeHud(Fields& fields) {
    fields.Required("hud", &Self::hud).Required("reticle", &Self::reticle);
    fields.Required("highScoreText", &Self::highScoreText).Required("bootsAnimation", &Self::bootsAnimation);
    fields.Required("systemTime", &Self::systemTime);
    fields.Required("notebook", &Self::notebook).Required("notebookCount", &Self::notebookCount);
    fields.Required("exitsR", &Self::exitsR).Required("exitCount", &Self::exitCount);
    fields.Required("NotebookIcon", &Self::NotebookIcon).Required("ExitIcon", &Self::ExitIcon);
    // One name covers the whole array of slot images, in slot order, so that index 0 here is slot
    // 0 of `item`.
    fields.Required("itemSlot", &Self::itemSlot).Required("itemSelect", &Self::itemSelect);
    fields.Required("itemText", &Self::itemText).Required("warning", &Self::warning);
    fields.Required("colored", &Self::colored);
    fields.Required("characterTime", &Self::characterTime).Required("characterTimeText", &Self::characterTimeText);
    fields.Required("timeBig", &Self::timeBig).Required("timeBoots", &Self::timeBoots);
    fields.Required("SquishGB", &Self::SquishGB).Required("SquishTimer", &Self::SquishTimer);
}

// Mixes two kinds: sources, which play and can be stopped or muted, and clips, which are handed to
// a source. The learning layers are required because StopLearnMusic goes through all three without
// a test.
void DescribeSounds(Fields& fields) {
    fields.Required("schoolMusic", &Self::schoolMusic).Required("learnMusic", &Self::learnMusic);
    fields.Required("LearnProblem2", &Self::LearnProblem2).Required("LearnProblem3", &Self::LearnProblem3);
    fields.Required("ExitNoise", &Self::ExitNoise).Required("aud_NotebookCollect", &Self::aud_NotebookCollect);
    fields.Required("aud_Prize", &Self::aud_Prize).Required("aud_NewPrize", &Self::aud_NewPrize);
    fields.Required("aud_prizeMouse", &Self::aud_prizeMouse).Required("aud_RON", &Self::aud_RON);
    fields.Required("aud_AllNotebooks", &Self::aud_AllNotebooks).Required("aud_Hang", &Self::aud_Hang);
    fields.Required("aud_ErrorMaybe", &Self::aud_ErrorMaybe).Required("aud_Soda", &Self::aud_Soda);
    fields.Required("aud_Spray", &Self::aud_Spray).Required("aud_Whistle", &Self::aud_Whistle);
    fields.Required("CoinDrop", &Self::CoinDrop).Required("Crunch", &Self::Crunch);
    fields.Required("HammerSound_TempVariable", &Self::HammerSound_TempVariable);
    fields.Required("aud_MachineQuiet", &Self::aud_MachineQuiet).Required("aud_MachineStart", &Self::aud_MachineStart);
    fields.Required("aud_MachineRev", &Self::aud_MachineRev).Required("aud_MachineLoop", &Self::aud_MachineLoop);
    fields.Required("aud_Switch", &Self::aud_Switch).Required("aud_Outage", &Self::aud_Outage);
    // The single buzz is required, while the list may be left empty, so its readers must allow for
    // a size of zero.
    fields.Required("aud_buzz", &Self::aud_buzz).Optional("aud_buzzes", &Self::aud_buzzes);
    fields.Required("bonusMusic", &Self::bonusMusic).Required("tovinCountdown", &Self::tovinCountdown);
    fields.Required("tovinHAS", &Self::tovinHAS).Required("tovinYGLKP", &Self::tovinYGLKP);
    fields.Required("tovinWFLKP", &Self::tovinWFLKP).Required("tovinIGH", &Self::tovinIGH);
    fields.Required("tovinIGS", &Self::tovinIGS);
}

// Methods that can be called by name. Their parameters are part of the bargain: GetAngry takes a
// float and DropItem a position and an item, so a changed signature affects callers that know just
// the text.
void DescribeActions(Fields& fields) {
    fields.Action("FadeMusicDown", &GameControllerScript::FadeMusicDown);
    fields.Action("LoadSaves", &Self::LoadSaves);
    fields.Action("PauseGame", &Self::PauseGame).Action("UnpauseGame", &Self::UnpauseGame);
    fields.Action("restartga", &Self::restartga).Action("Ban", &Self::Ban).Action("Fliparoo", &Self::Fliparoo);
    fields.Action("GetItem", &Self::GetItem).Action("LoseItem", &Self::LoseItem).Action("UseItem", &Self::UseItem);
    fields.Action("CollectItem", &Self::CollectItem).Action("DropItem", &Self::DropItem);
    fields.Action("SelectMobileItem", &Self::SelectMobileItem);
    fields.Action("UseMobileItemButton", &Self::UseMobileItemButton);
    fields.Action("DecreaseItemSelection", &Self::DecreaseItemSelection);
    fields.Action("IncreaseItemSelection", &Self::IncreaseItemSelection);
    fields.Action("CollectNotebook", &Self::CollectNotebook).Action("GetAngry", &Self::GetAngry);
    fields.Action("ActivateSpoopMode", &Self::ActivateSpoopMode).Action("ExitReached", &Self::ExitReached);
    fields.Action("ActivateFinaleMode", &Self::ActivateFinaleMode);
    // EnableExitMode is overloaded, so its bare address would be ambiguous. The cast picks the
    // version without parameters, which toggles; the one that takes a bool is not offered by name.
    fields.Action("EnableExitMode", static_cast<void (Self::*)()>(&Self::EnableExitMode));
    fields.Action("ShowCheatConsole", &Self::ShowCheatConsole).Action("HideCheatConsole", &Self::HideCheatConsole);
    fields.Action("SetAllCharacters", &Self::SetAllCharacters).Action("hideCheatMenu", &Self::hideCheatMenu);
    fields.Action("noclip", &Self::noclip).Action("SetNoclip", &Self::SetNoclip).Action("mode42", &Self::mode42);
    fields.Action("playerJumpscare", &Self::playerJumpscare).Action("DespawnVudi", &Self::DespawnVudi);
}

}  // namespace

// Static, so it needs no controller to exist: the entries hold member pointers, which apply to
// whichever instance is used later. A new helper has to be called here, or its names stay unknown.
void GameControllerScript::Describe(Fields& fields) {
    DescribeState(fields);
    DescribeCharacters(fields);
    DescribeSchool(fields);
    DescribeOverlays(fields);
    DescribeHud(fields);
    DescribeSounds(fields);
    DescribeActions(fields);
}

}  // namespace zt
