#include "platform/backends.h"

namespace platform {

std::unique_ptr<eng::Backend> make_window_backend(const Config& c) { return make_headless_backend(c); }

}  // namespace platform
