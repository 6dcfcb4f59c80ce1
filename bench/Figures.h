#pragma once

#include <string_view>
#include <vector>

/// One function for each group of figures; it throws when its run went wrong.
namespace zt::bench {

void MeasureSchool();
void MeasureRelay();
void MeasureLogins();

/// Prints "name value".
void Report(std::string_view name, double value);
/// The sample that `fraction` of all lie below.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace zt::bench
