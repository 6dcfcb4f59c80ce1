#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/net/RoomClient.h"
#include "wire/Value.h"

/// Everything another player sends is outside input. Each call, event and text action is described once, with who may
/// send it and what it carries; the inbox checks the sender, the gate, the types, the sizes and the ranges before its
/// handler runs, so a handler only ever sees values that make sense. A refusal changes nothing and is logged once per
/// sender and kind.
namespace zt::net {

/// Who may send a message.
enum class From {
    Anyone,
    Master,             ///< the room's master client
    MainPlayer,         ///< the player whose machine runs the characters
    HeadTeacher,        ///< the player who plays the head teacher
    HeadTeacherOrMain,  ///< either of those two
    Administrator,      ///< one of the administrator ids
};

/// When a message is heard at all. A message whose gate is closed is dropped without a log.
enum class When {
    Always,
    InGame,       ///< while a game runs
    BeforeGame,   ///< until the game starts
    InGameOrChat  ///< while a game runs or a chat box exists
};

/// Who sent a message, as the room knows him (never as the message claims).
struct Sender {
    RoomPlayer player;
    bool local = false;  ///< the local machine, replaying a message of its own
    bool master = false;
    bool mainPlayer = false;
    bool headTeacher = false;
    bool administrator = false;
};

/// What the local game says about the gates.
struct Gates {
    bool started = false;
    bool chat = false;
};

inline constexpr std::size_t kMaxNameBytes = 64;
inline constexpr std::size_t kMaxTextBytes = 512;
/// No place of any scene lies this far out.
inline constexpr float kWorldLimit = 100000;

/// An argument or a field that may be wrong without refusing the message: the handler gets nothing for it and decides.
template <class Kind>
struct Maybe {
    using Type = std::optional<typename Kind::Type>;
    static constexpr std::string_view kWhat = Kind::kWhat;
    Kind kind;
    template <class Input>
    std::optional<Type> Read(const Input& input) const {
        return Type(kind.Read(input));
    }
};

/// The kinds of a call's arguments and of an event's payload entries. Each reads a received value, which is null when
/// the sender left it out, and gives nothing for one that it refuses.
namespace arg {

struct Flag {
    using Type = bool;
    static constexpr std::string_view kWhat = "a flag";
    std::optional<bool> Read(const wire::Value* value) const;
};

struct Int {
    using Type = int;
    static constexpr std::string_view kWhat = "a whole number in range";
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    std::optional<int> Read(const wire::Value* value) const;
};

/// An actor number of the room, or -1 for none.
struct Actor {
    using Type = int;
    static constexpr std::string_view kWhat = "an actor number";
    std::optional<int> Read(const wire::Value* value) const;
};

struct Number {
    using Type = float;
    static constexpr std::string_view kWhat = "a finite number in range";
    float min = -kWorldLimit;
    float max = kWorldLimit;
    std::optional<float> Read(const wire::Value* value) const;
};

/// Three finite numbers within the world.
struct Position {
    using Type = Vec3;
    static constexpr std::string_view kWhat = "a position";
    std::optional<Vec3> Read(const wire::Value* value) const;
};

/// Euler angles in degrees.
struct Angles {
    using Type = Vec3;
    static constexpr std::string_view kWhat = "three angles";
    std::optional<Vec3> Read(const wire::Value* value) const;
};

struct Text {
    using Type = std::string;
    static constexpr std::string_view kWhat = "a text of bounded length";
    std::size_t maxBytes = kMaxTextBytes;
    std::optional<std::string> Read(const wire::Value* value) const;
};

/// A flag, a number or nothing, as an animator's parameter takes it.
struct Setting {
    using Type = wire::Value;
    static constexpr std::string_view kWhat = "nothing, a flag or a finite number";
    std::optional<wire::Value> Read(const wire::Value* value) const;
};

/// An argument that the sender may leave out; `fallback` then stands in.
template <class Kind>
struct Or {
    using Type = typename Kind::Type;
    static constexpr std::string_view kWhat = Kind::kWhat;
    Kind kind;
    Type fallback;
    std::optional<Type> Read(const wire::Value* value) const {
        if (!value) return fallback;
        return kind.Read(value);
    }
};

using net::Maybe;

}  // namespace arg

/// The kinds of a text action's fields, the pieces between its ":".
namespace field {

/// A name of bounded length.
struct Word {
    using Type = std::string;
    static constexpr std::string_view kWhat = "a name";
    std::size_t maxBytes = kMaxNameBytes;
    std::optional<std::string> Read(std::string_view text) const;
};

/// A decimal integer in range.
struct Int {
    using Type = int;
    static constexpr std::string_view kWhat = "a whole number in range";
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    std::optional<int> Read(std::string_view text) const;
};

/// A finite number in range, in the invariant form.
struct Number {
    using Type = float;
    static constexpr std::string_view kWhat = "a finite number in range";
    float min = -kWorldLimit;
    float max = kWorldLimit;
    std::optional<float> Read(std::string_view text) const;
};

/// "true" is true; anything else is false.
struct Flag {
    using Type = bool;
    static constexpr std::string_view kWhat = "a flag";
    std::optional<bool> Read(std::string_view text) const { return text == "true"; }
};

/// Three numbers joined by ",". Reading stops at the first that fails, whose failure is logged, and `fallback` keeps
/// the rest: such a vector is taken, never refused. A number outside the world counts as a failure.
struct Vector {
    using Type = Vec3;
    static constexpr std::string_view kWhat = "three numbers";
    Vec3 fallback{0};
    std::optional<Vec3> Read(std::string_view text) const;
};

/// Exactly three numbers joined by ",", each within the world; anything else refuses the action.
struct Point {
    using Type = Vec3;
    static constexpr std::string_view kWhat = "exactly three numbers";
    std::optional<Vec3> Read(std::string_view text) const;
};

using net::Maybe;

}  // namespace field

namespace detail {

/// A handler that returns a flag refuses with false what it alone can judge: a sender who speaks for another player.
template <class Handler, class... Types>
bool Invoke(const Handler& handler, const Sender& sender, Types&&... values) {
    const auto run = [&] {
        if constexpr (std::is_invocable_v<const Handler&, const Sender&, Types...>) {
            return std::invoke(handler, sender, std::forward<Types>(values)...);
        } else {
            return std::invoke(handler, std::forward<Types>(values)...);
        }
    };
    if constexpr (std::is_same_v<decltype(run()), bool>) {
        return run();
    } else {
        run();
        return true;
    }
}

inline constexpr std::string_view kSpeaksForAnother = "it speaks for another player";

/// Reads every input with its kind; the first refusal names the kind and the position.
template <class Input, class... Kinds, std::size_t... I>
std::optional<std::tuple<typename Kinds::Type...>> ReadAll(const std::tuple<Kinds...>& kinds,
                                                           const std::vector<Input>& inputs, std::string& refusal,
                                                           std::index_sequence<I...>) {
    std::tuple<std::optional<typename Kinds::Type>...> read;
    bool ok = true;
    (
        [&] {
            if (!ok) return;
            const auto& kind = std::get<I>(kinds);
            const Input input = I < inputs.size() ? inputs[I] : Input{};
            std::get<I>(read) = kind.Read(input);
            if (!std::get<I>(read)) {
                ok = false;
                refusal = "entry " + std::to_string(I) + " is not " + std::string(kind.kWhat);
            }
        }(),
        ...);
    if (!ok) return std::nullopt;
    return std::tuple<typename Kinds::Type...>(std::move(*std::get<I>(read))...);
}

template <class Handler, class Values>
bool Apply(const Handler& handler, const Sender& sender, Values&& values, std::string& refusal) {
    const bool taken =
        std::apply([&](auto&&... each) { return Invoke(handler, sender, std::forward<decltype(each)>(each)...); },
                   std::forward<Values>(values));
    if (!taken) refusal = kSpeaksForAnother;
    return taken;
}

}  // namespace detail

/// One call or event of the protocol, or one verb of the text actions.
struct Rule {
    std::string name;  ///< a call's name, an event's code, or a verb ("apple", or a prefix ending in ":")
    From from = From::Anyone;
    When when = When::InGame;
    std::size_t arguments = 0;  ///< at most this many
    /// Checks the inputs and runs the handler; false with `refusal` filled for inputs that it refuses.
    std::function<bool(const Sender&, const wire::List&, std::string& refusal)> handle;
    std::function<bool(const Sender&, const std::vector<std::string_view>&, std::string& refusal)> handleFields;
};

/// A remote call: its name, its sender, its gate, and the kinds of its arguments in order.
template <class Handler, class... Kinds>
Rule Call(std::string name, From from, When when, Handler handler, Kinds... kinds) {
    Rule rule{std::move(name), from, when, sizeof...(Kinds), {}, {}};
    rule.handle = [handler, kinds = std::tuple(kinds...)](const Sender& sender, const wire::List& arguments,
                                                          std::string& refusal) {
        std::vector<const wire::Value*> inputs;
        for (const wire::Value& argument : arguments) inputs.push_back(&argument);
        auto read = detail::ReadAll(kinds, inputs, refusal, std::index_sequence_for<Kinds...>{});
        if (!read) return false;
        return detail::Apply(handler, sender, std::move(*read), refusal);
    };
    return rule;
}

/// A raised event. Its payload is the argument list, or the one argument itself when it is not a list.
template <class Handler, class... Kinds>
Rule Event(int code, From from, When when, Handler handler, Kinds... kinds) {
    return Call(std::to_string(code), from, when, std::move(handler), std::move(kinds)...);
}

/// A verb of the text actions, with the kinds of the fields that follow it. A verb that ends in ":" is a prefix.
template <class Handler, class... Kinds>
Rule Action(std::string verb, From from, Handler handler, Kinds... kinds) {
    Rule rule{std::move(verb), from, When::InGame, sizeof...(Kinds), {}, {}};
    rule.handleFields = [handler, kinds = std::tuple(kinds...)](
                            const Sender& sender, const std::vector<std::string_view>& fields, std::string& refusal) {
        auto read = detail::ReadAll(kinds, fields, refusal, std::index_sequence_for<Kinds...>{});
        if (!read) return false;
        return detail::Apply(handler, sender, std::move(*read), refusal);
    };
    return rule;
}

/// The tables, and the one place that applies them.
class Inbox {
public:
    Inbox(std::vector<Rule> calls, std::vector<Rule> events, std::vector<Rule> actions);

