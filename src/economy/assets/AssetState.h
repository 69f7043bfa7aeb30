#pragma once

namespace Asset {

// Which way a balance changes.
enum class AssetState { Add, Reduce };

}  // namespace Asset
