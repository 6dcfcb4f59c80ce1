/*
 * Runs the display panel, where a new resolution or mode is tried out before it is kept. Opening
 * the panel fills its controls from the display through Refresh, and Update does so again when the
 * screen changes. Save remembers the screen in use in lastScreen and applies the wanted one. While
 * lastScreen holds a value, Update counts down; SaveScreenChanges empties it to keep the new
 * screen, while running out of time or closing the panel brings the old one back.
 */
#include "game/frontend/ApplicationSettings.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<ApplicationSettings> registration{"ApplicationSettings"};

// A position here is also the position in the dropdown. The rates must stay in ascending order, so
// that those too fast for the display are cut from the end and the others keep their index. The
// first entry, -1, leaves the rate to the device.
constexpr std::array kFrameRates{-1, 15, 24, 30, 60, 90, 120, 144};
/// Offered on any display.
constexpr int kSafeFrameRate = 30;
/// In the dropdown's order.
constexpr std::array kModes{ScreenMode::FullScreenWindow, ScreenMode::ExclusiveFullScreen, ScreenMode::Windowed};
constexpr float kRevertSeconds = 15;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 16384;
/// Its millionths just fit 32 bits.
constexpr float kHighestRefreshRate = 4294.967f;

/// The first entry stands in for a value that is not in the table.
template <class Table, class Value>
int IndexIn(const Table& table, Value value) {
    // In kFrameRates, 60 is found at 4, while 75 is missing and gives 0.
    const auto found = std::ranges::find(table, value);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}

std::string LabelOf(const Resolution& resolution) {
    // Rounded to hundredths, so that 59.94006 reads 59.94.
    const float rate = static_cast<float>(RoundToInt(resolution.refreshRate * 100)) / 100;
    return format("{} x {} ({} Hz)", resolution.width, resolution.height, FormatFloat(rate));
}

}  // namespace

void ApplicationSettings::Describe(Fields& fields) {
    using Self = ApplicationSettings;
    fields.Required("screenWarning", &Self::screenWarning).Required("timerText", &Self::timerText);
    fields.Required("fullScreenMode", &Self::fullScreenMode).Required("resolulation", &Self::resolulation);
    fields.Required("FPSDropdown", &Self::FPSDropdown).Required("customResolution", &Self::customResolution);
    fields.Required("widthField", &Self::widthField).Required("heightField", &Self::heightField);
    fields.Required("hzField", &Self::hzField);
    fields.Action("SetFrameRateIndex", &Self::SetFrameRateIndex).Action("Save", &Self::Save);
    fields.Action("OnResolutionDropdownChange", &Self::OnResolutionDropdownChange);
    fields.Action("SaveScreenChanges", &Self::SaveScreenChanges);
    fields.Action("RevertScreenChanges", &Self::RevertScreenChanges);
}

void ApplicationSettings::OnEnable() {
    CurrentDevice::CheckDevice(true);
    // Rounded, so that a 59.94 Hz display still gets the 60 entry. A display of 24 Hz is offered
    // rates up to 30.
    const int fastest = std::max(kSafeFrameRate, RoundToInt(Display::CurrentResolution().refreshRate));
    FPSDropdown->options.clear();
    for (const int rate : kFrameRates) {
        if (rate <= fastest) FPSDropdown->options.push_back(rate < 0 ? "Device Optimized FPS" : std::to_string(rate));
    }
    Refresh();
}

void ApplicationSettings::Update() {
    // Not in the physics step, which rests while the game is paused.
    if (Screen::Current() != lastUpdate) Refresh();
    if (!lastScreen) return;
    // Unscaled time, so that the countdown goes on while the game is paused.
    revertingTime -= Time::UnscaledDelta();
    // Rounded up, so that the last part of a second still reads 1 and not 0.
    timerText->text = format("Reverting changes in {}", CeilToInt(revertingTime));
    if (revertingTime <= 0) RevertScreenChanges();
}

