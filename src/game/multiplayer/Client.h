#pragma once

#include <map>

#include "engine/net/RoomClient.h"
#include "engine/scene/Component.h"
#include "game/multiplayer/Protocol.h"

namespace zt {

/// The game's end of the room connection. It lives on the `MultiplayerManager`'s object.
class Client : public Component, private RoomListener {
public:
    /// What has arrived is handled before anything else steps.
    static constexpr int kStepOrder = -1000;

    /// Runs when the connection ends.
    static inline std::function<void(const std::exception&, DisconnectCause)> DisconnectAction;
    static inline bool NoCapturedPlayersLeft = false;

    /// The connection, and through it the room and its players.
    RoomClient service{*this};
    bool Started = false;
    int CurrentActor_HasPingPriority = 0;  ///< The main player.
    int CurrentActor_Tovin = 0;            ///< -1 when the computer plays him.
    /// By actor number: whether that player is out of play.
    std::map<int, bool> CapturedPeople;
    /// The local player has been caught or has escaped.
    bool GoingToSpectate = false;
    /// Replaces the standard text of the next disconnect.
    std::string customerrormessage;

    static void Describe(Fields& fields);
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    int LocalActor() const { return service.LocalPlayer().actor; }
    std::vector<RoomPlayer> GetUncapturedPlayers() const;

    void QEN_Init(std::string call, Receivers receivers, wire::List arguments);
    void SendAsUDP(int code, Receivers receivers, wire::List arguments);
    void SendElevatorEvent(bool up, bool cooldown);
    void SendElevatorEvent_AI(bool up, bool cooldown);
    /// Tell the room, once a game, that the local player was caught or got out.
    void GameOver();
    void Escape();

private:
    void OnDisconnected(DisconnectCause cause) override;
    void SendElevatorEventTo(Receivers receivers, bool up, bool cooldown);
};

}  // namespace zt
