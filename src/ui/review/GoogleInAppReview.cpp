/*
 * Runs the store's review flow in two steps, request and launch, and polls once a frame until each
 * has an outcome. An error in the request ends the routine before anything is launched.
 */
#include "ui/review/GoogleInAppReview.h"

#include "core/save/LocalData.h"
#include "engine/App.h"
#include "engine/platform/ReviewService.h"
#include "engine/scene/Routine.h"

using namespace Engine;

void GoogleInAppReview::OpenReview() {
    // First, so that the player is never asked again, whatever comes of it.
    GameData::LocalData::ShowRevive();
    StartRoutine(IE_Review());
}

Routine GoogleInAppReview::IE_Review() {
    ReviewService* service = App::Current().Options().reviewService;
    // Starts as an error, so that without a service the routine leaves through the error branch
    // and never reaches the launch through a null pointer.
    std::optional<ReviewService::Outcome> outcome = ReviewService::Outcome{"ServiceUnavailable"};
    if (service) {
        service->RequestReviewFlow();
        while (!(outcome = service->Poll())) co_await kNextFrame;
    }
    if (!outcome->error.empty()) {
        Log::Info("requestFlowOperation:{0}", outcome->error);
        co_return;
    }
    service->LaunchReviewFlow();
    while (!(outcome = service->Poll())) co_await kNextFrame;
    if (outcome->error.empty()) Log::Info("open review over !");
}
