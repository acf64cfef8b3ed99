#pragma once
// The fighter: the one record that every character carries, on both sides of a fight.
//
// A fight has exactly two fighters, the human's (a child of `player_pa`) and the
// computer's (a child of `enemy_pa`). Both are this class; `side` says which, and the
// per-character values come from the Character it was made for. Hit points and chakra
// are held in neutral members (hp, cha, ...); the side-named names (player_hp,
// enemy_cha_damage, ...) exist only where text or the trace needs them (side_names()).
// Phase flags and latches of a character's specials live in a small named store that
// the character declares and the trace writes.
//
// The events are implemented by the shared frame (core/frame*.cpp): Create fills the
// record, Begin Step clamps, the timers, Step, the collision events and Draw.
#include <string>
#include <vector>

#include "engine/instance.h"

namespace game {

struct Character;

enum class Side { player = 0, enemy = 1 };

inline Side other(Side s) { return s == Side::player ? Side::enemy : Side::player; }

// Names that carry the side: types reached through the side and the side-named fields.
struct SideNames {
    const char* prefix;           // "player" or "enemy": prefix of the side's effect and hitbox types
    const char* parent;           // "player_pa" / "enemy_pa"
    const char* clone_parent;     // "player_clone_pa" / "enemy_clone_pa"
    const char* hud_drop;         // "player_health_and_chakra" / "enemy_health_and_chakra"
    const char* hp;               // "player_hp" / "enemy_hp"
    const char* max_hp;           // "max_player_hp" / "max_enemy_hp"
    const char* hp_damage;        // "player_hp_damage" / "enemy_hp_damage"
    const char* cha;              // "player_cha" / "enemy_cha"
    const char* max_cha;          // "max_player_cha" / "max_enemy_cha"
    const char* cha_damage;       // "player_cha_damage" / "enemy_cha_damage"
};
const SideNames& side_names(Side s);
// The side's type name for a shared kind: side_type(Side::enemy, "hitbox") is "enemy_hitbox".
std::string side_type(Side s, const std::string& kind);

// Named numbers a character declares on its fighters: phase flags (special_2_1 ...),
// sub-phase flags, create-once latches and the few fields of its own. Declared in order,
// written to the trace in that order.
class FlagStore {
public:
    // Declares a name (with its Create value) and returns its slot; an existing name keeps
    // its slot and gets the value.
    int declare(const std::string& name, double initial = 0);
    // Slot of a name, -1 when not declared.
    int find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) >= 0; }
    double& operator[](int slot) { return values_[static_cast<size_t>(slot)]; }
    double operator[](int slot) const { return values_[static_cast<size_t>(slot)]; }
    // By name; an undeclared name throws std::runtime_error naming it.
    double& at(const std::string& name);
    double at(const std::string& name) const;
    int size() const { return static_cast<int>(names_.size()); }
    const std::string& name(int slot) const { return names_[static_cast<size_t>(slot)]; }
    void write(eng::JsonWriter& j) const;

private:
    std::vector<std::string> names_;
    std::vector<double> values_;
};

// A fighter's record as Create fills it: hit points and chakra start at their maxima.
inline constexpr double kMaxHp = 100000;
inline constexpr double kMaxChakra = 10000;
inline constexpr double kHitDamage = 1000;  // `damage`: per counted normal hit
inline constexpr double kMaxCombo = 3;      // hits in a combo

class Fighter;
// Fills the record as a fighter's Create does (core/frame_events.cpp).
void create_record(Fighter& f);

class Fighter : public eng::Instance {
public:
    Fighter(Side side, const Character& ch);

    // --- identity
    const Side side;           // which side of the fight
    const Character& ch;       // per-character data (frame ranges, sounds, durations, variants)

    // --- record: sounds and latches
    std::string sprite_key;                // `sprite`: the character key; the sheet is "spr_" + key
    eng::SoundId combo_snd_1 = eng::kNone; // impact the victim plays for this fighter's 1st hit
    eng::SoundId combo_snd_2 = eng::kNone; // ... 2nd hit
    eng::SoundId combo_snd_3 = eng::kNone; // ... 3rd hit
    double snd = 0;                        // voice latch: 1 once a voice has started; 0 re-arms
    double snd_jmp = 0;                    // take-off sound latch

    // --- record: hit points and chakra (side-named in text: player_hp / enemy_hp ...)
    double hp = kMaxHp;              // hit points
    double max_hp = kMaxHp;          // hit-point maximum, never changed
    double hp_damage = kMaxHp;       // delayed health value drawn behind hp
    double cha = kMaxChakra;         // chakra
    double max_cha = kMaxChakra;     // chakra maximum, never changed
    double cha_damage = kMaxChakra;  // delayed chakra value drawn behind cha
    double dropHealth = 0;           // 1 = the delayed health value may fall
    double dropChakra = 0;           // 1 = the delayed chakra value may fall

