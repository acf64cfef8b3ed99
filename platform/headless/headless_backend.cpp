#include "engine/world.h"
#include "platform/backends.h"

namespace platform {

namespace {

class HeadlessBackend : public eng::Backend {
public:
    std::string open(eng::World& w) override {
        w.draw().set_renderer(&renderer_);
        return "";
    }
    bool pump(eng::World&) override { return true; }
    std::string screenshot(const std::string&) override { return "screenshots are not available in this build"; }

private:
    eng::Renderer renderer_;
};

}  // namespace

std::unique_ptr<eng::Backend> make_headless_backend(const Config&) { return std::make_unique<HeadlessBackend>(); }

}  // namespace platform
