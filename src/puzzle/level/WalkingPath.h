#pragma once

// Which of the roads beside the board a level uses.
enum class WalkingPath { LeftPath, RightPath, BothPath };
