/*
 * Carries the game through one frame in a fixed order: the clock advances, pending scenes are
 * applied, input and interface events come in, the fixed steps and the ordinary step run, then
 * sound and picture follow. What has to wait for the picture, such as end-of-frame routines and
 * the release of what replaced scenes used, comes after it.
 */
#include "engine/app/Frame.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderGrid.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"

namespace zt {
namespace {

/// A scene has replaced the others in this frame.
bool replaced = false;

void ReceiveFromOutside() {
    Input::Poll();

    Ui::DispatchEvents();
}

void FixedStep() {
    Lifecycle::RunFixedUpdates();
    Physics::Step();
}

void Step() {
    Lifecycle::RunUpdates();
    Routines::Resume();
    NavAgent::StepAll();
    // The second run of starts in a frame; the first comes before the fixed steps. This one
    // precedes the animators and the late updates.
    Lifecycle::RunStarts();
    Animator::StepAll();

    Lifecycle::RunLateUpdates();
}

void Present(const std::function<void()>& draw) {
    Audio::Update();

    Ui::Arrange();

    Renderer::ReportVisibility();

    if (draw) draw();
}

/// The objects of the scenes that another replaced are freed only at the end of its frame.
void ForgetWhatScenesLeft() {
    static const Subscription replacing = Scenes::Loaded().Subscribe(
        [](const std::string&, LoadMode mode) { replaced = replaced || mode == LoadMode::Single; });
    // Reading the flag also clears it, so several replacements in one frame lead to a single
    // release.
    if (!std::exchange(replaced, false)) return;
    Picture::ReleaseUnused();
    RenderGrid::Instance().ForeseeAnew();
}

}  // namespace

void RunFrame(float realSeconds, const std::function<void()>& draw) {
    Time::Advance(realSeconds);
    Scenes::ApplyPending();
    ReceiveFromOutside();
    Lifecycle::RunStarts();
    Time::RunFixedSteps(FixedStep);
    Step();
    Present(draw);
    Routines::ResumeAtFrameEnd();
    Lifecycle::EndFrame();
    ForgetWhatScenesLeft();
    Preferences::SaveWhenDue();
}

}  // namespace zt
