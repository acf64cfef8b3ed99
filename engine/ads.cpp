/*
 * Runs a load, ready, show cycle in which step() counts pending_ down and ready_ marks the one ad
 * in stock; a load is accepted only after a successful init and while neither is set.
 */
#include "engine/ads.h"

namespace eng {

void Ads::init(const std::string& unit_id) {
    if (platform_ != PlatformType::android) return;
    initialised_ = true;
    unit_id_ = unit_id;
}

void Ads::load_interstitial() {
    if (!initialised_ || ready_ || pending_ >= 0) return;
    ++loads_;
    pending_ = kAnswerDelay;
}

std::string Ads::interstitial_status() const { return ready_ ? "Ready" : "Not Ready"; }

void Ads::show_interstitial() {
    if (!ready_) return;
    ready_ = false;
    ++shows_;
}

std::vector<AsyncMap> Ads::step() {
    std::vector<AsyncMap> out;
    // The 150th step after a load sets ready_ and returns the event together.
    if (pending_ > 0 && --pending_ == 0) {
        pending_ = -1;
        ready_ = true;
        out.push_back(AsyncMap{{"type", std::string("interstitial_load")}, {"loaded", true}, {"width", 0.0}, {"height", 0.0}});
    }
    return out;
}

}  // namespace eng
