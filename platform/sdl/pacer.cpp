/*
 * Moves a deadline on by one period per call and returns the time left until it.
 */
#include "platform/sdl/pacer.h"

namespace platform {

double Pacer::wait(double now) {
    if (!started_) {
        started_ = true;
        next_ = now;
    }
    next_ += period_;
    const double delay = next_ - now;
    if (delay < -kMaxLate) {
        next_ = now;
        return 0;
    }
    return delay > 0 ? delay : 0;
}

}  // namespace platform
