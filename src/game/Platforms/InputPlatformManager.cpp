#include "game/Platforms/InputPlatformManager.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/Platforms/MobileInput.h"

namespace zt {

const Registration<InputPlatformManager> registration{"InputPlatformManager"};

void InputPlatformManager::Awake() {
    if (KeepFirst(*this, instance)) MobileInput::Clear();
}

}  // namespace zt
