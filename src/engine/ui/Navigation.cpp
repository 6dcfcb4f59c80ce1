#include "engine/ui/Navigation.h"

#include <limits>
#include <unordered_set>

#include "engine/input/Cursor.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace zt::Navigation {
namespace {

enum class Move { None, Up, Down, Left, Right };

constexpr std::array<std::pair<Move, Key>, 4> kArrows{{
    {Move::Up, Key::UpArrow},
    {Move::Down, Key::DownArrow},
    {Move::Left, Key::LeftArrow},
    {Move::Right, Key::RightArrow},
}};
constexpr std::array<std::pair<Move, PadButton>, 4> kDPad{{
    {Move::Up, PadButton::DPadUp},
    {Move::Down, PadButton::DPadDown},
    {Move::Left, PadButton::DPadLeft},
    {Move::Right, PadButton::DPadRight},
}};

constexpr float kStickTilt = 0.5f;
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.12f;
/// A pixel of gap to the side counts as this many along the way.
constexpr float kSideWeight = 2.5f;
/// A box whose middle is no further ahead than this, in pixels, lies beside and not ahead.
constexpr float kAheadPixels = 1;
/// Tops closer than this, in pixels, are one row when reading.
constexpr float kRowPixels = 6;
/// What a step moves a scroll view that holds no controls, in canvas units.
constexpr float kScrollStep = 80;
/// Between a control and the frame round it, in canvas units.
constexpr float kMarkerMargin = 10;
constexpr float kMarkerBorder = 30;
constexpr size_t kMostRemembered = 8;

constexpr std::array kSubmitKeys{Key::Return, Key::KeypadEnter, KeyOf(PadButton::A)};
/// The pad's button last: while a field takes the keys, Escape is its own.
constexpr std::array kBackKeys{Key::Escape, KeyOf(PadButton::B)};

/// What the selection may land on.
struct Candidate {
    Ref<Object> object;
    /// In pixels.
    Box box;
    /// It holds others, as the shade behind an open list holds its rows: it can be a cancel, but is not steered to.
    bool isBackdrop = false;
    /// A control that cannot be pressed now, such as the tab of the page that shows, keeps the selection that is on it.
    bool isDisabled = false;

