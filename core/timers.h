#pragma once
// The timer slots (eng::Instance::timer) whose meaning the fight's files share.
namespace game {

// A fighter's timers, handled by fighter_timer (core/frame_events.cpp). A clone uses the
// slots it has in the same meaning.
inline constexpr int kComboResetTimer = 0;    // the combo ends: back to hit 0
inline constexpr int kAttackReadyTimer = 1;   // the next combo hit may start
inline constexpr int kDashClearTimer = 2;     // the player's back-dash clearing loop
inline constexpr int kInputClearTimer = 3;    // empties the special-move input buffer
inline constexpr int kSpecial4Timer = 4;      // hand-overs of the special machine for special 4
inline constexpr int kSpecialPhaseTimer = 5;  // hand-overs of the special machine between phases
inline constexpr int kHurtResetTimer = 6;     // the stagger ends
inline constexpr int kHitImmunityTimer = 7;   // hits land again
inline constexpr int kStandUpTimer = 8;       // a knocked-down fighter may get up
inline constexpr int kAttackPaceTimer = 9;    // computer side: the next swing waits on it
inline constexpr int kDecisionPaceTimer = 10; // computer side: the next movement decision waits on it
inline constexpr int kCooldownTimer = 11;     // computer side: guard and special cooldown (only read)

// A side's HUD-drop object: kHudDropDelay steps after a loss its delayed bar may start falling.
inline constexpr int kHealthDropTimer = 0;
inline constexpr int kChakraDropTimer = 1;
inline constexpr double kHudDropDelay = 15;

}  // namespace game
