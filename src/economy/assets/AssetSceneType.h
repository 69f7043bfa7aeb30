#pragma once

namespace Asset {

// The groups of counters that the currency bar can show.
enum class AssetSceneType { Main, Factory, Draw };

}  // namespace Asset