    /// What the selection can be moved to.
    bool IsTarget() const { return !isBackdrop && !isDisabled; }
};

struct State {
    Ref<Object> selected;
    /// The selected object whose arrival has been seen to: a text field takes the keys when the selection arrives.
    Ref<Object> arrived;
    /// The control whose `onEnter` has been raised for the selection.
    Ref<Object> entered;
    bool shown = false;
    /// Chosen by where controls lie on a screen that may not be laid out yet: chosen again until the player acts.
    bool isProvisional = false;
    /// Selections of screens that were covered, the latest last.
    Refs<Object> remembered;
    Move padHeld = Move::None;
    float padRepeatIn = 0;
    Vec2 lastMouse{};
    int asideUntilFrame = -1;
    Ref<Image> marker;
};

State state;

Vec2 StepOf(Move move) {
    switch (move) {
        case Move::Up: return {0, 1};
        case Move::Down: return {0, -1};
        case Move::Left: return {-1, 0};
        case Move::Right: return {1, 0};
        default: return {};
    }
}

bool IsAcross(Move move) {
    return move == Move::Left || move == Move::Right;
}

/// Right and up are forward.
int Sign(Move move) {
    return move == Move::Right || move == Move::Up ? 1 : -1;
}

std::optional<Key> FirstWentDown(std::span<const Key> keys) {
    const auto found = std::ranges::find_if(keys, [](Key key) { return Input::WentDown(key); });
    return found == keys.end() ? std::nullopt : std::optional(*found);
}

/// The arrow key that went down or repeated. While a field takes the keys, left and right move its caret.
std::pair<Move, Key> KeyMove(bool typing) {
    for (const auto& [move, key] : kArrows) {
        if (typing && IsAcross(move)) continue;
        if (Input::WentDownOrRepeated(key)) return {move, key};
    }
    return {Move::None, Key::None};
}

Move PadHeldMove() {
    using enum Move;
    for (int index = 0; index < Gamepads::kCount; ++index) {
        const PadState& pad = Gamepads::State(index);
        for (const auto& [move, button] : kDPad) {
            if (pad.IsHeld(button)) return move;
        }
        const Vec2 stick = pad.leftStick;
        if (std::max(std::abs(stick.x), std::abs(stick.y)) < kStickTilt) continue;
        if (std::abs(stick.y) >= std::abs(stick.x)) return stick.y > 0 ? Up : Down;
        return stick.x > 0 ? Right : Left;
    }
    return None;
}

/// Once when the stick is tilted or the pad pressed, then again and again while it is held.
Move PadMove() {
    const Move held = PadHeldMove();
    if (held != std::exchange(state.padHeld, held)) {
        state.padRepeatIn = kFirstRepeatSeconds;
        return held;
    }
    state.padRepeatIn -= Time::UnscaledDelta();
    if (held == Move::None || state.padRepeatIn > 0) return Move::None;
    state.padRepeatIn = kRepeatSeconds;
    return held;
}

bool WasPointerUsed() {
    const Vec2 mouse = Input::MousePosition();
    const bool moved = mouse != std::exchange(state.lastMouse, mouse) || Input::MouseMotion() != Vec2(0);
    return moved || Input::WentDown(Key::Mouse0) || Input::Wheel() != 0 || !Input::Touches().empty();
}

Ref<ScrollView> ScrollViewAround(const Object& object) {
    for (Ref<Object> above = ParentInCanvas(object); above; above = ParentInCanvas(*above)) {
        if (const Ref<ScrollView> view = above->Get<ScrollView>(); view && view->IsActiveAndEnabled()) return view;
    }
    return nullptr;
}

Box BoxOf(const Object& object) {
    return Area::Of(object).OnScreen();
}

/// What this frame's widgets tell of the screen.
struct Sight {
    const std::vector<Widget>& widgets;
    /// Objects that show something, at or below them: a hidden button is a secret, and not to be steered to.
    std::unordered_set<const Object*> showing;

    explicit Sight(const std::vector<Widget>& widgets) : widgets(widgets) {
        for (const Widget& widget : widgets) {
            if (widget.alpha * widget.graphic->color.a <= 0) continue;
            for (Ref<Object> object = &widget.graphic->object; object && showing.insert(object.Pointer()).second;
                 object = ParentInCanvas(*object)) {
            }
        }
    }
};

bool IsReachable(const std::vector<Widget>& widgets, const Object& object) {
    // What a scroll view holds may be scrolled out of sight, but can be brought back.
    const Ref<ScrollView> view = ScrollViewAround(object);
    const Object& target = view ? view->object : object;
    return PressReaches(HandlerOf(ObjectAt(widgets, BoxOf(target).At(Vec2(0.5f)))), target);
}

bool IsControl(const Object& object) {
    const Ref<Control> control = object.Get<Control>();
    return control && control->IsActiveAndEnabled();
}

bool IsDisabled(const Object& object) {
    const Ref<Control> control = object.Get<Control>();
    return control && !control->IsInteractable();
}

bool IsScrollbar(const Object& object) {
    const Ref<Object> parent = object.Parent();
    const Ref<ScrollView> view = parent ? parent->Get<ScrollView>() : nullptr;
    return view && view->scrollbar && &view->scrollbar->object == &object;
}

void Collect(Object& object, const Sight& sight, std::vector<Candidate>& found) {
    const size_t before = found.size();
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActive() && !child->Get<Canvas>() && !IsScrollbar(*child)) Collect(*child, sight, found);
    }
    const Ref<ScrollView> view = object.Get<ScrollView>();
    const bool isBareView =
        view && view->IsActiveAndEnabled() && found.size() == before && (view->CanScroll(1) || view->CanScroll(-1));
    const bool isShown = sight.showing.contains(&object);
    if ((isBareView || IsControl(object)) && isShown && IsReachable(sight.widgets, object)) {
        found.insert(found.begin() + static_cast<std::ptrdiff_t>(before),
                     {&object, BoxOf(object), found.size() > before, IsDisabled(object)});
    }
}

