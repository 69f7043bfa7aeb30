#pragma once

namespace GameData {

// Where the player is, which decides the music: among the menus or in a run.
enum class SceneType { Main, Zumblo };

}  // namespace GameData
