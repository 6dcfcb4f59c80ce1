#pragma once

#include <istream>
#include <span>

#include "Hands.h"

namespace zt::drive {

/// Carries out the driver's commands. The manual is in main.cpp.
class Script {
public:
    explicit Script(Clockwork& clock) : clock(clock), hands(clock) {}

    /// Throws `Error`, naming the line, at the first failure.
    void Run(std::istream& input, std::string_view name);

private:
    using Arguments = std::span<const std::string>;

    struct Command {
        std::string_view name;
        size_t fewestArguments;
        size_t mostArguments;
        void (*run)(Script&, Arguments);
    };
    struct Verdict {
        bool holds = false;
        std::string seen;
    };

    static std::span<const Command> Commands();

    void Execute(const std::vector<std::string>& words);
    void RefuseFailures() const;
    Verdict Check(Arguments check);
    void Until(float seconds, Arguments check);
    void Click(Arguments what);
    void Walk(Arguments where);
    void Relaunch();
    void Answer();
    void Shot(const std::string& file);
    std::vector<std::string> Sounds() const;

    Clockwork& clock;
    Hands hands;
};

}  // namespace zt::drive