/// The candidates of the topmost canvas that has any that can be pressed, in tree order.
std::vector<Candidate> TopScreen(const std::vector<Widget>& widgets) {
    const std::vector<const Canvas*> canvases = Canvas::Shown();
    const Sight sight(widgets);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Candidate> found;
        Collect((*canvas)->object, sight, found);
        if (std::ranges::any_of(found, &Candidate::IsTarget)) return found;
    }
    return {};
}

/// Whether the object is on the screen and can be moved to, or with `orKept`, can at least keep the selection.
bool IsOn(const std::vector<Candidate>& screen, const Ref<Object>& object, bool orKept = false) {
    return std::ranges::any_of(screen, [&](const Candidate& candidate) {
        return candidate.object == object && (candidate.IsTarget() || (orKept && !candidate.isBackdrop));
    });
}

bool IsCancel(const Candidate& candidate) {
    const Ref<Control> control = candidate.object->Get<Control>();
    return control && control->cancel && !candidate.isDisabled;
}

/// The control read first, top to bottom and left to right, other than the way back.
Ref<Object> FirstInReading(const std::vector<Candidate>& screen) {
    const Candidate* first = nullptr;
    for (const Candidate& candidate : screen) {
        if (!candidate.IsTarget() || IsCancel(candidate)) continue;
        const bool isHigher = first && candidate.box.max.y > first->box.max.y + kRowPixels;
        const bool isSameRow = first && std::abs(candidate.box.max.y - first->box.max.y) <= kRowPixels;
        if (!first || isHigher || (isSameRow && candidate.box.min.x < first->box.min.x)) first = &candidate;
    }
    if (first) return first->object;
    const auto steered = std::ranges::find_if(screen, &Candidate::IsTarget);
    return steered == screen.end() ? nullptr : steered->object;
}

Ref<Object> ChooseFirst(const std::vector<Candidate>& screen) {
    std::erase_if(state.remembered, [](const Ref<Object>& object) { return !object; });
    state.isProvisional = false;
    // What can be pressed first. Then the same switched off, as for a moment while a screen fades: the selection waits.
    for (const bool orKept : {false, true}) {
        for (auto earlier = state.remembered.rbegin(); earlier != state.remembered.rend(); ++earlier) {
            if (IsOn(screen, *earlier, orKept)) {
                const Ref<Object> back = *earlier;
                state.remembered.erase(std::next(earlier).base());
                return back;
            }
        }
        for (const Candidate& candidate : screen) {
            const Ref<Control> control = candidate.object->Get<Control>();
            if (control && control->selectedFirst && IsOn(screen, candidate.object, orKept)) return candidate.object;
        }
    }
    state.isProvisional = true;
    return FirstInReading(screen);
}

void Remember(const Ref<Object>& object) {
    if (!object) return;
    std::erase(state.remembered, object);
    state.remembered.push_back(object);
    if (state.remembered.size() > kMostRemembered) state.remembered.erase(state.remembered.begin());
}

/// Keeps the selection on the topmost screen, and on a field that has taken the keys.
void Settle(const std::vector<Candidate>& screen) {
    if (const Ref<TextField> field = TextField::Focused(); field && IsOn(screen, field->object)) {
        state.selected = state.arrived = field->object;
        state.isProvisional = false;
    }
    if (state.isProvisional && !screen.empty()) {
        state.selected = ChooseFirst(screen);
    } else if (!IsOn(screen, state.selected, true)) {
        Remember(state.selected);
        state.selected = ChooseFirst(screen);
    }
}

