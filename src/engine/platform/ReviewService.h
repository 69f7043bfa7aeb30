#pragma once

#include <optional>
#include <string>

namespace Engine {

// The rating card of the store that the game came from. Each operation is started, then asked every frame
// until it has an outcome.
class ReviewService {
public:
    struct Outcome {
        // Empty on success.
        std::string error;
    };

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow() = 0;
    // Shows the card that was requested, if the store sees fit.
    virtual void LaunchReviewFlow() = 0;
    // Of the operation started last.
    virtual std::optional<Outcome> Poll() = 0;
};

}  // namespace Engine
