#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zt {

class GameControllerScript;
class Image;

/// The on-screen button that shows the selected item, and uses it.
class ItemMobileScript : public Component, public PointerHandler {
public:
    Ref<Image> itemImage;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnPointerDown(const Pointer& pointer) override;

private:
    Ref<GameControllerScript> gc;
};

}  // namespace zt
