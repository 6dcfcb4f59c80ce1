#pragma once

#include "engine/render/Display.h"
#include "engine/scene/Component.h"

namespace zt {

class Dropdown;
class Text;
class TextField;

/// The display panel. A change of size or mode is undone unless the player confirms it in time.
class ApplicationSettings : public Component {
public:
    Ref<Object> screenWarning;
    Ref<Text> timerText;
    Ref<Dropdown> fullScreenMode, resolulation, FPSDropdown;
    Ref<TextField> widthField, heightField, hzField;
    Ref<Object> customResolution;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void SetFrameRateIndex(int index);
    void OnResolutionDropdownChange();
    void Save();
    void SaveScreenChanges();
    void RevertScreenChanges();

private:
    struct Screen {
        Resolution resolution;
        ScreenMode mode = ScreenMode::FullScreenWindow;

        static Screen Current() { return {Display::CurrentResolution(), Display::Mode()}; }
        bool operator==(const Screen&) const = default;
    };

    void Refresh();
    bool IsCustom() const;
    /// None when a field holds no sensible number.
    std::optional<Resolution> CustomResolution() const;

    std::vector<Resolution> resolutions;
    Screen lastUpdate;
    /// What the countdown goes back to; none while it does not run.
    std::optional<Screen> lastScreen;
    float revertingTime = 0;
};

}  // namespace zt