void Arrive() {
    if (!state.selected) return;
    if (state.arrived != state.selected) {
        const Ref<Object> left = std::exchange(state.arrived, state.selected);
        const Ref<TextField> leftField = left ? left->Get<TextField>() : nullptr;
        if (leftField) leftField->Unfocus();
        if (const Ref<TextField> field = state.selected->Get<TextField>()) field->Focus();
    }
    // As the pointer would, so that help texts and the like follow the selection; not for a choice that may change.
    if (!state.isProvisional && state.entered != state.selected) {
        const Ref<Object> left = std::exchange(state.entered, state.selected);
        const Ref<Control> leftControl = left ? left->Get<Control>() : nullptr;
        if (leftControl) leftControl->onExit.Raise();
        if (const Ref<Control> control = state.selected->Get<Control>()) control->onEnter.Raise();
    }
    if (const Ref<ScrollView> view = ScrollViewAround(*state.selected)) view->Reveal(*state.selected);
}

bool PressCancel(const std::vector<Candidate>& screen) {
    const auto cancel = std::ranges::find_if(screen.rbegin(), screen.rend(), IsCancel);
    if (cancel == screen.rend()) return false;
    cancel->object->Get<Control>()->Press();
    return true;
}

void PressSelected() {
    if (const Ref<TextField> field = state.selected->Get<TextField>()) return field->Focus();
    if (const Ref<Control> control = state.selected->Get<Control>()) control->Press();
}

/// A slider, a closed list and a scroll view change along their own way; elsewhere the selection moves.
bool Change(Move move) {
    Object& selected = *state.selected;
    // At the end of its range, the selection moves on instead.
    if (const Ref<Slider> slider = selected.Get<Slider>(); slider && slider->IsHorizontal() == IsAcross(move)) {
        const float before = slider->Value();
        slider->Nudge(Sign(move));
        return slider->Value() != before;
    }
    if (const Ref<Dropdown> list = selected.Get<Dropdown>(); list && IsAcross(move)) {
        const int before = list->Value();
        list->SetValue(before + Sign(move));
        return list->Value() != before;
    }
    const Ref<ScrollView> view = selected.Get<ScrollView>();
    if (!view || view->horizontal != IsAcross(move)) return false;
    // Down and right go towards the end.
    const float distance = move == Move::Down || move == Move::Right ? kScrollStep : -kScrollStep;
    if (!view->CanScroll(distance)) return false;
    view->ScrollBy(distance);
    return true;
}

void Step(const std::vector<Candidate>& screen, Move move) {
    if (Change(move)) return;
    std::vector<Box> boxes;
    Refs<Object> objects;
    for (const Candidate& candidate : screen) {
        if (!candidate.IsTarget() || candidate.object == state.selected) continue;
        boxes.push_back(candidate.box);
        objects.push_back(candidate.object);
    }
    if (const auto nearest = Nearest(BoxOf(*state.selected), StepOf(move), boxes)) state.selected = objects[*nearest];
}

void MakeMarker() {
    Object& holder = CreateObject("Selection Marker");
    KeepAcrossLoads(holder);
    state.marker = holder.Add<Image>();
    state.marker->image = PictureRef("ui/selection");
    state.marker->border = kMarkerBorder;
}

}  // namespace

std::optional<size_t> Nearest(const Box& from, Vec2 direction, std::span<const Box> boxes) {
    const int across = direction.x != 0 ? 1 : 0;
    const Vec2 middle = from.At(Vec2(0.5f));
    std::optional<size_t> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (size_t index = 0; index < boxes.size(); ++index) {
        const Box& box = boxes[index];
        const Vec2 offset = box.At(Vec2(0.5f)) - middle;
        if (glm::dot(offset, direction) <= kAheadPixels) continue;
        // From edge to edge, so that a box in a row that is set off by half a box is not nearer than its neighbour.
        const int way = 1 - across;
        const bool isForward = direction[way] > 0;
        const float along = std::max(isForward ? box.min[way] - from.max[way] : from.min[way] - box.max[way], 0.0f);
        const float gap = std::max({box.min[across] - from.max[across], from.min[across] - box.max[across], 0.0f});
        // Among boxes as near, the one most in line.
        const float score = along + kSideWeight * gap + std::abs(offset[across]) / 100;
        if (score < bestScore) {
            bestScore = score;
            best = index;
        }
    }
    return best;
}

