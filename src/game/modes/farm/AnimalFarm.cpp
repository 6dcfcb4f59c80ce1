/*
 * Runs a game of bringing animals to the barn. AnimalFarm draws the kind it asks for, fills the
 * yard and keeps the clock, score and lives, while each Animal wanders until a click picks it up
 * or puts it down. Putting one down in the barn goes through IsAcceptedAnimal, which either scores
 * it or costs a life. A finished round and a lost life both lead back to SpawnNewAnimals until the
 * rounds or the lives run out; then the rewards screen opens, and AnimalPrizes pays by the round
 * and score left in the farm.
 */
#include "game/modes/farm/AnimalFarm.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/modes/camp/TripScreens.h"
#include "game/online/AccountManager.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/doors/DoorIncidator.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<AnimalFarm> animalFarm{"AnimalFarm"};
const Registration<Animal> animal{"Animal"};
const Registration<AnimalPrizes> animalPrizes{"AnimalPrizes"};
const Registration<AnimalTips> animalTips{"AnimalTips"};

constexpr float kSecondsPerAnimal = 40;
constexpr float kFirstHint = 45;
constexpr float kHintEvery = 30;
constexpr float kPopupSeconds = 5;
constexpr float kHeldAhead = 4;
constexpr float kDroppedAhead = 2;
constexpr float kStill = 0.1f;
constexpr float kHerdRadius = 5;  ///< how far about its wander point an animal comes to stand

/// A rounded draw: Chicken and Sheep come half as often as the other two.
AnimalType DrawKind() {
    // Of the range 0 to 3, the first and last values get half a unit each and the middle two a
    // full one: chances of 1/6 and 1/3.
    return static_cast<AnimalType>(RoundToInt(Random::Float(0, 3)));
}

std::string_view NameOf(AnimalType type) {
    return EnumNames(type).at(static_cast<int>(type));
}

}  // namespace

void AnimalFarm::Describe(Fields& fields) {
    using Self = AnimalFarm;
    fields.Required("AnimalTemplate", &Self::AnimalTemplate).Required("AnimalsParent", &Self::AnimalsParent);
    fields.Required("animalSprites", &Self::animalSprites).Required("animalImg", &Self::animalImg);
    fields.Required("animalText", &Self::animalText).Required("scoreText", &Self::scoreText);
    fields.Required("livesText", &Self::livesText).Required("timerText", &Self::timerText);
    fields.Required("RewardsScreen", &Self::RewardsScreen).Required("anim", &Self::anim);
    fields.Required("audioDevice", &Self::audioDevice).Required("audioQueue", &Self::audioQueue);
    fields.Required("doorIndicator", &Self::doorIndicator).Optional("tips", &Self::tips);
    fields.Required("aud_intro", &Self::aud_intro).Required("aud_introShorten", &Self::aud_introShorten);
    fields.Required("aud_bring", &Self::aud_bring).Required("aud_correct", &Self::aud_correct);
    fields.Required("aud_scream", &Self::aud_scream).Required("aud_oh", &Self::aud_oh);
    fields.Required("aud_tryagain", &Self::aud_tryagain).Required("aud_win", &Self::aud_win);
    fields.Required("aud_praises", &Self::aud_praises).Required("aud_animals", &Self::aud_animals);
    fields.Optional("maxRounds", &Self::maxRounds);
    fields.State("score", &Self::score).State("lives", &Self::lives).State("round", &Self::round);
    fields.State("timer", &Self::timer).State("ShowTimer", &Self::ShowTimer).State("AnimalCaught", &Self::AnimalCaught);
    fields.State("AnimalLength", &Self::AnimalLength);
    fields.Action("SpawnNewAnimals", &Self::SpawnNewAnimals).Action("LoseLife", &Self::LoseLife);
}

// Looks the player up anew on each call and dereferences the result, so the scene must contain
// one.
PlayerScript& AnimalFarm::Player() const {
    return *Find<PlayerScript>();
}

