#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

/// Carries the table of named inputs across scene loads, and shows the input library's errors in popups.
class InputPlatformManager : public Component {
public:
    static constexpr float kPopupSeconds = 15;

    static inline Ref<InputPlatformManager> instance;

    bool showErrorMessagesInGame = true;

    static void Describe(Fields& fields);
    void Awake() override;
    void OnDestroy() override;

    /// For real seconds, or until it is closed.
    static void CreateErrorMessage(const std::string& message, float seconds = kPopupSeconds);

private:
    Subscription errors;
};

}  // namespace zt
