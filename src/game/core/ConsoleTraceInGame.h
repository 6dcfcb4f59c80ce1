#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace zt {

class Rect;
class ScrollView;
class Text;
class TextField;

/// The log window, which F8 opens: every entry of the run, and a command line.
class ConsoleTraceInGame : public Component {
public:
    static inline Ref<ConsoleTraceInGame> instance;
    /// Whether it is open. Write it to open or close it.
    static inline bool shown = false;
    /// Whether a button on the screen offers to open it.
    static inline bool EnableMobileLogs = false;

    Ref<Rect> windowRect;
    Ref<Object> openButton;
    Ref<ScrollView> scrollView;
    Ref<Text> entriesText;
    Ref<Text> statsText;
    Ref<TextField> commandField;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Also puts a window that was dragged back in its place.
    void Show(bool open);
    void Send();
    void Clear();
    /// Hides an entry that repeats the one before it.
    void SetCollapse(bool on);

private:
    void Add(const Log::Entry& entry);
    void WriteEntries();

    std::vector<Log::Entry> logs;
    bool collapse = false;
    bool stale = true;
    bool refocus = false;
    Subscription listening;
};

}  // namespace zt
