#pragma once

#include <map>
#include <optional>

#include "engine/audio/Clip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/CaptionItem.h"

namespace zt {

class AudioSource;
struct Box;

/// Shows a caption for every playing sound that has one: circling the screen's centre in the direction of a spatial
/// sound, in a list for any other. A caption is named by its key: the name of the source's object, ":", the clip's
/// name.
class CaptionsManager : public Component {
public:
    Ref<Object> Template2D;
    Ref<Object> Template3D;
    Ref<Object> Captions2DManager;
    CaptionItem CaptionItems;
    /// While false no caption is made or tracked.
    bool ActivateIntensiveAudioSourceChecking = true;

    static void Describe(Fields& fields);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    /// Playing the same clip again keeps its caption up for the new sound.
    void CaptionOneShot(AudioSource& source, const Clip& clip);
    /// Shows the text stored under `key`. Both times are real seconds at pitch 1.
    void CreateCustomCaption(AudioSource& source, const std::string& key, float duration, float delay);

    /// Once disabled, captions stay off for the rest of the scene.
    void DestroyAllCaptions(bool disableNewCaptions, bool ignoreActiveCheck = false);
    void DestroyAllCaptions2D();
    void DeleteOneShotCaption(const Object& speaker, std::string_view clipName);
    void DeleteClipCaption(const Object& speaker, std::string_view clipName);

    /// The rounded coordinates, one after another.
    static std::string GetPositionName(Vec3 position);

private:
    struct Caption {
        Ref<Object> view;
        Ref<AudioSource> source;
        bool circles = false;
        /// Of a timed caption.
        RoutineHandle removal;
        /// Counts up: an earlier caption keeps its place.
        int shown = 0;
    };
    using Captions = std::map<std::string, Caption>;

    void ApplyDoorSetting(bool enabled);
    std::optional<Box> ListBox() const;
    Caption Create(AudioSource& source, const std::string& key, const std::string& text);
    void ShowTimed(AudioSource& source, const std::string& tableKey, float seconds);
    Routine ShowLater(Ref<AudioSource> source, std::string key, float duration, float delay);
    Routine RemoveLater(std::string key, float seconds);
    static void Remove(Captions& captions, const std::string& key);
    static void RemoveIf(Captions& captions, const std::function<bool(const std::string&, const Caption&)>& matches);

    /// By key: the captions of clips that sources play, and the timed ones.
    Captions AudioSourceAndClips;
    Captions AudioOneShots;
    /// The doors' entries, while they are out of the table.
    CaptionItem DoorCaptions;
    bool Initialized = false;
    int shownCount = 0;
    Subscription watching;
};

}  // namespace zt
