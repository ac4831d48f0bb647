// A running station costs the host no allocation per step: once the vessels
// have settled into their motions, stepping allocates nothing (no call
// recording, no trace, no log). The program's operator new counts what the
// host and the plug-ins allocate; on Windows, where each DLL keeps the
// operator new it was linked with, they all take it from the C++ runtime's
// DLL, whose calls of malloc are counted instead.
#include <gtest/gtest.h>
#include <kyr2host/simulation.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "temp_root.h"

#ifdef _WIN32
#include "runtime_malloc.h"
#endif

namespace {

std::atomic<long> allocations{0};

#ifdef _WIN32
kyr2test::MallocFunction runtimeMalloc = nullptr;

void* CountedMalloc(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return runtimeMalloc(size);
}
#endif

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(StepAllocation, TheStationStepsWithoutAllocating) {
#ifdef _WIN32
    runtimeMalloc = kyr2test::RedirectRuntimeMalloc(CountedMalloc);
    ASSERT_NE(runtimeMalloc, nullptr) << "the C++ runtime's malloc is not found";
#endif
    kyr2test::TempRoot root;
    kyr2host::SimulationOptions options;
    options.root = root.path();
    kyr2host::Simulation sim(options);
    ASSERT_TRUE(sim.LoadScenario(root.path() / "Scenarios" / "Kyr-2 station.scn"));
    // Every tracking part turning, the arrays and the radiators on their way.
    sim.Key(OAPI_KEY_K);
    for (int i = 0; i < 40; ++i) sim.Step(0.05);
    const long before = allocations.load();
    ASSERT_GT(before, 1000) << "the host's allocations are counted";
    for (int i = 0; i < 200; ++i) sim.Step(0.05);
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
