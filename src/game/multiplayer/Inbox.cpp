/*
 * Decides whether a received call, event or action reaches its handler. Each kind has its own
 * table of rules; a message is matched by name, then checked for its sender and its number of
 * inputs, and the handler has the last word. Calls and events share one path, which also checks
 * the moment in the game, while actions are text that is split at colons. The readers in arg and
 * field turn single inputs into values within limits, and refusals are logged once for each sender
 * and kind.
 */
#include "game/multiplayer/Inbox.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace zt::net {
namespace {

// The limit holds for each axis on its own and includes the bound, so the accepted space is a
// cube: a vector with all three axes at the limit passes.
bool Finite(Vec3 vector, float limit) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z) &&
           std::abs(vector.x) <= limit && std::abs(vector.y) <= limit && std::abs(vector.z) <= limit;
}

std::optional<Vec3> ReadVector(const wire::Value* value, float limit) {
    if (!value) return std::nullopt;
    const wire::Float3* numbers = value->If<wire::Float3>();
    if (!numbers) return std::nullopt;
    const Vec3 vector{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    if (!Finite(vector, limit)) return std::nullopt;
    return vector;
}

/// Angles beyond this many degrees are no turn a sender makes.
constexpr float kAngleLimit = 3600;

}  // namespace

namespace arg {

// A present false is an optional that holds false, so a caller has to test for a value before it
// looks at the flag. A whole number 0 or 1 is not taken as a flag.
std::optional<bool> Flag::Read(const wire::Value* value) const {
    if (!value) return std::nullopt;
    const bool* flag = value->If<bool>();
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<int> Int::Read(const wire::Value* value) const {
    if (!value) return std::nullopt;
    const std::int32_t* number = value->If<std::int32_t>();
    if (!number || *number < min || *number > max) return std::nullopt;
    return *number;
}

// Checks the range only: -1 passes and -2 does not, and nothing here looks for a player with that
// number.
std::optional<int> Actor::Read(const wire::Value* value) const {
    return Int{-1, std::numeric_limits<int>::max()}.Read(value);
}

std::optional<float> Number::Read(const wire::Value* value) const {
    if (!value) return std::nullopt;
    float number = 0;
    if (const float* real = value->If<float>()) {
        number = *real;
    } else if (const std::int32_t* whole = value->If<std::int32_t>()) {
        number = static_cast<float>(*whole);
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number) || number < min || number > max) return std::nullopt;
    return number;
}

std::optional<Vec3> Position::Read(const wire::Value* value) const {
    return ReadVector(value, kWorldLimit);
}

std::optional<Vec3> Angles::Read(const wire::Value* value) const {
    return ReadVector(value, kAngleLimit);
}

// The limit counts bytes, not characters, and an empty text passes, unlike in field::Word.
std::optional<std::string> Text::Read(const wire::Value* value) const {
    if (!value) return std::nullopt;
    const std::string* text = value->If<std::string>();
    if (!text || text->size() > maxBytes) return std::nullopt;
    return *text;
}

// An absent argument gives a default Value, which is a result; nullopt is kept for refusal. Empty
// values, flags, finite floats and whole numbers pass unchanged. A NaN or infinite float fails its
// test, is no whole number either and so ends in nullopt, as a string does.
std::optional<wire::Value> Setting::Read(const wire::Value* value) const {
    if (!value) return wire::Value();
    if (std::holds_alternative<std::monostate>(value->variant) || value->If<bool>()) return *value;
    if (const float* number = value->If<float>(); number && std::isfinite(*number)) return *value;
    if (value->If<std::int32_t>()) return *value;
    return std::nullopt;
}

}  // namespace arg

namespace field {

std::optional<std::string> Word::Read(std::string_view text) const {
    if (text.empty() || text.size() > maxBytes) return std::nullopt;
    return std::string(text);
}

std::optional<int> Int::Read(std::string_view text) const {
    const std::optional<int> number = ParseInt(text);
    if (!number || *number < min || *number > max) return std::nullopt;
    return number;
}

std::optional<float> Number::Read(std::string_view text) const {
    const std::optional<float> number = ParseFloat(text);
    if (!number || *number < min || *number > max) return std::nullopt;
    return number;
}

// Gives a vector for any text. Numbers are taken from the left until one is missing or out of
// range, and the remaining axes keep the fallback: with a fallback of (1, 2, 3), "4,5" gives (4,
// 5, 3). Numbers after the third are ignored.
std::optional<Vec3> Vector::Read(std::string_view text) const {
    Vec3 vector = fallback;
    const std::vector<std::string> numbers = Split(text, ',');
    for (int i = 0; i < 3; ++i) {
        const std::optional<float> number =
            i < static_cast<int>(numbers.size()) ? ParseFloat(numbers[i]) : std::nullopt;
        if (!number || std::abs(*number) > kWorldLimit) {
            // The sender's fault, not the game's.
            Log::Warning(format("A received vector \"{}\" has no number at {}.", Left(text, 64), i));
            break;
        }
        vector[i] = *number;
    }
    return vector;
}

// The strict counterpart of Vector: "1,2" and "1,2,3,4" are both refused, and one bad number
// refuses the whole point.
std::optional<Vec3> Point::Read(std::string_view text) const {
    const std::vector<std::string> numbers = Split(text, ',');
    if (numbers.size() != 3) return std::nullopt;
    Vec3 point{0};
    for (int i = 0; i < 3; ++i) {
        const std::optional<float> number = ParseFloat(numbers[i]);
        if (!number || std::abs(*number) > kWorldLimit) return std::nullopt;
        point[i] = *number;
    }
    return point;
}

}  // namespace field

