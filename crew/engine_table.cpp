/*
 * Keeps crew engines in one table that only grows, addressed by slot number. FreeEngineSlot finds
 * or adds a slot but does not mark it, so ClaimEngineSlot must run before the next search, or both
 * searches return the same slot.
 */
#include <deque>

#include "crew_engine.h"

namespace kyr2 {

namespace {

struct EngineSlot {
    CrewEngine engine{};
    bool held = false;
};

// Lives as long as the library; growing it moves no record.
std::deque<EngineSlot>& EngineTable() {
    static std::deque<EngineSlot> table;
    return table;
}

}  // namespace

void CrewEngine::Reset(OBJHANDLE handle) {
    *this = CrewEngine{};
    // Set after the whole-object assignment, which would otherwise wipe both values.
    scanTimer = oapiRand();
    vesselHandle = handle;
}

int FreeEngineSlot() {
    std::deque<EngineSlot>& table = EngineTable();
    for (size_t slot = 0; slot < table.size(); ++slot) {
        if (!table[slot].held) return static_cast<int>(slot);
    }
    table.emplace_back();
    return static_cast<int>(table.size() - 1);
}

void ClaimEngineSlot(int slot) {
    EngineTable()[static_cast<size_t>(slot)].held = true;
}

void ReleaseEngineSlot(int slot) {
    // Clears only the flag; the engine keeps its old contents here.
    EngineTable()[static_cast<size_t>(slot)].held = false;
}

CrewEngine& EngineAt(int slot) {
    return EngineTable()[static_cast<size_t>(slot)].engine;
}

}  // namespace kyr2
