// The figures the floor benchmark reports: the benchmarks' names, the fleet
// sizes they run at, the collector of their best results, and the summary
// tables that set each figure beside its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kyr2bench {

// Units in the small and the large stepped fleet, and in the fleet that is
// loaded and saved.
struct FleetSizes {
    int small, large, huge;
};
inline constexpr FleetSizes kFleetSizes = {10, 10000, 100000};
inline constexpr FleetSizes kSmokeSizes = {10, 100, 1000};  // shows they run, measures nothing

// The benchmarks' names.
std::string KernelName(int units);         // the kernel, its Sun moving as the fleet's does
std::string KernelHoldingName(int units);  // the kernel, its Sun still
std::string KernelInOrbitName(int units);  // the kernel after the orbit kernel
std::string FleetName(int units);          // the fleet stepped by the host
std::string ModuleStepName(const char* className);
std::string LoadName(int units);
std::string SaveName(int units);
inline constexpr const char* kStationName = "station_scenario";

// The counters they report.
inline constexpr const char* kRealTimeFactor = "real_time_factor";
inline constexpr const char* kPerVesselLoad = "per_vessel_load";
inline constexpr const char* kPerVesselSave = "per_vessel_save";
inline constexpr const char* kPeakPerVessel = "peak_bytes_per_vessel";

// Shows the runs as the console reporter does and keeps the best value of
// every counter over a benchmark's repetitions: the least, or for the
// real-time factor the most.
class FigureCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::optional<double> Best(const std::string& benchmark, const std::string& counter) const;

private:
    std::map<std::string, std::map<std::string, double>> best_;
};

// The table of the host's figures against their goals, then the table of
// each module's step against the kernel.
void PrintSummary(std::ostream& out, const FigureCollector& figures, const FleetSizes& sizes);

}  // namespace kyr2bench
