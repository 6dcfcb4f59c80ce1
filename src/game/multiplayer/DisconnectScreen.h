#pragma once

#include "engine/scene/Component.h"

namespace zt {

class SceneLoader;
class Text;

/// The scene "MM_Disconnected", where the school ends when its connection is lost: it says why and leads back to the
/// lobby, or to the menu when the device is offline.
class DisconnectScreen : public Component {
public:
    static constexpr std::string_view kOffline = "No internet connection";
    static constexpr std::string_view kDisconnected = "Disconnected from server";

    Ref<Object> LoadingObject;
    Ref<SceneLoader> loader;
    Ref<Object> button;
    Ref<Text> Text;

    static void Describe(Fields& fields);
    void Start() override;
    void FixedUpdate() override;

    void LoadMainMenu();
};

}  // namespace zt
