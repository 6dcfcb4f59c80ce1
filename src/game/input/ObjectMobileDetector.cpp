/*
 * Switches its children on or off when the use of touch changes, after setting them once in Awake.
 */
#include "game/input/ObjectMobileDetector.h"

#include "engine/scene/Registry.h"
#include "game/Platforms/Controller.h"

namespace zt {

const Registration<ObjectMobileDetector> registration{"ObjectMobileDetector"};

void ObjectMobileDetector::Awake() {
    items = object.Children();
    Show(TouchControls::Detected());
}

void ObjectMobileDetector::Update() {
    if (enable != TouchControls::Detected()) Show(!enable);
}

void ObjectMobileDetector::Show(bool shown) {
    enable = shown;
    for (const Ref<Object>& item : items) {
        // The list is taken once in Awake, so a child may be gone by now.
        if (item) item->SetActive(shown);
    }
}

}  // namespace zt
