/*
 * Carries out one use of the selected item, from the cool-down check to the effect on the player,
 * the building or a character. UseItem builds a short-lived ItemUse, whose Run picks one action by
 * the item in the selected slot. An action looks for its target under the reticle where it needs
 * one, applies the effect and then consumes the item through ResetItem, which decides whether the
 * slot is emptied or a cool-down starts. Actions that return early leave the slot alone. Effects
 * that last, such as invisibility, run on as routines on the controller after the ItemUse is gone.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/BullyScript.h"
#include "game/characters/DrDivuro.h"
#include "game/characters/DuzeriruScript.h"
#include "game/characters/NPC.h"
#include "game/characters/NullScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/characters/PrizeRobot.h"
#include "game/core/AchievementManager.h"
#include "game/core/CaptionExtensions.h"
#include "game/items/DangerousTeleporter.h"
#include "game/items/GrapplingHook.h"
#include "game/items/TapePlayerScript.h"
#include "game/modes/Festoria.h"
#include "game/modes/NullManager.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Floors.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/doors/SwingingDoor.h"
#include "game/session/doors/WindowScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/player/AimTarget.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr float kReach = 10;
constexpr float kHammerReach = 12;
constexpr float kSquishSeconds = 30;
constexpr float kDoorLockSeconds = 30;
constexpr float kNametagSeconds = 30;
constexpr float kWhistledNullSpeed = 99;
// Anger given to Null by a whistle outside the boss fight; during the fight his speed is set
// instead.
constexpr float kWhistledNullAnger = 100;
constexpr float kWhistledNullPriority = 99;
// These two limits are checked only in multiplayer. The refusal notices spell out the numbers 3
// and 5, so change limit and text together.
constexpr int kMostAlarmClocks = 3;
constexpr int kMostClouds = 5;
/// A shorter cool-down is over before a complaint could be read.
constexpr float kShortestShownCooldown = 2;

/// What a quarter buys from the object of that name.
std::optional<Item> WareOf(std::string_view machine) {
    static constexpr std::pair<std::string_view, Item> kWares[] = {
        {"DuvozMachine", Item::EnergyBar},       {"SodaMachine", Item::Soda},
        {"ClockMachine", Item::AlarmClock},      {"ScissorsMachine", Item::Scissors},
        {"BootsMachine", Item::Boots},           {"AppleMachine", Item::Apple},
        {"TeleporterMachine", Item::Teleporter}, {"GrapplingMachine", Item::GrapplingHook},
        {"PortalMachine", Item::PortalPoster},   {"ChalkMachine", Item::ChalkEraser},
        {"BananaMachine", Item::BananaPeel},
    };
    // The match is on the whole object name, so a renamed machine sells nothing: it falls through
    // to nullopt and the caller keeps the quarter.
    for (const auto& [name, ware] : kWares) {
        if (name == machine) return ware;
    }
    if (machine != "SwingDoorsMachine") return std::nullopt;
    // This machine has two wares. In single player each comes up on one of the two rolls; in
    // multiplayer the roll is skipped and the result is always a DoorLock.
    return !IsMultiplayer() && Random::Rounded(0, 1) == 1 ? Item::DoorSale : Item::DoorLock;
}

bool TakesPortal(const Collider& wall) {
    if (!wall.Get<MeshCollider>()) return false;
    const Ref<MeshRenderer> renderer = wall.Get<MeshRenderer>();
    // A mesh collider without a renderer has no material to judge and is accepted here; HangPortal
    // allows for the missing renderer when it repaints.
    if (!renderer) return true;
    const std::string material = renderer->GetMaterial().Name();
    const auto kinds = {"WhiteBrickWall", "SaloonWall", "WallWithMolding"};
    return wall.object.tag != "BoundaryWall" &&
           std::ranges::any_of(kinds, [&](const char* kind) { return Contains(material, kind); });
}

/// Or they would hang in mid-air, across the hole.
void TakeDownPosters(const Collider& wall) {
    constexpr float kPosterDepth = 0.15f;
    // Posters hang slightly in front of the wall, so the bounds are grown by 0.15 to take in their
    // positions. Sprites whose facing is not Fixed are passed over, even when they stand against
    // the wall.
    const Bounds surface = wall.GetBounds().Grown(kPosterDepth);
    for (const Ref<Sprite>& poster : FindAll<Sprite>()) {
        if (poster->facing == Facing::Fixed && surface.Contains(poster->Position())) poster->SetEnabled(false);
    }
}

// Needs to be the only run of its kind, since its end clears the flag and the label whoever set
// them. DrinkFormula sees to that by stopping the previous run through gc.invisibility.
Routine StayInvisible(Ref<GameControllerScript> gc, float seconds) {
    gc->characterTime->SetActive(true);
    gc->player->isInvisible = true;
    co_await Tween(seconds, [gc, seconds](float passed) {
        // The tween passes the elapsed share, so the text shows what remains: with 30 seconds and
        // 0.4 passed it reads 18.
        gc->characterTimeText->text = format("Invisible for {} sec", FormatFixed(seconds * (1 - passed), 0));
    });
    gc->player->isInvisible = false;
    gc->characterTime->SetActive(false);
}

Routine HammerHud_Delay(Ref<GameControllerScript> gc) {
    co_await Seconds(0.03f);
    // The slot is checked after the wait, because the hammer can be taken away or returned in the
    // meantime and the notice would then be pointless.
    if (gc->CurrentHammerSlot != GameControllerScript::kNoSlot) ShowNotice(1, "CANNOT SQUISH HIM RIGHT NOW");
}

Routine BanishCharacters(Ref<GameControllerScript> gc) {
    constexpr float kPercentPerSecond = 3;
    constexpr float kResultSeconds = 7;
    gc->SetAllCharacters(false);
    gc->characterTime->SetActive(true);
    // At 3 percent per second the wait lasts 100 / 3, about 33.3 seconds. The exits are counted
    // only afterwards, so those reached during the wait also decide whether the characters return.
    co_await Tween(100 / kPercentPerSecond, [gc](float restored) {
        gc->characterTimeText->text = format("Restoring Characters: {}%", FormatFixed(restored * 100, 0));
    });
    // Once the cake is near, the party's guests stay away.
    if (Festoria::Instance && gc->exitsReached > 3) {
        gc->characterTimeText->text = "Restoring Failed!";
    } else {
        gc->SetAllCharacters(true);
        gc->characterTimeText->text = "Restoring Complete!";
    }
    co_await Seconds(kResultSeconds);
    gc->characterTime->SetActive(false);
}

}  // namespace

/// One use of the selected item. An item that finds nothing to act on stays in its slot.
class ItemUse {
public:
    // Holds plain references and dereferences gc.player, so the player must exist and the object
    // must not outlive the call. Routines are therefore given the controller and not this object.
    explicit ItemUse(GameControllerScript& gc) : gc(gc), player(*gc.player) {}

    void Run() {
        // Cool-downs are kept per kind of item, not per slot, so two slots with the same item wait
        // together.
        if (gc.ItemCooldownTimer.at(IdOf(gc.SelectedItem())) > 0) return RefuseForCooldown();
        switch (gc.SelectedItem()) {
            case Item::EnergyBar: return EatBar();
            case Item::DoorLock: return LockSwingingDoor();
            case Item::Keys: return UnlockDoor();
            case Item::Soda: return SpraySoda();
            case Item::Quarter: return InsertQuarter();
            case Item::Tape: return PlayTapeIn("TapePlayer");
            case Item::AlarmClock: return SetAlarmClock();
            case Item::HushOil: return OilDoor();
            case Item::Scissors: return Cut();
            case Item::Boots: return PutOnBoots();
            // Cases that multiplayer does not support are turned away here, before the action
            // runs, so those actions need no mode check of their own.
            case Item::LegendaryApple: return IsMultiplayer() ? Discard() : EatLegendaryApple();
            case Item::Teleporter: return Teleport();
            case Item::DoorSale: return SellSwingingDoor();
            case Item::Pencil: return Stab();
            case Item::HealthKit: return player.Heal(Random::Float(0.3f, 3.6f));
            case Item::Whistle: return BlowWhistle();
            case Item::SecretFormula: return IsMultiplayer() ? RefuseAsUnsupported() : DrinkFormula();
            case Item::GrapplingHook: return FireHook();
            case Item::PortalPoster: return IsMultiplayer() ? RefuseAsUnsupported() : HangPortal();
            case Item::Nametag: return WearNametag();
            case Item::ChalkEraser: return ClapEraser();
            case Item::Hammer: return SwingHammer();
            case Item::BananaPeel: return IsMultiplayer() ? RefuseAsUnsupported() : LayPeel();
            case Item::Nothing:
            case Item::Apple:  // the teachers help themselves to these two
            case Item::ClassPass: return;
        }
    }

private:
    // What the items share.

    void Consume() { gc.ResetItem(); }
    void Play(const ClipRef& clip) { PlayOneShotWC(*gc.audioDevice, clip); }
    void Refuse() { Play(gc.aud_ErrorMaybe); }

    /// What the reticle is on, if its origin is near enough.
    Ref<Collider> Target(float reach = kReach, LayerMask layers = kRaycastLayers) const {
        const Ref<Collider> hit = AimTarget::UnderReticle(layers);
        // Null stands for both "nothing hit" and "too far", and callers treat the two alike. A
        // distance equal to the reach still counts.
        return hit && Distance(hit->Position(), player.Position()) <= reach ? hit : nullptr;
    }

    template <class T>
    static Ref<T> Part(Ref<Collider> target) {
        // Accepts a null target, so a lookup can be chained straight onto Target() without a check
        // in between.
        return target ? target->Get<T>() : nullptr;
    }

    template <class T>
    Ref<T> TargetOf() const {
        return Part<T>(Target());
    }

    void BreakCafeteriaRule(std::string_view rule) {
        // The cafeteria is the one place where eating and drinking cause no guilt.
        if (!player.inCafe) player.ResetGuilt(rule, 1);
    }

    void RefuseWith(const std::string& notice) {
        ShowNotice(1, notice);
        Refuse();
    }

    void RefuseForCooldown() {
        if (gc.ItemCooldownDuration <= kShortestShownCooldown) return;
        // ShowCooldown also raises the flag that makes UpdateCooldowns refresh the label, so the
        // countdown keeps running after this one refused use.
        gc.ShowCooldown();
        Refuse();
    }

    void Discard() {
        // The name is logged before the slot is emptied, while SelectedItem() still gives the
        // offending item. GetItem is used instead of Consume because ResetItem would leave the
        // item in place under infiniteItems.
        Log::Error("Attempt to use an unsupported item: " + gc.itemNames.at(IdOf(gc.SelectedItem())));
        gc.GetItem(gc.itemSelected, Item::Nothing);
        ShowNotice(5, "This item is not supported in this mode!");
    }

    void RefuseAsUnsupported() {
        Discard();
        Refuse();
    }

    // On the player.

    void EatBar() {
        constexpr float kStacksAbove = 200;
        // Stamina up to 200 is replaced, and anything above it is added on top. With a maxStamina
        // of 100, a player at 150 ends at 200, while one at 250 ends at 450.
        player.stamina = 2 * player.maxStamina + (player.stamina > kStacksAbove ? player.stamina : 0);
        BreakCafeteriaRule("eat");
        Consume();
        Play(gc.Crunch);
        if (IsMultiplayer()) {
            ClientSend::PlaySoundClip("CRUNCH", MultiplayerManager::instance->client->service.LocalPlayer().userId);
        }
    }

    void EatLegendaryApple() {
        constexpr float kLegendaryStamina = 1000;
        constexpr std::array kGifts{Item::Soda, Item::Apple, Item::Scissors, Item::Apple, Item::DoorLock, Item::Apple};
        // Has to come before the gifts: afterwards it would empty the selected slot again and
        // destroy the gift just put there.
        Consume();
        player.stamina = kLegendaryStamina;
        // Every slot is overwritten, whatever it held. kGifts needs at least kSlotCount entries,
        // because at() throws beyond its end.
        for (int slot = 0; slot < kSlotCount; ++slot) gc.GetItem(slot, kGifts.at(slot));
        AchievementManager::Earn(Achievements::LegendaryApple);
        gc.StartRoutine(BanishCharacters(gc));
    }

    void DrinkFormula() {
        // An earlier dose must be stopped first, or its routine would end the new invisibility at
        // the old time. The stopped run skips its own clean-up, which does no harm as the new run
        // sets the same flag and label.
        gc.invisibility.Stop();
        gc.invisibility = gc.StartRoutine(StayInvisible(gc, IsVariant("Stealthy") ? 10 : 30));
        Consume();
    }

    void PutOnBoots() {
        player.ActivateBoots();
        gc.WearBoots();
        Consume();
    }

    void WearNametag() {
        player.NoFacultyAlert = kNametagSeconds;
        Consume();
    }

    void Teleport() {
        gc.teleporter->UseTeleporter();
        Consume();
    }

    void FireHook() {
        Instantiate(*gc.Grapple).Get<GrapplingHook>()->StartGrappling(player);
        // In the "Grapple" variant the hook stays in its slot after use, in line with CanDrop,
        // which refuses to part with it there.
        if (!IsVariant("Grapple")) Consume();
    }

    // Left behind.

    void SpraySoda() {
        const Quat aim = gc.cameraScript->object.Rotation();
        // In multiplayer the spray is only announced and nothing is created here; in single player
        // it is created directly. The flag is set before the message goes out.
        if (IsMultiplayer()) {
            ClientHandle::SentThatSoda = true;
            ClientSend::SODA(player.Position(), ToEuler(aim));
        } else {
            Instantiate(*gc.sodaSpray, player.Position(), aim);
        }
        Consume();
        BreakCafeteriaRule("drink");
        Play(gc.aud_Soda);
    }

    void SetAlarmClock() {
        const Vec3 place = player.Position() - kUp * 0.4f;
        if (IsMultiplayer()) {
            // The limit is tested before anything is sent, counted or consumed, so a refused clock
            // stays in its slot. With two set the third still passes; with three the next is
            // refused.
            if (gc.AlarmClocks >= kMostAlarmClocks) return RefuseWith("Maximum of 3 Alarm Clocks on this map.");
            ClientSend::SetAlarm(place);
            ++gc.AlarmClocks;
        }
        Instantiate(*gc.alarmClock, place, gc.cameraScript->object.Rotation());
        Consume();
    }

    void ClapEraser() {
        if (IsMultiplayer()) {
            if (gc.Clouds >= kMostClouds) return RefuseWith("Maximum of 5 Chalk Clouds in this map.");
            ClientSend::SendActionToOtherPlayer("chalkcloud:" + ClientSend::VectorText(player.Position()));
            ++gc.Clouds;
        }
        // The cloud is made locally in both modes; the message above is for the other players.
        gc.CreateCloud(player.Position());
        Consume();
    }

    void LayPeel() {
        // The peel takes the ground height of the floor the player is on, not the player's own
        // height, so it lies on the ground even though the player's position is higher or in
        // motion.
        const Vec3 feet = WithY(player.Position(), GroundOf(FloorOf(player.Position().y)));
        Instantiate(*gc.bananaPeel, feet, kNoRotation);
        Consume();
    }

    // On the building.

    void LockSwingingDoor() {
        const auto door = TargetOf<SwingingDoor>();
        if (!door) return;
        door->LockDoor(kDoorLockSeconds, true);
        Consume();
    }

    void SellSwingingDoor() {
        const auto door = TargetOf<SwingingDoor>();
        // Only doors with buy set can be put on sale; for others the item is kept.
        if (!door || !door->buy) return;
        door->DoorOnSale();
        Consume();
    }

    void UnlockDoor() {
        const auto door = TargetOf<DoorScript>();
        // A door that is not locked costs no keys.
        if (!door || !door->bDoorLocked) return;
        door->UnlockDoor();
        Consume();
    }

    void OilDoor() {
        const auto door = TargetOf<DoorScript>();
        if (!door) return;
        door->SilenceDoor();
        Consume();
        Play(gc.aud_Spray);
    }

    void PlayTapeIn(std::string_view device) {
        const Ref<Collider> target = Target();
        // Serves the tape in a "TapePlayer" and the quarter in a "PayPhone". The name must match
        // exactly, and an object with that name must carry a TapePlayerScript, which is used
        // without a null check.
        if (!target || target->Name() != device) return;
        target->Get<TapePlayerScript>()->Play();
        Consume();
    }

    void InsertQuarter() {
        const Ref<Collider> target = Target();
        if (!target) return;
        // Has to be tested before the general "Machine" ending, which a plain "LegendAppleMachine"
        // would also meet. The remaining order runs from vending machines to doors to the pay
        // phone, and one quarter serves a single branch.
        if (target->Name().starts_with("LegendAppleMachine")) return PayInstalment(target->object);
        if (target->Name().ends_with("Machine")) return Festoria::Instance ? BuyPresent() : BuyFrom(target->Name());
        if (const auto door = target->Get<SwingingDoor>()) return BuySwingingDoor(*door);
        PlayTapeIn("PayPhone");
    }

    void BuySwingingDoor(SwingingDoor& door) {
        Consume();
        door.BuyDoor();
    }

    void Pay() {
        Play(gc.CoinDrop);
        Consume();
    }

    void BuyFrom(const std::string& machine) {
        // The ware is looked up before paying, so a machine with an unknown name takes no money.
        const std::optional<Item> ware = WareOf(machine);
        if (!ware) return;
        Pay();
        // Paying first normally empties the quarter's slot, so even a player with full hands has
        // room and need not lay anything down for the ware.
        gc.CollectItem(*ware, player.Position());
    }

    /// At the party every machine holds a surprise.
    void BuyPresent() {
        Pay();
        gc.CollectItem(RandomItem(), player.Position());
    }

    /// The machine's name counts the quarters that it still wants.
    void PayInstalment(Object& machine) {
        Pay();
        // The name is the only record of what was paid. "_3Q" leaves 2 owed and becomes "_2Q",
        // that leaves 1 and becomes "_1Q", and the next quarter leaves 0, hands over the apple and
        // sets the name back to "_3Q". A name with neither the 3Q nor the 2Q ending counts as the
        // last instalment.
        const int owed = machine.Name().ends_with("3Q") ? 2 : machine.Name().ends_with("2Q") ? 1 : 0;
        if (owed == 0) gc.CollectItem(Item::LegendaryApple, player.Position());
        machine.SetName(format("LegendAppleMachine_{}Q", owed == 0 ? 3 : owed));
    }

    void HangPortal() {
        const Ref<Collider> target = Target();
        if (!target || !TakesPortal(*target)) return Refuse();
        Play(ClipRef("Slap"));
        // Done before the loop below disables the wall's collider, whose bounds decide which
        // posters go.
        TakeDownPosters(*target);
        // A wall's two faces are two objects at one place.
        for (const Ref<MeshCollider>& face : FindAll<MeshCollider>()) {
            // Matching by position finds the target itself as well as its other face. Disabling
            // the colliders is what opens the way; the material only shows it.
            if (!NearlyEqual(face->Position(), target->Position())) continue;
            if (const auto renderer = face->Get<MeshRenderer>()) renderer->SetMaterial(MaterialRef("Portal"));
            face->SetEnabled(false);
        }
        Consume();
    }

    // On the characters.

    void EndRopeGame(bool cut) {
        player.DeactivateJumpRope(cut);
        // The rope can end without a partner being set, hence the check.
        if (player.duzeriru) player.duzeriru->Disappoint();
    }

    void Cut() {
        // One pair of scissors does one job, in this order: the rope, the gum on the screen, then
        // a robot. A player who is both jumping and gummed needs a second cut for the gum.
        if (player.jumpRope) {
            EndRopeGame(true);
        } else if (player.gumScreen->IsActiveSelf()) {
            player.cutGum = true;
        } else if (const auto robot = Part<PrizeRobot>(AimTarget::UnderReticle(gc.CharacterMask))) {
            robot->GoCrazy();
        } else {
            return;
        }
        Consume();
    }

    /// False for one who takes no notice.
    static bool StabCharacter(const Object& victim, bool ropeJustEnded) {
        if (const auto duzeriru = victim.Get<DuzeriruScript>()) {
            // When the stab has just ended a rope game, EndRopeGame has already disappointed this
            // character, and a second call would count the same stab twice.
            if (!ropeJustEnded) duzeriru->Disappoint();
        } else if (const auto principal = victim.Get<PrincipalScript>()) {
            principal->Stabbed();
        } else if (const auto robot = victim.Get<PrizeRobot>()) {
            robot->Stabbed();
        } else {
            return false;
        }
        return true;
    }

    void Stab() {
        // Remembered before EndRopeGame, which deactivates the rope, because the outcome below
        // depends on it.
        const bool wasJumping = player.jumpRope;
        if (wasJumping) EndRopeGame(false);
        const Ref<Collider> target = Target(kReach, gc.CharacterMask);
        const bool struck = target && StabCharacter(target->object, wasJumping);
        // Ending the rope game is enough to use up the pencil and earn the guilt, even if nobody
        // was hit. Without a rope, a miss costs nothing.
        if (!wasJumping && !struck) return;
        player.ResetGuilt("stabbing", 1);
        Consume();
    }

    void BlowWhistle() {
        Play(gc.aud_Whistle);
        // At most one listener is called: Null if his manager exists, otherwise the player who
        // runs the school by message, otherwise the local principal. The whistle is used up even
        // when no one is there to hear it.
        if (const Ref<NullManager> manager = NullManager::Instance) {
            CallNull(*manager);
        } else if (!RunsTheSchool()) {
            ClientSend::SendActionToOtherPlayer("WOHOO:" + ClientSend::WholeVectorText(player.Position()));
        } else if (gc.principalNPC) {
            gc.principalNPC->Hear(player.Position(), PrincipalScript::kWhistlePriority, true);
        }
        Consume();
    }

    /// He comes at once, and from the fight at a run.
    void CallNull(NullManager& manager) const {
        NullScript& null = *manager.Null;
        if (manager.BossFight) {
            null.SetSpeed(kWhistledNullSpeed);
        } else {
            null.GetAngry(kWhistledNullAnger);
        }
        // Clears his waiting time so that he reacts to the sound without finishing a pause.
        null.timeToMove = 0;
        null.Hear(player.Position(), kWhistledNullPriority);
    }

    void SwingHammer() {
        // Tells the doctor's own hammer from an ordinary one by its slot, since both are stored as
        // Item::Hammer. The doctor's is not used up by striking and has no power over a doctor who
        // is chasing or angry.
        const bool isDoctors = gc.itemSelected == gc.CurrentHammerSlot;
        bool struck = false;
        const Ref<Collider> target = Target(kHammerReach, gc.CharacterMask);
        if (const Ref<NPC> character = target ? target->Get<NPC>() : nullptr) {
            const auto doctor = character->Get<DrDivuro>();
            if (isDoctors && doctor && (doctor->ChasingPlayer || doctor->Angry)) return SpareDoctor();
            character->FlattenDuration = kSquishSeconds;
            AnnounceSquish(character->Name());
            struck = true;
        }
        // A second look with the default layers, because the first saw only CharacterMask. One
        // swing can therefore hit a character and a window behind it, yet an ordinary hammer is
        // consumed once.
        const Ref<Collider> obstacle = Target(kHammerReach);
        // The collider that was hit may belong to a child of the bully, so the script is searched
        // for up through the parents.
        if (const auto bully = obstacle ? obstacle->object.GetInParent<BullyScript>() : nullptr) {
            bully->SetFlatDuration(kSquishSeconds);
            AnnounceSquish(bully->Name());
            struck = true;
        }
        if (const Ref<WindowScript> window = obstacle ? obstacle->Get<WindowScript>() : nullptr) {
            window->BreakForEveryone();
            struck = true;
        }
        if (struck && !isDoctors) Consume();
    }

    void SpareDoctor() {
        Log::Error(
            "[DI. VUVIZI'S HAMMER] This hammer cannot squish Di. Vuvizi because he's chasing or angry. Sorry, I don't "
            "make the rules.");
        Refuse();
        // A notice that is already up blinks, so that each attempt gets its answer.
        gc.hud->Get<HudScreenTextScript>()->HideHudText();
        gc.StartRoutine(HammerHud_Delay(gc));
    }

    void AnnounceSquish(const std::string& character) {
        Play(gc.HammerSound_TempVariable);
        ClientSend::SendActionToOtherPlayer("squish:" + character);
    }

    GameControllerScript& gc;
    PlayerScript& player;
};

void GameControllerScript::UseItem() {
    // Can_UseItems gates item use for both entry points, since the mobile button calls this method
    // too.
    if (Can_UseItems) ItemUse(*this).Run();
}

void GameControllerScript::UseMobileItemButton() {
    UseItem();
}

void GameControllerScript::WearBoots() {
    bootsAnimation->SetTrigger("WearBoots");
}

void GameControllerScript::BootsOff() {
    bootsAnimation->SetTrigger("NoBoots");
}

void GameControllerScript::CreateCloud(Vec3 pos) {
    // The player is exempted from the new cloud's collider so as not to be blocked by it. The
    // Cloud prefab must have a collider, which is dereferenced here.
    player->PassThrough(*Instantiate(*Cloud, pos, kNoRotation).Get<Collider>());
}

}  // namespace zt
