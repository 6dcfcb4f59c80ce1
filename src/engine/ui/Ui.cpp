/*
 * Carries input, layout and painting for the interface. `DispatchEvents` gives keys to the focused
 * text field, moves the pointers and ends with navigation. `Arrange` lays out each shown canvas,
 * and `Draw` paints the list from `GatherWidgets`, which the text queries read too. Mouse and
 * fingers share `tracks`, keyed by pointer id: a track is made when its pointer is first followed
 * and lasts until `Forget` or `End` removes it.
 */
#include "engine/ui/Ui.h"

#include <map>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerTrack.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WorldText.h"

namespace zt::Ui {
namespace {

std::map<int, PointerTrack> tracks;
bool wasTyping = false;

// `try_emplace` builds a track just for an id that is new. For a known id it leaves the old track,
// with its press and hover, and `MoveTo` brings the position up to date.
PointerTrack& Follow(int id, Vec2 position) {
    PointerTrack& track = tracks.try_emplace(id, id, position).first->second;
    track.MoveTo(position);
    return track;
}

void Forget(int id) {
    // The track is taken out of the map before `Leave` runs, so whatever that sets off finds the
    // pointer already gone. An unknown id gives an empty handle, and nothing happens.
    if (auto gone = tracks.extract(id)) gone.mapped().Leave();
}

void FollowMouse() {
    PointerTrack& mouse = Follow(Pointer::kMouse, Input::MousePosition());
    // With both edges in one frame, the button's state tells which came last.
    const bool isHeld = Input::IsHeld(Key::Mouse0);
    // A button let go and pushed again within a frame is held now, so the old press ends before
    // the new one starts. A click that began and ended within the frame is not held, so it takes
    // the last branch: press, then release.
    if (Input::WentUp(Key::Mouse0) && isHeld) mouse.Release();
    if (Input::WentDown(Key::Mouse0)) mouse.Press();
    if (Input::WentUp(Key::Mouse0) && !isHeld) mouse.Release();
    mouse.Scroll(Input::Wheel());
}

void FollowFinger(const Touch& touch) {
    PointerTrack& finger = Follow(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Began) finger.Press();
    if (touch.phase == TouchPhase::Ended) finger.Release();
}

bool ShapesLayout(const Object& object) {
    return std::ranges::any_of(object.OwnedComponents(),
                               [](const auto& component) { return component->Type().shapesLayout; });
}

/// Children come first, since their parents fit around them.
void ArrangeTree(const Object& object, bool shapesLayout) {
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActive()) continue;
        const bool shapes = ShapesLayout(*child);
        // A nested canvas that shapes layout is left out with all that lies below it, since
        // `Arrange` starts a walk at each shown canvas. Objects that shape nothing are still
        // walked through, to reach those below them that do.
        if (!shapes || !child->Get<Canvas>()) ArrangeTree(*child, shapes);
    }
    if (!shapesLayout) return;
    if (const Ref<Text> text = object.Get<Text>(); text && text->fitHeight) {
        Rect& rect = *object.Get<Rect>();
        // The difference is added because `sizeDelta` need not be the height itself. A rect 30
        // high whose text needs 50 grows by 20, whatever `sizeDelta.y` was. This comes before the
        // object's own layout and its parents', so that they see the new height.
        rect.sizeDelta.y += text->PreferredSize().y - rect.Size().y;
    }
    if (const Ref<Layout> layout = object.Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
    if (const Ref<ScrollView> view = object.Get<ScrollView>()) view->Arrange();
}

std::string AsRead(const Lettering& lettering) {
    return lettering.richText ? RichText::Strip(lettering.text) : lettering.text;
}

// Keeps the drawing order, back to front. The pointers are as short-lived as the widgets they come
// from.
std::vector<const Text*> TextsOnScreen() {
    std::vector<const Text*> texts;
    for (const Widget& widget : GatherWidgets()) {
        const auto* text = dynamic_cast<const Text*>(widget.graphic);
        // The text's own alpha is tested here; the alpha inherited from groups is tested in
        // `IsOnScreen`.
        if (text && text->color.a > 0 && widget.IsOnScreen()) texts.push_back(text);
    }
    return texts;
}

}  // namespace

