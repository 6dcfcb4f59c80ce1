#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class Text;

/// One round of hide and seek against the head teacher. Between the rounds of a series only the "HAS_" keys remain.
class HideAndSeekGame : public Component {
public:
    std::string hiderOrSeeker;  ///< the player's role: "Hider" or "Seeker"
    int maxRounds = 3;
    int rounds = 1;
    int playerWins = 0;
    int tovinWins = 0;
    float seekTimer = 30;  ///< the count before the search
    float timer = 180;     ///< the search
    Ref<GameControllerScript> gc;
    ClipRef tovinHAS, tovinYGLKP, tovinWFLKP, tovinIGH, tovinIGS, tovinCountdown;
    Ref<AudioSource> audioDevice;
    Ref<Text> text;

    static void Describe(Fields& fields);

    void StartGame();
    /// The head teacher wins when the player hides, or when the round ended in a catch.
    void EndRound(bool GameOver);
    /// "m:ss", with the seconds rounded up.
    static std::string GetTimerText(float timer);

private:
    Routine Intro();
    Routine Seek();
    Routine Round();
    void CloseRound(bool tovinWon);

    bool closed = false;
};

}  // namespace zt
