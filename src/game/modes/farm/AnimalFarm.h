#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "game/session/player/AimTarget.h"

namespace zt {

class AILocationSelectorScript;
class Animator;
class AudioQueueScript;
class AudioSource;
class DoorIncidator;
class Image;
class NavAgent;
class PlayerScript;
class Sprite;
class Text;

enum class AnimalType { Chicken, Cow, Pig, Sheep };
constexpr auto EnumNames(AnimalType) {
    return std::to_array<std::string_view>({"Chicken", "Cow", "Pig", "Sheep"});
}

class Animal;

/// The barn: each round asks for so many animals of one kind, to be carried in before the clock runs out.
class AnimalFarm : public Component {
public:
    static constexpr int kLives = 3;

    AnimalType ApprovedAnimal = AnimalType::Chicken;
    Ref<Object> AnimalTemplate;
    Ref<Object> AnimalsParent;
    Refs<Animal> animals, ApprovedAnimals;
    int AnimalCaught = 0;
    int AnimalLength = 0;
    int score = 0;
    int lives = kLives;
    int round = 0;
    int maxRounds = 3;
    float timer = 0;
    float ShowTimer = 0;
    bool timerCounting = false;
    Vec3 position{};

    std::vector<PictureRef> animalSprites;  ///< by kind
    Ref<Image> animalImg;
    Ref<Text> animalText, scoreText, livesText, timerText;
    Ref<Object> RewardsScreen;
    Ref<Animator> anim;
    Ref<AudioSource> audioDevice;
    Ref<AudioQueueScript> audioQueue;
    Ref<DoorIncidator> doorIndicator;
    Ref<Object> tips;
    ClipRef aud_intro, aud_introShorten, aud_bring, aud_correct, aud_scream, aud_oh, aud_tryagain, aud_win;
    std::vector<ClipRef> aud_praises, aud_animals;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void SpawnNewAnimals();
    bool IsAcceptedAnimal(Animal& animal);
    void LoseLife();
    /// Minutes and seconds, "00:00" once the clock has run out.
    static std::string ClockText(float seconds);
    PlayerScript& Player() const;
    /// Whether this frame's click is still free. The animal that one click moves uncovers the one behind it for the
    /// rays of those that come after it, and must not hand the click on.
    bool TakeClick();

private:
    Animal& Make(AnimalType type);
    void GiveHint();

    int clickFrame = -1;
};

/// A farm animal, which wanders until it is carried.
class Animal : public Component {
public:
    static constexpr float kReach = 10;

    Ref<NavAgent> Agent;
    AnimalType type = AnimalType::Chicken;
    Ref<AnimalFarm> controller;
    float wanderDelay = 0;
    bool captured = false;
    int id = -1;
    bool beingHeld = false;
    Ref<Sprite> spriteRenderer;
    float y = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    void PlaceBeforePlayer(float distance);
    void Toggle();

    AimTarget aim{*this};
    Ref<AILocationSelectorScript> wanderer;
};

/// The reward screen of the barn.
class AnimalPrizes : public Component {
public:
    std::vector<int> lowPrizeIndex, mediumPrizeIndex, highPrizeIndex;  ///< item ids
    int low = 0, medium = 0, high = 0;
    std::vector<Ref<Image>> itemPrizes;
    std::vector<Ref<Object>> starLit;
    Ref<Text> title, exitText, timeText, bestText, coinsText;
    Ref<AnimalFarm> farm;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
};

/// The rules of the barn, shown on the first visit only.
class AnimalTips : public Component {
public:
    static void Describe(Fields& fields);
    /// Before the farm starts, which picks its intro by whether the panel is still shown.
    void Awake() override;
};

}  // namespace zt