    // --- record: damage and the staged special
    double damage = kHitDamage;      // hit points the opponent loses per counted normal hit
    double special_damage = 0;       // per step of contact with this side's special hitbox
    double special_true = 0;         // 1 while a staged special runs
    double cam_shake = 0;            // 1 = the camera shakes
    std::string special;             // direction buffer of the special-move input
    double special_1 = 0;            // start flags of specials 1 to 4
    double special_2 = 0;
    double special_3 = 0;
    double special_4 = 0;
    FlagStore flags;                 // the character's phase flags, latches and own fields
    std::string clone;               // clone type a smoke brings where it vanishes; "" = none

    // --- record: the match
    double intro = 0;            // 1 while the intro plays
    double intro_begin = 0;      // intro form B: 1 from Create until the intro itself starts
    double start = 0;            // 1 = the intro has ended (read and reset by the match controller)
    double victory = 0;          // 1 = this fighter has won
    double defeat = 0;           // 1 = this fighter has lost
    double control = 0;          // 1 = may act on keys (player) or decisions (computer)

    // --- record: motion and state
    double xspeed = 0;           // px per step, + = right
    double yspeed = 0;           // px per step, + = down
    double ground = 0;           // 1 = standing on a floor solid
    double dash = 0;             // 1 = back-dashing
    double block = 0;            // 1 = guarding
    double can_att = 1;          // 1 = may start the next combo hit
    double can_hurt = 1;         // 1 = hits land
    double fall = 0;             // 1 = knocked down (in the air or lying)
    double standup = 0;          // 1 = may get up
    double max_combo = kMaxCombo;  // hits in a combo, never changed
    double chakra_charge = 0;    // 1 = charging chakra
    double hurt = 0;             // stagger level 0 to 3
    double combo = 0;            // current combo hit 0 to 3

    // --- record: the hand-run animation
    double animation_start = 0;
    double animation_final = 0;
    double animation_speed = 0;
    double animation_current = 0;

    // --- record: flights, hitboxes, scratch
    double dir = 0;              // direction of the fighter's own knock-out flight or recoil
    double xpawer = 0;           // horizontal power of that flight
    double ypawer = 0;           // vertical power of that flight
    eng::Instance* hitbox = nullptr;  // hitbox just created (valid in the step it was made)
    double xabs = 0;             // whole-pixel count of this step's horizontal move
    double yabs = 0;             // ... vertical move
    double movement = 0;         // computer side: current decision pick
    double movement_fall = 0;    // computer side: decision pick while the player lies down

    // --- the special machine's own bookkeeping (not a field of the record)
    int last_special = 0;        // special whose start phase ran last, 1 to 4 (0 = none yet):
                                 // the one whose special_damage is in force

    // --- the special machine's bookkeeping of start flags cleared from outside their
    // special (core/combat/start_flags.cpp); not part of the record, not traced
    struct StartBook {
        unsigned started = 0;       // bit n: the start phase of special n has run while its flag is 1
        int running_start = 0;      // the special whose start phase the machine runs now, 0 none
        bool owes_control = false;  // a dropped start had taken the opponent's control
        bool left_raised = false;   // a dropped start phase had run: what it raised has no owner
    } starts;

    // --- facing and relations
    double facing() const { return xscale; }
    void set_facing(double f) { xscale = f; }
    bool is_player() const { return side == Side::player; }
    // The opposing fighter, nullptr while it does not exist.
    Fighter* opponent() const;
    // This side's type name of a shared kind ("hitbox" -> "player_hitbox").
    std::string own_type(const std::string& kind) const { return side_type(side, kind); }

    // --- sounds (names resolved through the assets; an unknown name throws)
    void play(const std::string& sound) const;
    bool playing(const std::string& sound) const;
    // Starts the sound only when no instance of it is sounding.
    void play_once(const std::string& sound) const;
    void stop_sound(const std::string& sound) const;

    // --- events (core/frame*.cpp)
    void on_create() override;
    void on_begin_step() override;
    void on_timer(int index) override;
    void on_key_press(int code) override;
    void on_step() override;
    void on_collision(eng::Instance& other) override;
    void on_draw() override;
    void write_fields(eng::JsonWriter& j) const override;

    // Type ids this fighter uses every step, resolved at Create.
    struct Ids {
        eng::TypeId own = eng::kNone, opponent = eng::kNone;
        eng::TypeId own_clone = eng::kNone, opponent_clone = eng::kNone;
        eng::TypeId block_pa = eng::kNone, wall = eng::kNone;
        eng::TypeId opp_hitbox = eng::kNone, opp_fall_hitbox = eng::kNone, opp_special_hitbox = eng::kNone;
    };
    const Ids& ids() const { return ids_; }

private:
    friend void create_record(Fighter& f);
    Ids ids_;
};

}  // namespace game
