#pragma once
// bruvik's four specials on both sides, as a table of phases.
namespace game {

// Registers the phase table of the key "bruvik".
void install_bruvik_specials();

}  // namespace game
