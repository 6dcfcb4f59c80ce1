/*
 * Turns calls written as text into calls on objects and their components. `Parse` splits the text,
 * `To` checks the arguments, and `Call` carries it out. Arguments stay text and are converted anew
 * for each call, so a binding keeps a checked reference to its object and no component's address.
 */
#include "engine/scene/Signal.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace zt {
namespace {

constexpr std::string_view kSetActive = "Object.SetActive";
constexpr std::string_view kDestroy = "Object.Destroy";

std::pair<Component&, const NamedAction&> LookUp(const Object& target, std::string_view member) {
    const size_t dot = member.find('.');
    if (dot == std::string_view::npos) throw Error(format("\"{}\" is not Class.Action", member));
    Component& component = RequireComponent(target, member.substr(0, dot));
    return {component, component.Type().RequireAction(member.substr(dot + 1))};
}

size_t ArgumentCount(const Object& target, std::string_view member) {
    if (member == kSetActive) return 1;
    return member == kDestroy ? 0 : LookUp(target, member).second.argumentCount;
}

}  // namespace

Component& RequireComponent(const Object& object, std::string_view className) {
    const ComponentType& type = Registry::Named(className);
    for (const auto& component : object.OwnedComponents()) {
        // Comparing addresses is enough, since the registry holds one entry for each name.
        if (&component->Type() == &type) return *component;
    }
    throw Error(format("\"{}\" has no {}", object.FullPath(), className));
}

Binding Binding::Parse(std::string_view text, Object& origin, bool valueFollows) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw Error(format("\"{}\" is not path:Class.Action", text));
    Object& target = ResolvePath(text.substr(0, colon), origin);
    const std::string_view call = text.substr(colon + 1);
    const size_t open = call.find('(');
    const std::string_view member = call.substr(0, open);
    if (open == std::string_view::npos) return To(target, member, {}, valueFollows);
    if (!call.ends_with(')')) throw Error(format("\"{}\" lacks its \")\"", text));
    // For "Add(1,2)" the bracket is at 3 and the size is 8, so this takes 3 characters from 4 on:
    // "1,2".
    const std::string inside(call.substr(open + 1, call.size() - open - 2));
    const bool single = ArgumentCount(target, member) == 1;  // a lone text may hold commas
    // `valueFollows` is not passed on: once brackets are written, their arguments serve for each
    // call and the signal's value is ignored.
    return To(target, member, single ? std::vector{inside} : SplitList(Replace(inside, ",", "|")));
}

Binding Binding::To(Object& target, std::string_view member, std::vector<std::string> arguments, bool valueFollows) {
    Binding binding;
    binding.target = target;
    binding.member = member;
    binding.arguments = std::move(arguments);
    const size_t needed = ArgumentCount(target, member);
    binding.takesValue = valueFollows && needed == 1 && binding.arguments.empty();
    // The argument's text comes only with `Call`, so it cannot be tried here, and the count below
    // would fail with 0 against 1.
    if (binding.takesValue) return binding;
    if (binding.arguments.size() != needed) {
        throw Error(format("{} takes {} arguments, not {}", member, needed, binding.arguments.size()));
    }
    // The function it returns is dropped, so nothing is called yet.
    binding.Prepare(binding.arguments);  // a faulty argument shows now, not at the first use
    return binding;
}

void Binding::Call(std::string_view value) const {
    if (!target) return;
    // `Prepare` runs inside the guard as well, since it looks the component up again and parses
    // the value, and both can throw.
    Log::Guarded([&] { Prepare(takesValue ? std::vector{std::string(value)} : arguments)(); });
}

std::function<void()> Binding::Prepare(const std::vector<std::string>& given) const {
    // `given[0]` exists, because `To` has checked the count or `Call` has supplied the value.
    if (member == kSetActive) return [object = target, on = Codec<bool>::Parse(given[0])] { object->SetActive(on); };
    if (member == kDestroy) return [object = target] { Destroy(object); };
    const auto [component, action] = LookUp(*target, member);
    return action.bind(component, given);
}

}  // namespace zt