void AnimalFarm::Start() {
    // AnimalTips sets this key as soon as it shows its panel, so the key alone could make a first
    // visit look like a later one. A panel that is still active means the tips are new, and the
    // full intro is played.
    const bool seenTips = Settings::HasKey("AnimalTips_HasShown") && !(tips && tips->IsActiveSelf());
    audioQueue->Queue(seenTips ? aud_introShorten : aud_intro);
    scoreText->text = format("Score:\n{}", score);
    livesText->text = format("{} Lives", lives);
    SpawnNewAnimals();
    // Where the player is put back when the time runs out.
    position = Player().Position();
}

// The number of the kind is the index of its picture, so animalSprites must follow the order of
// AnimalType.
Animal& AnimalFarm::Make(AnimalType type) {
    Object& copy = Instantiate(*AnimalTemplate, AnimalTemplate->Position(), AnimalTemplate->Rotation(), AnimalsParent);
    copy.SetName(std::string(NameOf(type)));
    Animal& made = *copy.Get<Animal>();
    made.type = type;
    made.controller = *this;
    made.spriteRenderer->SetImage(animalSprites.at(static_cast<int>(type)));
    made.spriteRenderer->flipX = type != AnimalType::Chicken;
    return made;
}

// Replaces the herd and starts a fresh clock, both for the next round and for another try after a
// lost life. Score, lives and round are left alone.
void AnimalFarm::SpawnNewAnimals() {
    constexpr int kFewestOthers = 10, kMostOthers = 24;
    doorIndicator->Hide();
    for (const Ref<Animal>& old : animals) Destroy(old->object);
    // Delivered animals have an empty slot here, so they are passed over and stay in the barn
    // through later rounds.
    for (const Ref<Animal>& old : ApprovedAnimals) {
        if (old) Destroy(old->object);
    }
    animals.clear();
    ApprovedAnimals.clear();

    PlayerScript& player = Player();
    player.stamina = player.maxStamina;
    ApprovedAnimal = DrawKind();
    ShowTimer = kFirstHint;
    AnimalCaught = 0;
    // Gives 3 to 8 animals, the two ends half as often as the numbers between. The clock grows
    // with them: 5 animals get 5 * 40 = 200 seconds.
    AnimalLength = RoundToInt(Random::Float(3, 8));
    timer = kSecondsPerAnimal * static_cast<float>(AnimalLength);

    // The template is on only while it is being copied, so that it does not stand among the herd
    // itself.
    AnimalTemplate->SetActive(true);
    animalImg->image = animalSprites.at(static_cast<int>(ApprovedAnimal));
    animalText->text = format("{} [{}]", NameOf(ApprovedAnimal), AnimalLength);
    audioQueue->Queue(aud_bring);
    audioQueue->Queue(aud_animals.at(static_cast<int>(ApprovedAnimal)));
    for (int id = 0; id < AnimalLength; ++id) {
        Animal& asked = Make(ApprovedAnimal);
        // The id is the animal's slot in ApprovedAnimals, which IsAcceptedAnimal empties on
        // delivery.
        asked.id = id;
        ApprovedAnimals.emplace_back(asked);
    }
    for (int other = Random::Int(kFewestOthers, kMostOthers + 1); other > 0; --other) {
        // Redrawn until it differs from the asked kind, so exactly AnimalLength of the animals
        // still to be caught are right ones.
        AnimalType type = DrawKind();
        while (type == ApprovedAnimal) type = DrawKind();
        animals.emplace_back(Make(type));
    }
    AnimalTemplate->SetActive(false);
}

// Points out the first asked animal not yet delivered, going by id, so repeated hints stay with
// the same one until it is brought in.
void AnimalFarm::GiveHint() {
    for (const Ref<Animal>& asked : ApprovedAnimals) {
        if (!asked) continue;
        doorIndicator->render->SetImage(animalSprites.at(static_cast<int>(ApprovedAnimal)));
        doorIndicator->Show(asked->Position());
        PlayOneShotWC(*asked->Get<AudioSource>(), aud_animals.at(static_cast<int>(ApprovedAnimal)));
        return;
    }
}

