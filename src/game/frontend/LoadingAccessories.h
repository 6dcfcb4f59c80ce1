#pragma once

#include "engine/base/Version.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class Slider;
class Text;

/// The start-up sequence: its checks, its dialogs, and the load of the first real screen.
class LoadingAccessories : public Component {
public:
    /// After the long-lived services of its scene, which it relies on.
    static constexpr int kStepOrder = 10;

    Ref<Text> loadingText;
    Ref<Object> loadingIcon;
    Ref<Slider> slider;
    Ref<Animator> dialog, updateDialog, noticeDialog;
    Ref<Text> dialogTitle, dialogText, updateTitle, updateText;
    /// Of the latest version's number, under the backend's address.
    std::string GET_UPDATE_URL = "latestVersion";

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Infinity hands the bar to its sweep.
    void SetProgress(float progress);
    void ShowDialog(const std::string& title, const std::string& text);

    void OK_Button() { Show(*dialog, false); }
    void UpdateOK_Button() { Show(*updateDialog, false); }
    void GoToUpdate();
    void NoticeOK_Button() { Show(*noticeDialog, false); }
    void NoticeYes_Button();

private:
    Routine LoadingScreen();
    Routine CheckForUpdates();
    void CompareVersions(const Version& latest);
    Routine DeviceChecker();
    Routine WelcomeToThisVersion();
    Routine AccountChecking();
    Routine LoadNextScene();
    static void CheckAnyActivatedURLs();

    void Show(Animator& box, bool shown);
    void SetStatus(const std::string& status);
    Wait DialogClosed() const;
    /// No wait at all on the instant path.
    Wait Gap(float seconds) const;
    Routine CountDown(std::string status);

    bool InstantLoad = false;
    bool skipped = false;
    bool dialog_shown = false;
    float Progress = kInfinity;
    float InfiniteTimer = 0;
    bool INF_Forward = true;
};

}  // namespace zt
