#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class Object;
class Text;
class TovinScript;

/// The HUD's clock, with the statistics below it. Whoever plays in the school at three in the morning hears it
/// filling up with things that should not be there, until the head teacher comes for them.
class SystemTimeScript : public Component {
public:
    Ref<Text> timeText;
    Ref<GameControllerScript> gc;
    bool TimeShown = true;
    bool threeDarkness = false;  ///< it is three o'clock now

    bool doIt = false;       ///< the sequence began in this scene
    bool time = false;       ///< the survival timer runs
    float survival = 0;      ///< seconds since it began
    bool jumpscare = false;  ///< the head teacher came

    Ref<AudioSource> creepySound1, creepySound2, creepySound3, creepySound4, creepySound5, creepySound6, creepySound7;
    Ref<Object> redStatic;
    Ref<TovinScript> tovinScript;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void RedText();
    void BlackText();
    void WhiteText();
    /// Silences the school and starts counting towards the scare.
    void threeAM();
    void OnSettingChanged(const std::string& key, const std::string& value);

private:
    std::array<Ref<AudioSource>, 7> CreepySounds() const;
    void ShowStats();
    void Survive();

    Subscription watching;
};

}  // namespace zt
