#pragma once

#include <optional>
#include <span>

#include "engine/base/Xml.h"

namespace zt {

/// An animation file as it was written, shared by every animator that uses it.
class AnimatorController {
public:
    enum class Kind { Trigger, Bool, Integer };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Trigger;
        int initial = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Greater, Less };

        size_t parameter = 0;
        Test test = Test::Equal;
        int value = 0;

        bool Holds(std::span<const int> values) const;
    };

    struct Transition {
        size_t target = 0;
        bool atEnd = false;
        std::vector<Condition> conditions;
        /// The parameters that it uses up.
        std::vector<size_t> triggers;
    };

    struct Track {
        std::string path;
        std::string field;
        std::vector<float> times;  ///< rising; one a value
        std::vector<std::string> values;
        bool eased = false;
        SourceLine where;
    };

    struct Call {
        float time = 0;
        std::string binding;
        SourceLine where;
    };

    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Call> calls;  ///< in the order of time
        /// Those from any state first.
        std::vector<Transition> transitions;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;

    /// Throws `ContentError`.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);

    /// Both give an index, and throw `Error` when there is none.
    size_t StateNamed(std::string_view state) const;
    size_t ParameterNamed(std::string_view parameter, std::optional<Kind> kind) const;
};

}  // namespace zt
