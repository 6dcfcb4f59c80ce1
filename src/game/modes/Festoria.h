#pragma once

#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class AudioSource;
class GameControllerScript;

/// The party: the school is dressed up for a surprise, with presents for pickups, party looks and voices, and its upper
/// floor closed. A hidden candle makes it go wrong, and the last exit reveals the cake. Its `Instance` is what tells
/// the rest of the school that the party is on.
class Festoria : public Component {
public:
    /// Of the floating party, from the floor.
    static constexpr float kFloatHeight = 40;
    static constexpr float kFloatSpeed = 20;  ///< a second
    /// Where the lift leaves the player: one floor up.
    static constexpr float kLiftedHeight = 24;

    static inline Ref<Festoria> Instance;

    std::vector<ClipRef> clips;          ///< the tutor's greeting, Duzeriru's song
    std::vector<std::string> animators;  ///< controllers of the tutor, Duzeriru and the head teacher
    std::vector<PictureRef> sprites;     ///< Davur Avave, the present, the bully
    Refs<Object> machines;
    MaterialRef GACI, GACI_SODA;  ///< the machines' party fronts
    Ref<Object> Coin;             ///< one more pickup that becomes a present
    Ref<Object> Cameras, SecondFloor;
    Ref<Object> Balloons;  ///< copied once, when the party begins
    Ref<Animator> tovinAnim;
    Ref<GameControllerScript> gc;
    Refs<AudioSource> hums;  ///< what goes quiet for the cake
    bool glitchActive = false;
    bool SecondGlitchActive = false;  ///< a wrong answer since the candle
    ClipRef aud_Blow, aud_GlitchLoop, aud_LearnEnd, aud_LearnLoop;
    bool SurpriseReady = false;          ///< the cake is out
    Refs<Object> surprises;              ///< the party's guests and props: the candle lifts them, the cake shows them
    Refs<Object> SurpriseFestoriaStuff;  ///< shown by the candle
    Refs<Object> FestoriaStuff;          ///< shown by the cake

    /// The party is on, and its candle has been blown.
    static bool IsGlitching() { return Instance && Instance->glitchActive; }

    static void Describe(Fields& fields);
    void Awake() override;
    void OnDestroy() override;

    /// Once; the candle was blown.
    void Glitch();
    /// A wrong answer: from the candle on, the exits stop adding up.
    void GlitchBook();
    /// At the last exit with every notebook, in place of an ending. Once.
    void SetupCake();

    void ChangeCharacters();
    void ChangeItems();
    void ChangeItem(Ref<Object> pickup);
    void ChangeMachines();

private:
    Routine FloatCharacters();
    void ExecuteInitCake();
    Routine PlayGlitchEnd();
};

}  // namespace zt
