#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class Image;
class Text;

/// Types tips while a scene loads, cycles the background's colour, and lets time run again.
class LoadingScreen : public Component {
public:
    Ref<Text> tipText;
    std::vector<Color> backgroundColors;  ///< evenly spread over one cycle
    Ref<Image> background;
    Ref<Image> secondBackground;
    float cycleSeconds = 8;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void Update() override;

    void GenerateTipText();

private:
    Routine Type(std::string tip);

    float delayHints = 0;  ///< seconds until the next tip
    float cycle = 0;
};

/// Sometimes lets a loading screen have its music.
class LoadingBeats : public Component {
public:
    float Chance = 0;
    Ref<AudioSource> Music;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void OnDisable() override;
};

/// The loading screen of the trips, whose bar empties as the load advances.
class LoadingBusScreen : public Component {
public:
    Ref<Text> progressText;
    Ref<Image> image;

    static void Describe(Fields& fields);
    Routine LoadScene(std::string scene);
};

}  // namespace zt
