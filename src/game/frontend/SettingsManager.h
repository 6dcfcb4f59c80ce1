#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Dropdown;
class Toggle;

/// The options that have rules of their own, and the deletion of all data.
class SettingsManager : public Component {
public:
    Ref<Toggle> vibrationToggle, threeDToggle, optimizer, debug, NoQuiz, IRLTimeDaylight, LogToggle;
    Ref<Toggle> MainCaption, DoorCaption;
    Ref<Dropdown> Distance;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    /// Signs out, wipes every setting and restarts.
    static void DeleteData();

private:
    void BindQuiz();
    /// The first device that can vibrate switches the option on, once.
    void OfferVibration();

    int Times = 0;
};

}  // namespace zt
