#pragma once

// Frame times in seconds. Game time is real time times the time scale.
namespace Engine::Time {

inline constexpr double kMaxGameDelta = 0.1;
// Sixty frames of 1/60 s must reach one second, whichever way their sum was rounded.
inline constexpr double kTolerance = 1e-5;

float Delta();
float RealDelta();
// Since the launch.
double Now();
double RealNow();
long FrameCount();

float Scale();
// Takes effect from the next frame.
void SetScale(float scale);

// The App calls this as a frame begins.
void Advance(double realSeconds);

}  // namespace Engine::Time
