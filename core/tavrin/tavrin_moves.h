#pragma once
// tavrin's four specials on both sides and the spiral blast of special 4.
namespace eng {
class World;
}

namespace game {

// Registers the phase table and defines player_tavrin_vorsa / enemy_tavrin_vorsa
// (install_tavrin calls it).
void install_tavrin_specials(eng::World& w);

}  // namespace game