bool Allowed(From from, const Sender& sender) {
    // Comes before the switch, so the local player passes even a rule for roles it does not hold.
    if (sender.local) return true;
    switch (from) {
        case From::Anyone: return true;
        case From::Master: return sender.master;
        case From::MainPlayer: return sender.mainPlayer;
        case From::HeadTeacher: return sender.headTeacher;
        case From::HeadTeacherOrMain: return sender.headTeacher || sender.mainPlayer;
        case From::Administrator: return sender.administrator;
    }
    return false;
}

namespace {

bool Open(When when, const Gates& gates) {
    switch (when) {
        case When::Always: return true;
        case When::InGame: return gates.started;
        case When::BeforeGame: return !gates.started;
        case When::InGameOrChat: return gates.started || gates.chat;
    }
    return false;
}

}  // namespace

Inbox::Inbox(std::vector<Rule> calls, std::vector<Rule> events, std::vector<Rule> actions)
    : calls(std::move(calls)), events(std::move(events)), actions(std::move(actions)) {}

bool Inbox::Call(const std::string& name, const wire::Value& arguments, const Sender& sender, const Gates& gates) {
    return Apply(calls, "call", name, arguments, sender, gates);
}

bool Inbox::Event(int code, const wire::Value& payload, const Sender& sender, const Gates& gates) {
    // Rules are found by text, so the rule for event code 7 must have the name "7".
    return Apply(events, "event", std::to_string(code), payload, sender, gates);
}

bool Inbox::Apply(const std::vector<Rule>& table, std::string_view kind, const std::string& name,
                  const wire::Value& arguments, const Sender& sender, const Gates& gates) {
    const auto rule = std::ranges::find(table, name, &Rule::name);
    if (rule == table.end()) {
        // One entry a sender for every unknown name, so that inventing names cannot fill the list of refusals.
        Refuse(sender, format("unknown {}", kind), format("\"{}\" is not known", Left(name, 32)));
        return false;
    }
    // A message at the wrong moment is dropped without a log entry. As this precedes the check of
    // the sender, a sender without the right leaves no entry then either.
    if (!Open(rule->when, gates)) return false;
    const std::string what = format("{} {}", kind, name);
    if (!Allowed(rule->from, sender)) {
        Refuse(sender, what, "the sender may not send it");
        return false;
    }
    const wire::List* list = arguments.If<wire::List>();
    // Brings every payload to one shape: a list gives its elements, an empty value no inputs, and
    // a bare value such as 5 one input. A call whose single argument is itself a list therefore
    // has to be wrapped in another list. Both local lists must live as long as inputs, which only
    // refers to one of them.
    const wire::List single{arguments};
    const wire::List none;
    const wire::List& inputs = list ? *list : std::holds_alternative<std::monostate>(arguments.variant) ? none : single;
    // Only a surplus is refused here. With two known arguments, three stop at this point while one
    // goes on, so the handler has to cope with absent inputs.
    if (inputs.size() > rule->arguments) {
        Refuse(sender, what, format("{} arguments where {} are known", inputs.size(), rule->arguments));
        return false;
    }
    std::string refusal;
    if (!rule->handle(sender, inputs, refusal)) {
        Refuse(sender, what, refusal);
        return false;
    }
    return true;
}

bool Inbox::Action(std::string_view action, const Sender& sender) {
    const auto rule = std::ranges::find_if(actions, [&](const Rule& candidate) {
        // A name ending in a colon matches as a prefix, any other name only as a whole. The first
        // match wins, so a rule "A:B:" must stand before "A:", which would otherwise take "A:B:3"
        // with the fields "B" and "3".
        return candidate.name.ends_with(':') ? action.starts_with(candidate.name) : action == candidate.name;
    });
    if (rule == actions.end()) return false;
    // Uses the rule's name and not the received text, so that changing field values do not count
    // as new kinds of refusal.
    const std::string what = "action " + rule->name;
    if (!Allowed(rule->from, sender)) {
        Refuse(sender, what, "the sender may not send it");
        return false;
    }
    // The fields are views into the action's text, so a handler must copy what it keeps. For a
    // rule "A:", the text "A:3::7" gives "3", an empty field and "7", and "A:" alone gives one
    // empty field. A prefix rule therefore needs to know at least one field.
    std::vector<std::string_view> fields;
    if (rule->name.ends_with(':')) {
        std::string_view rest = action.substr(rule->name.size());
        for (std::size_t colon = rest.find(':'); colon != std::string_view::npos; colon = rest.find(':')) {
            fields.push_back(rest.substr(0, colon));
            rest.remove_prefix(colon + 1);
        }
        fields.push_back(rest);
    }
    if (fields.size() > rule->arguments) {
        Refuse(sender, what, format("{} fields where {} are known", fields.size(), rule->arguments));
        return false;
    }
    std::string refusal;
    if (!rule->handleFields(sender, fields, refusal)) {
        Refuse(sender, what, refusal);
        return false;
    }
    return true;
}

// Asking also records: the pair of actor and kind is inserted, and the answer is true only if it
// was new. A separate call before Refuse would keep that entry out of the log.
bool Inbox::FirstRefusal(const Sender& sender, std::string_view kind) {
    return refused.emplace(sender.player.actor, std::string(kind)).second;
}

// The reason is not part of the key. If a player's call is refused for too many arguments and
// later for a bad value, only the first is logged.
void Inbox::Refuse(const Sender& sender, std::string_view kind, std::string_view reason) {
    if (!FirstRefusal(sender, kind)) return;
    Log::Warning(format("[Multiplayer] Refused the {} from player {} ({}): {}.", kind, sender.player.actor,
                        Left(sender.player.nickname, 32), reason));
}

}  // namespace zt::net
