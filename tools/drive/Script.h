#pragma once

#include <istream>
#include <map>
#include <span>

#include "Hands.h"
#include "engine/base/Files.h"

namespace zt::drive {

/// Carries out the driver's commands. The manual is in main.cpp.
class Script {
public:
    /// `exchange` is the folder that the players of one play share, or empty.
    Script(Clockwork& clock, Path exchange) : clock(clock), hands(clock), exchange(std::move(exchange)) {}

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

    /// Carries out one line; `place` names it in a failure, and becomes `where` once the line is under way.
    void Perform(const std::string& line, std::string place, std::string& where);
    /// The lines of a repeat, with their numbers, up to its end; `number` is left at the end's.
    static std::vector<std::pair<int, std::string>> ReadBlock(std::istream& input, int& number);
    static int Passes(const std::vector<std::string>& words);
    void Execute(const std::vector<std::string>& words);
    void RefuseFailures() const;
    Verdict Check(Arguments check);
    void Until(float seconds, Arguments check);
    void Click(Arguments what);
    void Walk(Arguments where);
    void Answer();
    void Shot(const std::string& file);
    /// Draws the screen as a shot would, with every picture whole.
    static void Draw();
    std::vector<std::string> Sounds() const;
    void Publish(Arguments what);
    void Launch(const std::string& link);
    std::optional<std::string> Published(const std::string& name) const;
    std::string WithPublished(const std::string& line) const;

    Clockwork& clock;
    Hands hands;
    Path exchange;
    /// What this player has published, when no other player shares a folder with him.
    std::map<std::string, std::string> kept;
};

}  // namespace zt::drive
