#pragma once
// Fixed-rate pacing: one step every 1/rate seconds, measured from the first step so that
// waits do not add up to drift. A run that falls behind by more than a quarter second
// drops the backlog instead of racing to catch up (no spiral of death).
namespace platform {

class Pacer {
public:
    explicit Pacer(int steps_per_second) : period_(1.0 / (steps_per_second > 0 ? steps_per_second : 30)) {}
    // Given the time now (seconds), how long to wait before the next step.
    double wait(double now);
    double period() const { return period_; }
    static constexpr double kMaxLate = 0.25;

private:
    double period_;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace platform