void AnimalFarm::Update() {
    if (timer > 0) {
        timerCounting = true;
        timer -= Time::Delta();
        // The first test keeps a hint timer that is not running from counting as one that has just
        // run out.
        if (ShowTimer > 0 && !Time::CountDown(ShowTimer)) {
            ShowTimer = kHintEvery;
            GiveHint();
        }
    }
    // The flag makes the timeout strike once. After the last life no new round resets the timer,
    // and without the flag every further frame would take another life.
    if (timer <= 0 && std::exchange(timerCounting, false)) {
        InputManager::DisplayEvent("You were out of time. Better be fast next time!", kRed, kPopupSeconds);
        Player().SetPosition(position);
        LoseLife();
    }
    anim->SetBool("TovinCampTalking", audioDevice->IsPlaying());
    timerText->text = ClockText(timer);

    if (RewardsScreen->IsActiveSelf()) {
        // Set again in every frame the screen is open, so a change of the time scale made
        // elsewhere does not last.
        Time::SetScale(0);
        if (TripScreens::WantsToLeave()) Scenes::Load("Starter");
    }
}

// Gives the click to the first animal that asks in a frame. The exchange stores the current frame,
// so a second caller finds the same number and gets false; overlapping animals are therefore not
// toggled together.
bool AnimalFarm::TakeClick() {
    const int frame = Time::FrameCount();
    return std::exchange(clickFrame, frame) != frame;
}

// 200 seconds read 03:20. The last step of the clock can go slightly below zero, where the floor
// makes s equal to -1, and this is shown as 00:00.
std::string AnimalFarm::ClockText(float seconds) {
    const int s = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    const int m = static_cast<int>(std::floor(seconds / 60));
    if (s < 0) return "00:00";
    return format("{:02}:{:02}", m, s);
}

void AnimalFarm::LoseLife() {
    lives -= 1;
    livesText->text = format("{} {}", lives, lives == 1 ? "Life" : "Lives");
    audioDevice->PlayOneShot(aud_scream);
    PlayOneShotWC(*audioDevice, aud_oh);
    // With no life left the herd stays as it is; only the rewards screen opens.
    if (lives <= 0) {
        RewardsScreen->SetActive(true);
        return;
    }
    audioQueue->Queue(aud_tryagain);
    SpawnNewAnimals();
}

// Judges an animal put down in the barn. A wrong kind costs a life and thereby replaces the herd;
// a right one is scored and may finish the round or the game.
bool AnimalFarm::IsAcceptedAnimal(Animal& delivered) {
    constexpr float kLeast = 50, kMost = 125;
    if (delivered.type != ApprovedAnimal) {
        InputManager::DisplayEvent(
            "You tried to put another type of animal. Too bad that we only allow a certain type of animal.", kRed,
            kPopupSeconds);
        LoseLife();
        return false;
    }
    AnimalCaught += 1;
    // Keeps GiveHint from pointing at this animal, and SpawnNewAnimals from destroying it.
    ApprovedAnimals.at(delivered.id) = nullptr;
    animalText->text = format("{} [{}]", NameOf(ApprovedAnimal), AnimalLength - AnimalCaught);
    const float caught = static_cast<float>(AnimalCaught);
    // Later deliveries in a round are worth more, since both bounds grow with the count: the third
    // draws between 12 and an upper bound that is itself drawn from 150 to 375.
    score += RoundToInt(Random::Float(4 * caught, Random::Float(kLeast, kMost) * caught));
    scoreText->text = format("Score:\n{}", score);
    audioDevice->PlayOneShot(aud_correct);

    if (AnimalCaught >= AnimalLength) {
        round += 1;
        // The last round returns before a new herd is made, and the win clip takes the place of
        // the praise.
        if (round >= maxRounds) {
            audioQueue->Queue(aud_win);
            RewardsScreen->SetActive(true);
            return true;
        }
        SpawnNewAnimals();
    }
    // With 4 clips the draw runs from 0 to 3 and rounds to a valid index. The list needs at least
    // one clip.
    const int praise = RoundToInt(Random::Float(0, static_cast<float>(aud_praises.size()) - 1));
    PlayOneShotWC(*audioDevice, aud_praises.at(praise));
    return true;
}

