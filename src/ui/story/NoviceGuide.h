#pragma once

#include <set>

#include "core/Singleton.h"

namespace Guide {

// Leads a new player through the first run: a welcome, the settings, then a hand that shows how to move a
// piece. It lives on that run's level, so another tutorial run starts it afresh.
class NoviceGuide : public Singleton<NoviceGuide> {
public:
    // Each of these shows its step once.
    void ShowGuide(const std::string& id);
    void ShowHandleGuide();

private:
    void OnStart() override;
    void ShowSettings();
    void SwingHand();

    std::set<std::string> doneGuide;
};

}  // namespace Guide
