#pragma once

// The tabs of the home screen, from left to right.
enum class MainTabType { Store, Soldier, Main, Draw, Factory };