void Animal::Describe(Fields& fields) {
    using Self = Animal;
    fields.Required("spriteRenderer", &Self::spriteRenderer).Optional("controller", &Self::controller);
    fields.State("type", &Self::type).State("captured", &Self::captured).State("beingHeld", &Self::beingHeld);
    fields.State("id", &Self::id).State("wanderDelay", &Self::wanderDelay);
}

void Animal::Start() {
    Agent = Get<NavAgent>();
    wanderer = Find<AILocationSelectorScript>();
}

void Animal::Update() {
    PlayerScript& player = controller->Player();
    if (beingHeld) {
        object.SetPosition(player.Position() + player.object.Forward() * kHeldAhead);
        // Holds the hints back for as long as an animal is carried.
        controller->ShowTimer = kHintEvery;
    } else if (Length(Agent->Velocity()) < kStill && !Time::CountDown(wanderDelay)) {
        constexpr float kShortest = 7, kLongest = 25;
        wanderDelay = Random::Float(kShortest, kLongest);
        // Agents do not push each other apart, so a herd that shares a target would stand in one spot, its pictures
        // on top of each other and no one of them to be picked out: each heads for its own place about the point.
        const Vec3 point = captured ? wanderer->GetNewTargetRoom() : wanderer->GetNewTargetHallway();
        // Picks a direction and a distance from the point: a turn of 90 degrees with a reach of 5
        // moves the target 5 along z.
        const float turn = Random::Float(0, 360), reach = Random::Float(0, kHerdRadius);
        Agent->SetDestination(point + reach * Vec3(std::cos(glm::radians(turn)), 0, std::sin(glm::radians(turn))));
    }
    // TakeClick comes last because asking uses up the click of the frame; an animal that is not
    // aimed at must not take it from the one that is. Captured animals cannot be picked up again.
    if (!captured && Time::Scale() != 0 && aim.Pressed(kReach) && controller->TakeClick()) Toggle();
}

// Picks the animal up or puts it down. The agent is off while the animal is carried, so that it
// does not steer against the position set each frame, and it is on again before any Warp.
void Animal::Toggle() {
    beingHeld = !beingHeld;
    if (beingHeld) {
        // The height at pickup is kept, as carrying moves the animal to the player's height; every
        // way of putting it down uses this one again.
        y = Position().y;
        Agent->SetEnabled(false);
    } else {
        Agent->SetEnabled(true);
        PlayerScript& player = controller->Player();
        // The barn is tested first, so an animal of the wrong kind put down elsewhere costs no
        // life.
        if (player.isInBarn && controller->IsAcceptedAnimal(*this)) {
            Agent->Warp({player.Position().x, y, player.Position().z});
            captured = true;
            return;
        }
    }
    PlaceBeforePlayer(kDroppedAhead);
}

// Serves both halves of Toggle: a held animal is moved directly because its agent is off, a
// released one through its agent. Either way the player has just handled an animal, so the hint is
// hidden and its wait starts over.
void Animal::PlaceBeforePlayer(float distance) {
    const PlayerScript& player = controller->Player();
    const Vec3 ahead = player.Position() + player.object.Forward() * distance;
    if (beingHeld) {
        object.SetPosition(ahead);
    } else {
        Agent->Warp({ahead.x, y, ahead.z});
    }
    controller->ShowTimer = kHintEvery;
    controller->doorIndicator->Hide();
}

