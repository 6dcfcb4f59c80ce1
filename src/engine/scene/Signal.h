#pragma once

#include <optional>

#include "engine/base/Log.h"
#include "engine/scene/Codec.h"

namespace zt {

/// The component of exactly that class. Throws `Error`.
Component& RequireComponent(const Object& object, std::string_view className);

/// A call written in content: "path:Class.Action" or "path:Class.Action(argument, argument)". Every object also has
/// "Object.SetActive(flag)" and "Object.Destroy".
class Binding {
public:
    /// `valueFollows` allows the one argument to be left out, for `Call` to supply. Throws `Error`.
    static Binding Parse(std::string_view text, Object& origin, bool valueFollows = false);
    /// `member` is "Class.Action".
    static Binding To(Object& target, std::string_view member, std::vector<std::string> arguments,
                      bool valueFollows = false);

    /// Does nothing once the target is destroyed.
    void Call(std::string_view value = {}) const;
    void Remap(const CopyMap& copies) { RemapValue(target, copies); }
    const std::string& Member() const { return member; }

private:
    std::function<void()> Prepare(const std::vector<std::string>& given) const;

    Ref<Object> target;
    std::string member;
    std::vector<std::string> arguments;
    bool takesValue = false;
};

/// What a control does when it is used: first the scene's bindings, then the listeners added by code.
/// It carries one value or none.
template <class... Value>
class Signal {
public:
    /// The listener is dropped with its owner.
    void AddListener(Component& owner, std::function<void(Value...)> listener) {
        listeners.push_back({owner, std::move(listener)});
    }
    /// The scene's bindings stay.
    void RemoveAllListeners() { listeners.clear(); }

    void Raise(const Value&... value) const {
        const Signal snapshot = *this;
        for (const Binding& binding : snapshot.bindings) binding.Call(Codec<Value>::Print(value)...);
        for (const Listener& listener : snapshot.listeners) {
            if (listener.owner) Log::Guarded([&] { listener.call(value...); });
        }
    }

private:
    friend struct Codec<Signal>;

    struct Listener {
        Ref<Component> owner;
        std::function<void(Value...)> call;
    };

    std::vector<Binding> bindings;
    std::vector<Listener> listeners;
};

/// Bindings are separated by "|". A copy keeps the bindings and drops the listeners.
template <class... Value>
struct Codec<Signal<Value...>> {
    static Signal<Value...> Parse(std::string_view text, Object& origin) {
        Signal<Value...> signal;
        for (const std::string& item : SplitList(text)) {
            if (!item.empty()) signal.bindings.push_back(Binding::Parse(item, origin, sizeof...(Value) > 0));
        }
        return signal;
    }
    static std::string Print(const Signal<Value...>& signal) {
        std::vector<std::string> members;
        members.reserve(signal.bindings.size());
        for (const Binding& binding : signal.bindings) members.push_back(binding.Member());
        return Join(members, "|");
    }
    static void Remap(Signal<Value...>& signal, const CopyMap& copies) {
        signal.RemoveAllListeners();
        for (Binding& binding : signal.bindings) binding.Remap(copies);
    }
};

}  // namespace zt
