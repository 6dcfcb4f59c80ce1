#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/core/EventMessage.h"

namespace zt {

/// Despite its name, the manager of the whole application: it applies the stored volumes and frame rate, makes the log
/// window and the popups, merges the ways to move and look, and takes launch links.
class InputManager : public Component {
public:
    static constexpr int kNoLobby = -1;
    static constexpr int kCooperativeLobby = 1;
    static constexpr int kCompetitiveLobby = 2;

    static inline Ref<InputManager> instance;
    static inline bool disableDisplayingErrorMessages = false;
    static inline bool lostControllerSignal = false;
    /// The frame rate, and the ping while connected.
    static inline std::string Stats;

    // The join that a launch link has asked for. The start-up sequence and the connection screen take and clear it.
    static inline std::string MPID;
    static inline bool MPJoin = false;
    static inline int MPLobby = kNoLobby;

    Ref<Object> errorScreenObject;
    Ref<Object> eventScreenObject;
    Ref<Object> logWindowObject;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    static bool usingTouch();
    static bool isUsingController();
    static bool isMouseInteractedInThisFrame();
    /// The name to compare a scene's with: "School_2" in that scene, else "School".
    static std::string IsSchoolScene();
    /// Ends in "/"; empty when offline.
    static const std::string& siteRequestUrl();
    /// Also stores it. -1 is the platform's own.
    static void SetFrameRate(int frames);
    /// `name` is "MasterVolume", "MusicVolume", "SoundVolume", "CharacterVolume" or "AmbienceVolume"; 1 is full.
    static void ApplyVolume(std::string_view name, float value);

    // With `affectsSpeed` these are multiplied by the time scale. The turns are degrees in this frame.

    static float Forward(bool affectsSpeed);
    static float Strafe(bool affectsSpeed);
    static float TurnX(bool affectsSpeed);
    static float TurnY(bool affectsSpeed);

    // Popups count real seconds and outlive scene loads. None is made before the manager exists or after an abort.

    /// `kInfinity` shows a busy bar until `Disappear`. Without an action there is no button.
    static Ref<EventMessage> DisplayEvent(const std::string& message, float timer = 5,
                                          EventMessage::Action buttonAction = {}, const std::string& buttonText = "OK");
    static Ref<EventMessage> DisplayEvent(const std::string& message, Color background, float timer = 5,
                                          EventMessage::Action buttonAction = {}, const std::string& buttonText = "OK");
    /// Shows the exception's own message, unless given another.
    static void DisplayException(const std::exception& exception, float timer = 15,
                                 const std::optional<std::string>& message = {});
    static void ClearMessages();
    static void StopDisplayingMessages();

    // Launch links.

    static std::string URLRemoveUnneeded(std::string_view text);
    static void OnDeepLinkActivated(const std::string& link);
    /// For the start-up: only fills `MPID` and `MPLobby`. False for a link that invites to no room.
    static bool TakeLaunchLink(const std::string& link);
    static void DiscordInteractedJoin(const std::string& code);
    /// Starts the join of `MPID`, which reads "room-region" or "room-region_kind".
    static void HandleMPID();

private:
    float deltaTime = 0;  ///< the frame time, smoothed
    std::string shownWriteFailure;
};

}  // namespace zt
