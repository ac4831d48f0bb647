// What the host and the modules cost against the bare arithmetic of a solar
// turbine unit's step, measured in one run, and the summary that sets every
// figure beside its goal. `--smoke` runs every benchmark on small fleets, to
// show that they run; its figures mean nothing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

#include "floor_figures.h"
#include "run_benchmarks.h"
#include "shared_world.h"
#include "step_benchmarks.h"

namespace {

// Takes `--smoke` out of the arguments; true when it was there.
bool TakeSmokeFlag(int& argc, char** argv) {
    bool smoke = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            smoke = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return smoke;
}

}  // namespace

int main(int argc, char** argv) {
    const kyr2bench::FleetSizes sizes =
        TakeSmokeFlag(argc, argv) ? kyr2bench::kSmokeSizes : kyr2bench::kFleetSizes;
    kyr2bench::RegisterStepBenchmarks(sizes);
    kyr2bench::RegisterRunBenchmarks(sizes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kyr2bench::FigureCollector figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    kyr2bench::ReleaseSharedWorld();
    kyr2bench::PrintSummary(std::cout, figures, sizes);
    benchmark::Shutdown();
    return 0;
}
