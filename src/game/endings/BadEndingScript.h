#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Picture.h"
#include "game/endings/Ending.h"

namespace zt {

/// The long way home, on which night falls.
class BadEndingScript : public Ending {
public:
    Ref<AudioSource> audioDevice;
    ClipRef music, endSound;
    PictureRef nightSky;
    std::vector<Color> ColorTransition;  ///< of the fog, from dusk to night
    Ref<Object> Bulbs, UnlitBulbs;
    Ref<Object> loadMainMenu;
    bool IsNighttime = false;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Routine NightTimeEnter();

private:
    Routine End();
};

}  // namespace zt
