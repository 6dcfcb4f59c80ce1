#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class NullEndingScript;
class NullGameScript;
class NullMusicManager;
class NullScript;
class ProjectileSpawner;
class Text;

/// The run against NULL: it readies the school, counts his health, stages the start of the boss fight, scrambles the
/// HUD, and speeds the player up with every hit. Its `Instance` is what tells the rest of the school that NULL is
/// about.
class NullManager : public Component {
public:
    static constexpr int kFullHealth = 10;

    static inline Ref<NullManager> Instance;

    Ref<NullMusicManager> Music;
    Ref<NullScript> Null;  ///< "NULL" in a scene
    Ref<GameControllerScript> gc;
    Ref<Object> NULLGame;  ///< the screen of every notebook but the machines'
    Ref<Object> Ending;
    Ref<ProjectileSpawner> ProjectileSpawnr;
    bool BossFight = false;
    bool KillAllowance = true;  ///< he may catch the player
    int health = kFullHealth;
    bool Initiated = false;

    // The letter scramble, which a scene may switch on for texts of its choosing.
    Refs<Text> Texts;
    std::vector<std::string> PreviousStrings;
    Refs<Text> PreviousTexts;  ///< those that shake since the boss fight began
    float NextTint = 0;
    bool Enabled = false;
    float Duration = 0;

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void ChangeItem(Object& pickup);
    void PlayerIncrease(float setSpeed);
    void NullHit();
    void UpdateVertexValue(float v);
    /// On the exit counter: the hits that are left.
    void ShowHits();

private:
    void FirstFrame();
    void ScrambleLetters();
    void SpawnProjectiles(int count);
    Routine AfterBossStart();
    Routine ScrambleTexts();
    Routine SpeedConstantIncrease();
};

/// Of any hue, saturation and value, for his flashes.
Color RandomHue();

}  // namespace zt
