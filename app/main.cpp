// The game: a window by default, or the headless runner with --headless.
#include <iostream>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parse_options(argc, argv, error);
    if (!options) {
        std::cerr << "fighter: " << error << "\n";
        return 2;
    }
    return app::run(*options);
}