// The exchange empties lastScreen as it reads it, so no countdown is left over when the panel
// opens again.
void ApplicationSettings::OnDisable() {
    // Closing the options confirms nothing.
    if (const auto before = std::exchange(lastScreen, {})) Display::SetResolution(before->resolution, before->mode);
}

void ApplicationSettings::SetFrameRateIndex(int index) {
    InputManager::SetFrameRate(kFrameRates.at(index));
}

void ApplicationSettings::OnResolutionDropdownChange() {
    customResolution->SetActive(IsCustom());
}

void ApplicationSettings::Save() {
    // The custom entry lies one past the end of resolutions, so it has to be told apart before the
    // list is indexed.
    const std::optional<Resolution> wanted = IsCustom() ? CustomResolution() : resolutions.at(resolulation->Value());
    // Unusable input leaves the screen as it is and starts no countdown.
    if (!wanted) return;
    if (!lastScreen) revertingTime = kRevertSeconds;
    // Has to be read before SetResolution, which replaces the very screen that is remembered here.
    lastScreen = Screen::Current();
    Display::SetResolution(*wanted, kModes.at(fullScreenMode->Value()));
    screenWarning->SetActive(true);
}

// The new screen is already in use, so keeping it means no more than dropping the way back.
void ApplicationSettings::SaveScreenChanges() {
    lastScreen.reset();
    screenWarning->SetActive(false);
}

void ApplicationSettings::RevertScreenChanges() {
    // Comes before SaveScreenChanges, which empties lastScreen.
    if (lastScreen) Display::SetResolution(lastScreen->resolution, lastScreen->mode);
    SaveScreenChanges();
    Refresh();
}

void ApplicationSettings::Refresh() {
    // Update compares the screen with this copy; if it were not renewed, the controls would be
    // refilled every frame and overwrite what the player types.
    lastUpdate = Screen::Current();
    const Resolution& current = lastUpdate.resolution;
    FPSDropdown->SetValueWithoutNotify(IndexIn(kFrameRates, Settings::GetInt("frames", 0)));
    fullScreenMode->SetValueWithoutNotify(IndexIn(kModes, lastUpdate.mode));

    resolutions = Display::Resolutions();
    std::vector<std::string>& labels = resolulation->options;
    labels.clear();
    // One past the last resolution is where the custom entry goes, so it stays chosen when no
    // offered size matches, as with a window of an unusual size.
    size_t chosen = resolutions.size();
    for (const Resolution& offered : resolutions) {
        if (offered.width == current.width && offered.height == current.height) chosen = labels.size();
        labels.push_back(LabelOf(offered));
    }
    labels.emplace_back("Custom");
    resolulation->SetValueWithoutNotify(static_cast<int>(chosen));

    widthField->SetValueWithoutNotify(std::to_string(current.width));
    heightField->SetValueWithoutNotify(std::to_string(current.height));
    hzField->SetValueWithoutNotify(FormatFloat(current.refreshRate));
    // The values above were set without notice, so the custom fields are shown or hidden by a
    // direct call.
    OnResolutionDropdownChange();
}

bool ApplicationSettings::IsCustom() const {
    return resolulation->Value() == std::ssize(resolutions);
}

// A field that does not parse becomes 0 or -1, which the range checks below then refuse.
std::optional<Resolution> ApplicationSettings::CustomResolution() const {
    const Resolution typed{ParseInt(widthField->Value()).value_or(0), ParseInt(heightField->Value()).value_or(0),
                           ParseFloat(hzField->Value()).value_or(-1)};
    // Sorting the sides lets one pair of limits serve upright screens too: 1080 x 1920 is tested
    // as 1080 and 1920. Both names refer into typed, which has to outlive them.
    const auto [shorter, longer] = std::minmax(typed.width, typed.height);
    if (shorter < kSmallestSide || longer > kLargestSide) return std::nullopt;
    if (typed.refreshRate < 0 || typed.refreshRate > kHighestRefreshRate) return std::nullopt;
    return typed;
}

}  // namespace zt
