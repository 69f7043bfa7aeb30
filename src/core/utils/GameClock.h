#pragma once

#include <cstdint>

#include "engine/platform/DateTime.h"

// The time by which the game gives what it gives by the day or by the hour: claims, pay for time away,
// boosts, recharge days. The player can set the wall clock to anything, and the game has no other time to
// trust, so it keeps the latest time it has seen.
//
// - A wall clock up to a day behind that time was set back: the game's time stands at the latest time seen
//   and moves on with real time while the game runs, so a set-back clock gains nothing.
// - A wall clock more than a day behind it was put right: the game goes on from the wall clock, and every
//   time saved before is moved back by as much as the clock was, so that a claim made on the day the clock
//   was left counts on the day it was put right, and a boost keeps what it had left.
// - A wall clock ahead of it is believed, so a clock moved on by more than a day can bring rewards early.
namespace Utils::GameClock {

Engine::DateTime Now();
// The game's time read on the universal clock: the wall clock's universal time, moved as far as `Now()` is.
Engine::DateTime UtcNow();
// A time that the game saved at `Now()` (or a span on from such a time), as the game now counts it.
Engine::DateTime Saved(Engine::DateTime time);
// Whether the game's time is on a later date than a time saved.
bool IsLaterDay(Engine::DateTime then);
// What is left of the game's day, for a countdown to the next.
float SecondsToMidnight();

// The same for local time stamps in seconds.
std::int64_t NowStamp();
std::int64_t SavedStamp(std::int64_t seconds);

// Moves the game's time on by the real time that has passed since the last call; the one-second tick calls
// it.
void Tick(double realSeconds);

}  // namespace Utils::GameClock
