#pragma once
// Local stand-in for the mobile-ads extension: no network, no real advertising.
//
// On Android it answers a load with an "interstitial_load" event some seconds later, as a
// real network would, reports "Ready" until the ad is shown, and counts shows. On the other platforms it is
// never initialised and its status is never "Ready", as the game expects there.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

enum class PlatformType { windows, android, ios };

// The key-value map of an asynchronous extension answer.
using AsyncValue = std::variant<std::string, double, bool>;
using AsyncMap = std::map<std::string, AsyncValue>;

class Ads {
public:
    explicit Ads(PlatformType p = PlatformType::windows) : platform_(p) {}
    void set_platform(PlatformType p) { platform_ = p; }

    void init(const std::string& unit_id);
    void load_interstitial();
    std::string interstitial_status() const;
    void show_interstitial();
    void move_banner(double x, double y) { banner_x_ = x, banner_y_ = y; }

    // Advances the stand-in by one step; answers that are due are returned for delivery.
    std::vector<AsyncMap> step();

    bool initialised() const { return initialised_; }
    int shows() const { return shows_; }
    int loads() const { return loads_; }
    const std::string& unit_id() const { return unit_id_; }
    // Steps between a load request and its answer: 5 s at the game's 30 steps per second.
    // A real network takes seconds, and the knock-out, which shows any ad that is ready in
    // each of its 80 steps, relies on no second ad being ready before the room changes.
    static constexpr int kAnswerDelay = 150;

private:
    PlatformType platform_;
    bool initialised_ = false;
    bool ready_ = false;
    int pending_ = -1;  // steps until the load answer, -1 none
    int shows_ = 0, loads_ = 0;
    std::string unit_id_;
    double banner_x_ = 0, banner_y_ = 0;
};

}  // namespace eng