Ref<Object> Selected() {
    return state.selected;
}

bool IsShown() {
    return state.shown && state.selected;
}

bool IsShownOn(const Object& object) {
    return IsShown() && state.selected == &object;
}

void Select(Object& object) {
    if (state.selected == &object) return;
    Remember(state.selected);
    state.selected = &object;
    state.isProvisional = false;
}

void StandAside() {
    state.asideUntilFrame = Time::FrameCount() + 1;
}

void Update(bool typing) {
    if (!state.marker) MakeMarker();
    const bool isPointerUsed = WasPointerUsed();
    const bool isAside = Time::FrameCount() <= state.asideUntilFrame;
    if (Cursor::IsCaptured() || !EventSystem::AllowsEvents() || isAside) {
        // Standing aside, the selection goes on showing where the game takes its key.
        state.shown &= isAside && !isPointerUsed;
        state.padHeld = PadHeldMove();
        return;
    }
    if (isPointerUsed) state.shown = false;

    auto [move, arrow] = KeyMove(typing);
    if (move == Move::None) move = PadMove();
    const auto submit = typing ? std::nullopt : FirstWentDown(kSubmitKeys);
    const auto back = FirstWentDown(std::span<const Key>(kBackKeys).subspan(typing ? 1 : 0));
    const bool isUsed = move != Move::None || submit || back;
    if (!isUsed && !state.shown) return;

    const std::vector<Widget> widgets = GatherWidgets();
    const std::vector<Candidate> screen = TopScreen(widgets);
    Settle(screen);
    const bool wasShown = std::exchange(state.shown, true);
    if (isUsed) state.isProvisional = false;
    if (back) {
        if (const Ref<TextField> field = TextField::Focused(); typing && field) {
            field->Unfocus();
            Input::Consume(*back);
        } else if (PressCancel(screen)) {
            Input::Consume(*back);
        }
        return;
    }
    if (!state.selected) return;
    if (!wasShown && isUsed) {
        // The first key only shows where the selection is. The mouse may have been left anywhere, so it says nothing.
        if (arrow != Key::None) Input::Consume(arrow);
    } else if (submit) {
        PressSelected();
        Input::Consume(*submit);
    } else if (move != Move::None) {
        Step(screen, move);
        if (arrow != Key::None) Input::Consume(arrow);
    }
    Arrive();
}

std::optional<Widget> Marker(const std::vector<Widget>& widgets) {
    if (!IsShown() || !state.marker || !state.selected->IsActive()) return std::nullopt;
    const Object& selected = *state.selected;
    const Ref<Canvas> canvas = selected.GetInParent<Canvas>();
    if (!canvas) return std::nullopt;
    Widget marker{.graphic = state.marker.Pointer(), .canvas = canvas.Pointer(), .area = Area::Of(selected)};
    marker.clip = {{}, Display::Size()};
    const auto own =
        std::ranges::find_if(widgets, [&](const Widget& widget) { return &widget.graphic->object == &selected; });
    // A list clips what it holds, but the frame round a row at its edge may stand over that edge.
    const float margin = kMarkerMargin * glm::length(marker.area.axes[1]);
    if (own != widgets.end()) {
        marker.clip = own->clip.Inset(Vec4(-margin)).Within(marker.clip);
        marker.alpha = own->alpha;
    }
    marker.area.box = marker.area.box.Inset(Vec4(-kMarkerMargin));
    return marker;
}

void End() {
    state = {};
}

}  // namespace zt::Navigation
