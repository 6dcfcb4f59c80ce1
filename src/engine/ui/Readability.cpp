#include "engine/ui/Readability.h"

#include <limits>
#include <regex>
#include <span>

#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/WorldText.h"

namespace zt::Ui {
namespace {

/// What a widget may overlap or overrun by, in pixels, unseen.
constexpr float kSlack = 2;
/// From this canvas up, what is drawn opens at the player's asking and goes as soon as he looks away.
constexpr int kFleetingOrder = 900;
constexpr size_t kLongestQuote = 40;
/// A box that must hide something had better hide a picture than words or a control.
constexpr float kFigureWeight = 0.1f;

/// A tag that the markup knows, whole, or cut off at the end of what shows.
const std::regex& Markup() {
    static const std::regex markup(R"(</?(b|i|u|s|br|noparse|size=[^<>]*|color=[^<>]*|#[0-9a-f]{3,8})>|<[/#a-z=]*_?$)",
                                   std::regex::icase);
    return markup;
}

std::string AsRead(const Lettering& lettering) {
    return lettering.richText ? RichText::Strip(lettering.text) : lettering.text;
}

std::string Quoted(std::string_view read) {
    std::string shown = Replace(read, "\n", " ");
    if (shown.size() > kLongestQuote) shown = shown.substr(0, kLongestQuote) + "…";
    return format("\"{}\"", shown);
}

Box OnScreen(const Area& area, const Box& local) {
    Area part = area;
    part.box = local;
    return part.OnScreen();
}

bool Overlaps(const Box& box, const Box& other) {
    const Vec2 common = box.Within(other).Size();
    return common.x > kSlack && common.y > kSlack;
}

/// How far the box reaches out of the bounds, the most at any side.
float Overrun(const Box& box, const Box& bounds) {
    const Vec2 low = bounds.min - box.min;
    const Vec2 high = box.max - bounds.max;
    return std::max({low.x, low.y, high.x, high.y, 0.0f});
}

/// What a widget draws, in pixels, or none when it draws nothing.
std::optional<Box> Drawn(const Widget& widget) {
    if (widget.alpha <= 0 || widget.graphic->color.a <= 0) return std::nullopt;
    std::optional<Box> drawn;
    if (const auto* text = dynamic_cast<const Text*>(widget.graphic)) {
        if (const std::optional<Box> ink = text->Ink()) drawn = OnScreen(widget.area, *ink);
    } else if (const auto* image = dynamic_cast<const Image*>(widget.graphic); !image || image->fillAmount > 0) {
        drawn = widget.area.OnScreen();
    }
    if (!drawn) return std::nullopt;
    const Box clipped = drawn->Within(widget.clip);
    if (clipped.Size().x <= 0 || clipped.Size().y <= 0) return std::nullopt;
    return clipped;
}

/// The control that the object is or lies in, within its canvas.
const Object* ControlOf(const Object& object) {
    for (const Object* at = &object; at; at = ParentInCanvas(*at).Pointer()) {
        if (at->Get<Control>()) return at;
    }
    return nullptr;
}

bool InScrollView(const Object& object) {
    for (const Object* at = &object; at; at = ParentInCanvas(*at).Pointer()) {
        if (at->Get<ScrollView>()) return true;
    }
    return false;
}

/// What must be read or pressed: a text, or the image of a control.
struct Target {
    const Widget* widget = nullptr;
    Box box;
    std::string name;
    /// A picture that shows something, such as a bar or a logo, and lies on no panel: only another layer can cover it,
    /// since pictures of one screen are laid over each other on purpose.
    bool figure = false;
};

/// The panel or button that a text is written on: the nearest object above it, within its canvas, that draws a picture.
const Object* BoardOf(const Object& object) {
    for (Ref<Object> at = ParentInCanvas(object); at; at = ParentInCanvas(*at)) {
        if (const Ref<Image> image = at->Get<Image>(); image && image->IsEnabled() && image->color.a > 0) {
            return at.Pointer();
        }
    }
    return nullptr;
}

bool FillsScreen(const Box& drawn) {
    return drawn.Inset(Vec4(-kSlack)).Within(Box{{}, Display::Size()}).Size() == Display::Size();
}

/// Larger than this part of the screen each way, a picture is the scene's own backdrop and no figure.
constexpr float kLargestFigure = 0.5f;

std::optional<Target> TargetOf(const Widget& widget) {
    const std::optional<Box> drawn = Drawn(widget);
    if (!drawn) return std::nullopt;
    const Object& object = widget.graphic->object;
    if (const auto* text = dynamic_cast<const Text*>(widget.graphic)) {
        const std::string read = AsRead(*text);
        if (read.empty()) return std::nullopt;
        return Target{&widget, *drawn, Quoted(read)};
    }
    if (!dynamic_cast<const Image*>(widget.graphic)) return std::nullopt;
    if (!object.Get<Control>()) {
        const Vec2 share = drawn->Size() / Display::Size();
        // A picture on a panel is part of what the panel says, and the panel stands for it.
        if (share.x > kLargestFigure || share.y > kLargestFigure || InScrollView(object) || BoardOf(object)) {
            return std::nullopt;
        }
        return Target{&widget, *drawn, "the picture " + object.FullPath(), true};
    }
    const Ref<Text> label = object.GetInChildren<Text>();
    const bool named = label && !AsRead(*label).empty();
    return Target{&widget, *drawn, "the control " + (named ? Quoted(AsRead(*label)) : object.FullPath())};
}

/// The widgets that can be seen: those from the last that fills the screen on.
std::span<const Widget> Seen(const std::vector<Widget>& widgets) {
    size_t first = 0;
    for (size_t index = 0; index < widgets.size(); ++index) {
        const std::optional<Box> drawn = Drawn(widgets[index]);
        if (drawn && dynamic_cast<const Image*>(widgets[index].graphic) && FillsScreen(*drawn)) first = index;
    }
    return std::span(widgets).subspan(first);
}

/// Whether what a widget draws there hides the target from the player.
bool Hides(const Widget& cover, const Target& target) {
    const Widget& widget = *target.widget;
    const Object& coverObject = cover.graphic->object;
    if (cover.canvas->sortOrder >= kFleetingOrder || coverObject.IsInside(widget.graphic->object)) return false;
    if (target.figure && cover.canvas == widget.canvas) return false;
    const Object* control = ControlOf(widget.graphic->object);
    return !control || ControlOf(coverObject) != control;
}

/// Whether the cover is a solid panel of the same screen that hides the target whole, as a card hides the hint under
/// its slot once somebody takes the slot: then the target is not shown at all.
bool PutsAway(const Widget& cover, const Box& drawn, const Target& target) {
    const bool solid = dynamic_cast<const Image*>(cover.graphic) && cover.alpha * cover.graphic->color.a >= 1;
    if (!dynamic_cast<const Text*>(target.widget->graphic)) return false;
    const Box common = drawn.Within(target.box);
    return solid && cover.canvas == target.widget->canvas && common.min == target.box.min &&
           common.max == target.box.max;
}

std::string CoverName(const Widget& widget) {
    if (const auto* text = dynamic_cast<const Text*>(widget.graphic)) {
        return format("the text {} of {}", Quoted(AsRead(*text)), widget.graphic->object.FullPath());
    }
    return widget.graphic->object.FullPath();
}

/// A log set from the bottom of its mask keeps its newest lines in sight, and lets the oldest go past the top.
bool IsLogCutAtTop(const Text& text, const Box& ink, const Box& clip) {
    const bool fromBottom = FractionOf(text.align).y == 0;
    return fromBottom && Overrun(ink, {clip.min, {clip.max.x, std::numeric_limits<float>::max()}}) <= kSlack;
}

void FindOverruns(const Widget& widget, const Target& target, std::vector<std::string>& faults) {
    const auto* text = dynamic_cast<const Text*>(widget.graphic);
    if (!text) return;
    const Box whole = OnScreen(widget.area, *text->Ink());
    const Box screen{{}, Display::Size()};
    if (const float past = Overrun(whole, screen); past > kSlack) {
        faults.push_back(format("{} runs past the screen by {:.0f} pixels", target.name, past));
        return;
    }
    if (const float cut = Overrun(whole, widget.clip); cut > kSlack) {
        // What a mask cuts is judged by the mask alone.
        if (!InScrollView(widget.graphic->object) && !IsLogCutAtTop(*text, whole, widget.clip)) {
            faults.push_back(format("{} is cut off by {:.0f} pixels", target.name, cut));
        }
        return;
    }
    if (const Object* board = BoardOf(widget.graphic->object)) {
        // Past its own rectangle, a text is still read where it stays on what it is written on; one whose rectangle
        // lies off its parent's picture, such as a label above a slot, is not written on it.
        const Box boardBox = Area::Of(*board).OnScreen();
        const bool onBoard = Overrun(widget.area.OnScreen(), boardBox) <= kSlack;
        if (const float past = Overrun(whole, boardBox); onBoard && past > kSlack) {
            faults.push_back(format("{} runs past its box {} by {:.0f} pixels", target.name, board->FullPath(), past));
        }
    }
}

void FindMarkup(const Lettering& lettering, std::string_view where, std::vector<std::string>& faults) {
    const std::string read = AsRead(lettering);
    if (std::smatch found; std::regex_search(read, found, Markup())) {
        faults.push_back(format("{}{} shows the markup \"{}\"", Quoted(read), where, found.str()));
    }
}

}  // namespace

std::vector<std::string> Unreadable() {
    const std::vector<Widget> gathered = GatherWidgets();
    const std::span<const Widget> widgets = Seen(gathered);
    std::vector<std::string> faults;
    for (size_t index = 0; index < widgets.size(); ++index) {
        const Widget& widget = widgets[index];
        const std::optional<Target> target = TargetOf(widget);
        if (!target) continue;
        if (const auto* text = dynamic_cast<const Text*>(widget.graphic)) {
            FindMarkup(*text, "", faults);
            FindOverruns(widget, *target, faults);
        }
        for (const Widget& cover : widgets.subspan(index + 1)) {
            const std::optional<Box> drawn = Drawn(cover);
            if (!drawn || !Overlaps(*drawn, target->box) || !Hides(cover, *target)) continue;
            if (PutsAway(cover, *drawn, *target)) break;
            const Vec2 common = drawn->Within(target->box).Size();
            faults.push_back(format("{} is covered by {} over {:.0f} by {:.0f} pixels", target->name, CoverName(cover),
                                    common.x, common.y));
            break;
        }
    }
    for (const Ref<WorldText>& text : FindAll<WorldText>()) {
        if (text->IsActiveAndEnabled()) {
            FindMarkup(*text, format(" in the world at {}", text->object.FullPath()), faults);
        }
    }
    return faults;
}

float Crowding(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    if (!object.IsActive() || !canvas || !canvas->IsEnabled()) return 0;
    const Box footprint = Area::Of(object).OnScreen();
    const std::vector<Widget> gathered = GatherWidgets();
    float crowding = 0;
    for (const Widget& widget : Seen(gathered)) {
        if (widget.graphic->object.IsInside(object) || widget.canvas->sortOrder >= kFleetingOrder) continue;
        const std::optional<Target> target = TargetOf(widget);
        if (!target || (target->figure && widget.canvas == canvas.Pointer()) || !Overlaps(footprint, target->box)) {
            continue;
        }
        const Vec2 common = footprint.Within(target->box).Size();
        crowding += common.x * common.y * (target->figure ? kFigureWeight : 1);
    }
    return crowding;
}

}  // namespace zt::Ui