bool IsTyping() {
    // `wasTyping` still answers for a field that lost the focus during this frame, so the key that
    // ended the typing does not act in the game as well.
    return wasTyping || TextField::Focused();
}

bool IsPointerOver() {
    return std::ranges::any_of(tracks, [](const auto& entry) { return entry.second.IsOverSomething(); });
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : TextsOnScreen()) texts.push_back(AsRead(*text));
    for (const Ref<WorldText>& text : FindAll<WorldText>()) {
        if (text->IsEnabled()) texts.push_back(AsRead(*text));
    }
    // Comes after the markup is stripped, so a text of nothing but tags goes too.
    std::erase(texts, "");
    return texts;
}

Refs<Object> ShowingText(std::string_view text) {
    Refs<Object> equal;
    Refs<Object> containing;
    for (const Text* shown : TextsOnScreen()) {
        const std::string read = AsRead(*shown);
        Refs<Object>& matches = read == text ? equal : containing;
        // Inserting at the front turns back to front into topmost first. For "Play", a text "Play"
        // lands in `equal` and "Play again" in `containing`, which is returned only when `equal`
        // stays empty.
        if (Contains(read, text)) matches.insert(matches.begin(), shown->object);
    }
    return equal.empty() ? containing : equal;
}

std::optional<Vec2> ScreenCenter(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    if (!object.IsActive() || !canvas || !canvas->IsEnabled()) return std::nullopt;
    return Area::Of(object).OnScreen().At(Vec2(0.5f));
}

bool Reaches(Vec2 point, const Object& object) {
    return EventSystem::AllowsEvents() && PressReaches(HandlerOf(ObjectAt(point)), object);
}

void DispatchEvents() {
    // Must be noted before `TakeKeys`, which may end the focus. Navigation gets this same value
    // below.
    wasTyping = static_cast<bool>(TextField::Focused());
    if (wasTyping) Log::Guarded([] { TextField::Focused()->TakeKeys(); });

    const bool takesEvents = EventSystem::AllowsEvents();
    if (takesEvents && !Cursor::IsCaptured() && !Input::IsTouchInUse()) {
        FollowMouse();
    } else {
        // `Leave` ends the mouse's hover while the cursor is captured, a finger is in use or
        // events are off.
        Forget(Pointer::kMouse);
    }
    for (const Touch& touch : Input::Touches()) {
        if (takesEvents) FollowFinger(touch);
        // An ended finger was released just above and is dropped only now, so its track still gets
        // the release. With events off, a finger is dropped without one.
        if (!takesEvents || touch.phase == TouchPhase::Ended) Forget(touch.fingerId);
    }
    Log::Guarded([] { Navigation::Update(wasTyping); });
}

void Arrange() {
    for (const Canvas* canvas : Canvas::Shown()) Log::Guarded([&] { ArrangeTree(canvas->object, true); });
}

void Draw(DrawList& list) {
    std::vector<Widget> widgets = GatherWidgets();
    if (const std::optional<Widget> marker = Navigation::Marker(widgets)) {
        const auto ofItsCanvas = [&](const Widget& widget) { return widget.canvas == marker->canvas; };
        // The search runs from the back, and `base()` points just past the widget found. With
        // widgets of canvases A, A, B and a marker in A, the marker goes in at index 2: over all
        // of A, under B.
        widgets.insert(std::ranges::find_if(widgets.rbegin(), widgets.rend(), ofItsCanvas).base(), *marker);
    }
    for (const Widget& widget : widgets) {
        if (widget.alpha > 0) Log::Guarded([&] { widget.graphic->Paint(Painter(list, widget)); });
    }
}

void End() {
    Navigation::End();
    tracks.clear();
    wasTyping = false;
    Fonts::DropPictures();
}

}  // namespace zt::Ui