    /// Each returns whether a handler ran.
    bool Call(const std::string& name, const wire::Value& arguments, const Sender& sender, const Gates& gates);
    bool Event(int code, const wire::Value& payload, const Sender& sender, const Gates& gates);
    /// `action` is the whole text: the verb, then its fields after ":". An action that matches no verb is ignored
    /// without a log.
    bool Action(std::string_view action, const Sender& sender);

    /// For the tests: every rule of each table.
    const std::vector<Rule>& Calls() const { return calls; }
    const std::vector<Rule>& Events() const { return events; }
    const std::vector<Rule>& Actions() const { return actions; }

    /// Forget who has been refused, for a new game.
    void Reset() { refused.clear(); }
    /// Whether this is the first refusal of `kind` from `sender` in this game. A handler that warns in words of its
    /// own asks it, so that it too warns once per sender and kind.
    bool FirstRefusal(const Sender& sender, std::string_view kind);

private:
    bool Apply(const std::vector<Rule>& table, std::string_view kind, const std::string& name,
               const wire::Value& arguments, const Sender& sender, const Gates& gates);
    void Refuse(const Sender& sender, std::string_view kind, std::string_view reason);

    std::vector<Rule> calls;
    std::vector<Rule> events;
    std::vector<Rule> actions;
    std::set<std::pair<int, std::string>> refused;
};

/// Whether `sender` may send what `from` allows.
bool Allowed(From from, const Sender& sender);

}  // namespace zt::net
