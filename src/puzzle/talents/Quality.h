#pragma once

// How fine a talent is. The finer ones are offered only later in a level.
enum class Quality { Common, Boutique, Epic, Rare, Legend };
