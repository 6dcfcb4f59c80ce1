#pragma once

#include <tuple>

#include "engine/scene/Codec.h"

namespace zt {

/// Writes the value that lies a fraction of the way from one key of an animation to the next.
using KeyWriter = std::function<void(size_t key, float fraction)>;

/// Whether an animation passes through the values between two keys, or steps.
template <class V>
inline constexpr bool kGlides = std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                                std::is_same_v<V, Vec4> || std::is_same_v<V, Color>;

/// Parses the keys' values once.
template <class V, class Write>
KeyWriter MakeKeyWriter(std::span<const std::string> texts, Object& origin, Write write) {
    std::vector<V> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) values.push_back(Codec<V>::Parse(text, origin));
    return [values = std::move(values), write](size_t key, [[maybe_unused]] float fraction) {
        if constexpr (kGlides<V>) {
            if (fraction > 0) return write(Lerp(values[key], values[key + 1], fraction));
        }
        write(values[key]);
    };
}

/// One named value of a component class.
class Field {
public:
    enum class Use { Required, Optional, State };

    std::string name;
    Use use = Use::Optional;

    virtual ~Field() = default;
    virtual void Set(Component& component, std::string_view text) const = 0;
    virtual std::string Print(const Component& component) const = 0;
    virtual void Copy(const Component& from, Component& to, const CopyMap& copies) const = 0;
    /// The writer must not be called once the component is destroyed.
    virtual KeyWriter Animate(Component& component, std::span<const std::string> keys) const = 0;
};

/// One operation of a component class that scenes, animations and the driver can call.
struct NamedAction {
    std::string name;
    size_t argumentCount = 0;
    /// Parses the arguments, with paths starting from the component, and returns the call. Throws `Error`.
    std::function<std::function<void()>(Component&, std::span<const std::string>)> bind;
};

/// The one description of a class, which serves scene loading, copying, content checks and the driver.
class Fields {
public:
    /// A scene must give it a value that is not empty.
    template <class T, class V>
    Fields& Required(std::string_view name, V T::*member) {
        return AddMember(name, Field::Use::Required, static_cast<V Component::*>(member));
    }
    template <class T, class V>
    Fields& Optional(std::string_view name, V T::*member) {
        return AddMember(name, Field::Use::Optional, static_cast<V Component::*>(member));
    }
    /// Run state: the driver reads and writes it, a scene cannot.
    template <class T, class V>
    Fields& State(std::string_view name, V T::*member) {
        return AddMember(name, Field::Use::State, static_cast<V Component::*>(member));
    }
    /// Run state in a static variable.
    template <class V>
    Fields& State(std::string_view name, V* variable) {
        return Add<V>(
            name, Field::Use::State, [variable](const Component&) { return *variable; },
            [variable](Component&, V value) { *variable = std::move(value); });
    }
    /// An optional field behind accessors. The setter runs before `Awake` when a scene gives the value.
    template <class T, class Result, class U, class Parameter>
    Fields& Property(std::string_view name, Result (T::*get)() const, void (U::*set)(Parameter)) {
        return Add<std::remove_cvref_t<Result>>(name, Field::Use::Optional,
                                                static_cast<Result (Component::*)() const>(get),
                                                static_cast<void (Component::*)(Parameter)>(set));
    }
    /// A value that the driver can only read.
    template <class T, class Result>
    Fields& Readout(std::string_view name, Result (T::*get)() const) {
        return Add<std::remove_cvref_t<Result>>(name, Field::Use::State,
                                                static_cast<Result (Component::*)() const>(get), nullptr);
    }
    /// A method that returns a `Routine` is started on the component.
    template <class T, class Result, class... Parameters>
    Fields& Action(std::string_view name, Result (T::*method)(Parameters...)) {
        return AddAction<Parameters...>(name, static_cast<Result (Component::*)(Parameters...)>(method));
    }
    template <class T, class Result, class... Parameters>
    Fields& Action(std::string_view name, Result (T::*method)(Parameters...) const) {
        return AddAction<Parameters...>(name, static_cast<Result (Component::*)(Parameters...) const>(method));
    }
    template <class Result, class... Parameters>
    Fields& Action(std::string_view name, Result (*function)(Parameters...)) {
        return AddAction<Parameters...>(name,
                                        [function](Component&, Parameters... values) { return function(values...); });
    }

    const std::vector<std::unique_ptr<Field>>& All() const { return fields; }
    const Field* FindField(std::string_view name) const;
    const NamedAction* FindAction(std::string_view name) const;

private:
    template <class V>
    struct TypedField final : Field {
        std::function<V(const Component&)> get;
        std::function<void(Component&, V)> set;

        void Set(Component& component, std::string_view text) const override {
            if (!set) throw Error(name + " can only be read");
            set(component, Codec<V>::Parse(text, component.object));
        }
        std::string Print(const Component& component) const override { return Codec<V>::Print(get(component)); }
        void Copy(const Component& from, Component& to, const CopyMap& copies) const override {
            if (!set) return;
            V value = get(from);
            RemapValue(value, copies);
            set(to, std::move(value));
        }
        KeyWriter Animate(Component& component, std::span<const std::string> keys) const override {
            if (!set) throw Error(name + " can only be read");
            return MakeKeyWriter<V>(keys, component.object,
                                    [this, &component](const V& value) { set(component, value); });
        }
    };

    template <class V>
    Fields& Add(std::string_view name, Field::Use use, std::function<V(const Component&)> get,
                std::function<void(Component&, V)> set) {
        auto field = std::make_unique<TypedField<V>>();
        field->name = name;
        field->use = use;
        field->get = std::move(get);
        field->set = std::move(set);
        fields.push_back(std::move(field));
        return *this;
    }

    template <class V>
    Fields& AddMember(std::string_view name, Field::Use use, V Component::*member) {
        return Add<V>(name, use, member, [member](Component& owner, V value) { owner.*member = std::move(value); });
    }

    template <class... Parameters, class Method>
    Fields& AddAction(std::string_view name, Method method) {
        const auto bind = [method](Component& component, [[maybe_unused]] std::span<const std::string> texts) {
            [[maybe_unused]] size_t next = 0;
            const std::tuple<std::remove_cvref_t<Parameters>...> arguments{
                Codec<std::remove_cvref_t<Parameters>>::Parse(texts[next++], component.object)...};
            return [method, &component, arguments] {
                const auto call = [&](const auto&... values) { return std::invoke(method, component, values...); };
                if constexpr (std::is_same_v<decltype(std::apply(call, arguments)), Routine>) {
                    component.StartRoutine(std::apply(call, arguments));
                } else {
                    std::apply(call, arguments);
                }
            };
        };
        actions.push_back({std::string(name), sizeof...(Parameters), bind});
        return *this;
    }

    std::vector<std::unique_ptr<Field>> fields;
    std::vector<NamedAction> actions;
};

}  // namespace zt
