// What the crew layer's operations return, by name: integer codes, 1 (or 2)
// for success, 0 for nothing to do or a plain refusal, negative values for
// errors. The numbers are part of the layer's interface and stay as they are.
#pragma once

namespace kyr2 {

// CrewManager::Init
constexpr int kCrewReady = 1;
constexpr int kCrewAddonMissing = -999;  // the crew add-on is not installed
constexpr int kCrewNoVessel = -1;

// The airlock's state: DefineAirlock and SetAirlockState take it,
// GetAirlockState returns it, or kAirlockUnknown when the crew is not ready
// or publishes no airlock.
constexpr int kAirlockClosed = 0;
constexpr int kAirlockOpen = 1;
constexpr int kAirlockUnknown = -1;

// CrewManager::LoadCrewLine
constexpr int kCrewLineTaken = 1;  // a crew line, taken or kept
constexpr int kNotACrewLine = 0;   // or one that cannot be taken

// CrewManager::EvaMember, and the engine's launch of an astronaut vessel
constexpr int kEvaOut = 1;         // out through the airlock
constexpr int kEvaHandedOver = 2;  // to the vessel docked at the airlock
constexpr int kEvaNobodyAboard = 0;
constexpr int kEvaAirlockClosed = -1;
constexpr int kEvaDockedAirlockClosed = -2;
constexpr int kEvaNoSeatDocked = -3;  // no free seat in the docked vessel
constexpr int kEvaNoSuchMember = -4;
constexpr int kEvaDockedWithoutAirlock = -5;
constexpr int kEvaFailed = -6;  // the crew is not ready, the host failed, or a hand-over waits
// The member's record cannot be written (config/ is not writable): the
// astronaut vessel would not get the member's values, so nobody leaves.
constexpr int kEvaRecordUnwritten = -7;

// CrewManager::ProcessArrivals, and the engine's scan for arrivals
constexpr int kArrivedThroughAirlock = 1;
constexpr int kArrivedByHandover = 2;
constexpr int kNoArrival = 0;
constexpr int kArrivalsNotReady = -1;
// A member handed over to this vessel whose record is missing or holds
// another member's values: taken in from the values the hand-over vessel
// carries, under a name of the layer's own, as the record held the name.
constexpr int kArrivedWithoutRecord = 3;

}  // namespace kyr2
