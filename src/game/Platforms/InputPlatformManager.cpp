/*
 * Holds the shared manager instance, empties the on-screen inputs when it wakes, and makes a popup
 * from a prefab for each error that ConsoleLogger publishes. The subscription is kept in errors
 * until OnDestroy, and is never made when popups are switched off.
 */
#include "game/Platforms/InputPlatformManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/MobileInput.h"
#include "game/Platforms/PlatformsErrorMessage.h"

namespace zt {

const Registration<InputPlatformManager> registration{"InputPlatformManager"};

void InputPlatformManager::Describe(Fields& fields) {
    fields.Optional("showErrorMessagesInGame", &InputPlatformManager::showErrorMessagesInGame);
}

void InputPlatformManager::Awake() {
    // An object that KeepFirst turns away must stop here, or it would wipe the on-screen state and
    // subscribe again, showing each error twice.
    if (!KeepFirst(*this, instance)) return;
    MobileInput::Clear();
    if (!showErrorMessagesInGame) return;
    errors = ConsoleLogger::ExceptionReceived().Subscribe([](const Error& error) { CreateErrorMessage(error.what()); });
}

void InputPlatformManager::OnDestroy() {
    errors = {};
}

void InputPlatformManager::CreateErrorMessage(const std::string& message, float seconds) {
    // A missing template must not take the place of the error that it was to show.
    Log::Guarded([&] {
        const Object& popup = Instantiate(PrefabTemplate("input/ErrorMessage"));
        popup.GetInChildren<PlatformsErrorMessage>()->StartWork(message, seconds);
    });
}

}  // namespace zt
