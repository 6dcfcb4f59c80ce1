/*
 * Keeps the state of the running program in a few variables and brings its services up and down
 * around the frames. Begin must come first, since the options it stores decide what the other
 * functions do when headless. End goes from the users to what they use: components are told,
 * scenes cleared, then services stopped.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <malloc.h>

#include "engine/app/Signals.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"

namespace zt::Application {
namespace {

Options started;
bool quitting = false;
bool hasFocus = true;
int targetFrameRate = 0;

void TellEveryComponent(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // Tested just before its turn, because the code of an earlier component may have destroyed
        // this one.
        if (component) Log::Guarded([&] { tell(*component); });
    }
}

/// SDL hands the address to the desktop as one argument, with no shell between.
bool Open(const std::string& address) {
    // Raised before the browser is tried, so listeners hear of the address even if SDL then fails.
    // Headless, this counts as opened.
    Opened().Raise(address);
    return IsHeadless() || SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace

void Begin(Options options) {
    // A picture's pixels live only until their upload. Left to itself, the allocator would soon keep such blocks in its
    // heap, where the holes between them stay counted against the game; mapped apart, each goes back whole.
    constexpr int kMappedFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    // Stored before the services start, as IsHeadless reads it when the audio output is chosen
    // below.
    started = std::move(options);
    quitting = false;
    hasFocus = true;
    Time::SetScale(1);
    Preferences::Begin();

    Input::Begin();

    Audio::Begin(IsHeadless() ? Audio::Output::None : Audio::Output::Speakers);
}

void End() {
    TellEveryComponent(&Component::OnApplicationQuit);
    Scenes::Clear();
    Ui::End();
    Physics::End();
    Material::ForgetAll();
    // end network

    Audio::End();

    Input::End();

    // Saved last, so that preferences changed by components while they quit are written too.
    Preferences::Save();
}

const Options& StartOptions() {
    return started;
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    // Only reports the wish to end; a signal counts as much as a call to Quit.
    return quitting || Signals::Received() != 0;
}

void ForceCrash() {
    // A headless run quits in the normal way instead, without the abort.
    if (IsHeadless()) return Quit();
    std::abort();
}

bool IsFocused() {
    return hasFocus;
}

void SetFocused(bool focused) {
    // The new value is stored before anyone is told, so a component that asks IsFocused sees it.
    // Repeating the current value tells no one.
    if (std::exchange(hasFocus, focused) == focused) return;
    TellEveryComponent([&](Component& component) { component.OnApplicationFocus(focused); });
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

bool OpenUrl(const std::string& address) {
    const std::string lower = ToLower(address);
    const bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
    // Refuses control characters such as line breaks. The byte is unsigned because, where char is
    // signed, those of UTF-8 text beyond ASCII would be negative and count as below a space.
    const bool isPlain = std::ranges::none_of(address, [](unsigned char byte) { return byte < ' '; });
    return isWeb && isPlain && Open(address);
}

Event<const std::string&>& Opened() {
    static Event<const std::string&> opened;
    return opened;
}

std::optional<Battery> BatteryState() {
    if (IsHeadless()) return std::nullopt;
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL gives -1 when there is no battery or its charge is unknown.
    if (percent < 0) return std::nullopt;
    return Battery{state == SDL_POWERSTATE_ON_BATTERY, static_cast<float>(percent) / 100};
}

int SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

}  // namespace zt::Application
