#pragma once

namespace Ui {

// How a dialog is shown and hidden: by its canvas, while its node stays active, or by its node.
enum class OpenDetailType { EnableCanvas, ActiveCanvas };

}  // namespace Ui
