#pragma once

#include <string_view>
#include <vector>

/// One function for each group of figures; it throws when its run went wrong.
namespace zt::bench {

void MeasureSchool();
/// Each of the school's figures of simulation alone, short enough to count the instructions of.
void MeasureCastSimulation();
void MeasurePlainSimulation();
void MeasureRelay();
void MeasureLogins();

/// Prints "name value".
void Report(std::string_view name, double value);
/// The sample that `fraction` of all lie below.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace zt::bench
