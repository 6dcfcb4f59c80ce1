/*
 * Checks every word of the command line against a table of named measurements before it runs any,
 * then runs the chosen ones in the table's order. An unknown name prints the usage and fails, as
 * does an exception from a measurement, which also ends the run.
 */
#include <algorithm>
#include <iostream>

#include "Figures.h"

namespace {

struct Group {
    std::string_view name;
    void (*measure)();
    /// Measured when no group is named; a part of another is not.
    bool byDefault = true;
};

constexpr Group kGroups[] = {
    {"school", zt::bench::MeasureSchool},
    {"sim-cast", zt::bench::MeasureCastSimulation, false},
    {"sim-plain", zt::bench::MeasurePlainSimulation, false},
    {"relay", zt::bench::MeasureRelay},
    {"logins", zt::bench::MeasureLogins},
};

}  // namespace

/// Measures the groups that are named, or all the whole ones.
int main(int count, char** arguments) {
    const std::vector<std::string_view> wanted(arguments + 1, arguments + count);
    for (const std::string_view name : wanted) {
        if (std::ranges::count(kGroups, name, &Group::name) > 0) continue;
        std::cerr << "Usage: zentrope-bench [GROUP...], of:";
        for (const Group& group : kGroups) std::cerr << ' ' << group.name;
        std::cerr << '\n';
        return EXIT_FAILURE;
    }
    try {
        for (const Group& group : kGroups) {
            // With no names, sim-cast and sim-plain are left out. A group named twice is still
            // measured once, since the loop goes over the table.
            if (wanted.empty() ? group.byDefault : std::ranges::count(wanted, group.name) > 0) group.measure();
        }
    } catch (const std::exception& failure) {
        std::cerr << "zentrope-bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