void AnimalPrizes::Describe(Fields& fields) {
    using Self = AnimalPrizes;
    fields.Required("lowPrizeIndex", &Self::lowPrizeIndex).Required("mediumPrizeIndex", &Self::mediumPrizeIndex);
    fields.Required("highPrizeIndex", &Self::highPrizeIndex).Required("itemPrizes", &Self::itemPrizes);
    fields.Required("starLit", &Self::starLit).Required("title", &Self::title).Required("exitText", &Self::exitText);
    fields.Required("timeText", &Self::timeText).Required("bestText", &Self::bestText);
    fields.Required("coinsText", &Self::coinsText).Required("farm", &Self::farm);
}

// Pays out once, when the component starts, from the farm's final round and score. The low prize
// goes to everyone, the medium one to a player who finished all rounds, and the high one to a new
// best score.
void AnimalPrizes::Start() {
    low = Random::Pick(lowPrizeIndex);
    medium = Random::Pick(mediumPrizeIndex);
    high = Random::Pick(highPrizeIndex);
    for (const Ref<Object>& star : starLit) star->SetActive(false);
    for (const Ref<Image>& picture : itemPrizes) picture->object.SetActive(false);

    TripScreens::PayPrize(low, *itemPrizes.at(0));
    int coins = Random::Int(3, 10);
    // A game lost by lives ends with round below maxRounds, since only a completed herd raises it.
    if (farm->round >= farm->maxRounds) {
        title->text = "You have won the game!";
        starLit.at(0)->SetActive(true);
        TripScreens::PayPrize(medium, *itemPrizes.at(1));
        coins += Random::Int(10, 21);
    }
    const float best = Settings::GetFloat("FarmBestScore", 0);
    // With nothing saved, best is 0 and even a score of 0 counts as the best. After cheating the
    // star is still lit, but nothing is saved and no high prize is paid.
    if (static_cast<float>(farm->score) > best || best == 0) {
        starLit.at(1)->SetActive(true);
        if (!CheatScript::cheated) {
            Settings::SetFloat("FarmBestScore", static_cast<float>(farm->score));
            TripScreens::PayPrize(high, *itemPrizes.at(2));
            coins += Random::Int(100, 151);
        }
    }
    // Both ways need an account and a run without cheats; they differ only in whether the account
    // manager exists to take the score.
    if (!CheatScript::cheated && Settings::HasKey("Account") && AccountManager::hasInstance()) {
        AccountManager::SubmitFarmScore(farm->score, Time::SinceSceneLoad());
    } else if (!CheatScript::cheated && Settings::HasKey("Account")) {
        AccountManager::ReportUnsentScores(format("HIGH={}\nTIME={}", farm->score, Time::SinceSceneLoad()));
    }
    timeText->text = std::to_string(farm->score);
    // Read again after the saving above, so a new best shows at once.
    bestText->text = std::to_string(RoundToInt(Settings::GetFloat("FarmBestScore", 0)));
    coinsText->text = format("+{} coins.", coins);
    CoinSaveSystem::Save(CoinSaveSystem::Load() + coins, true);
}

void AnimalPrizes::Update() {
    TripScreens::EveryFrame(*exitText);
}

void AnimalTips::Describe(Fields& /*fields*/) {}

void AnimalTips::Awake() {
    // The mouse steers the view in the yard, so the panel goes by itself once it has been read.
    constexpr float kReadingSeconds = 10;
    if (Settings::HasKey("AnimalTips_HasShown")) {
        object.SetActive(false);
    } else {
        // The key is set when the panel appears, not when it goes, so leaving the scene within the
        // ten seconds still counts as having seen the tips.
        Settings::SetInt("AnimalTips_HasShown", 1);
        Invoke(kReadingSeconds, [this] { object.SetActive(false); });
    }
}

}  // namespace zt
