// Every sprite, sound and font the game names is in the manifest, each sprite with enough
// frames for the highest frame the game draws or tests, and every row has placeholder art.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/generate.h"
#include "core/globals.h"
#include "core/install.h"
#include "engine/assets.h"
#include "engine/world.h"
#include "game/asset_names.h"
#include "game/game.h"
#include "platform/sdl/font.h"
#include "roster/roster.h"

namespace {

// The path hangs on the FIGHTER_SOURCE_DIR macro, which the build has to define as a string, so
// the manifest read is the one in the source tree and not a copy beside the test binary.
std::string manifest_path() { return std::string(FIGHTER_SOURCE_DIR) + "/assets/manifest.txt"; }

// One row of the hand-kept list below. Frames count from zero, so a row asks for one frame more
// than its number: spr_tavrin with 108 needs 109 frames. Nothing here is derived from the game's
// code, so a change that draws a higher frame of a sprite must raise its number by hand, or the
// frame test goes on checking the old need.
struct Needed {
    const char* name;
    int max_frame;  // highest frame used; -1 where the engine's own frame counter draws it
};

// The sprites the game names and the highest frame it uses of each.
const Needed kSprites[] = {
    {"spr_tavrin", 108},
    {"spr_kelmor", 112},
    {"spr_ombrel", 87},
    {"spr_drumel", 82},
    {"spr_yoreth", 76},
    {"spr_bruvik", 81},
    {"spr_wenlo", 66},
    {"spr_feskar", 81},
    {"spr_ilvane", 87},
    {"spr_sorvel", 186},
    {"spr_qorran", 167},
    {"spr_jeskel", 118},
    {"spr_hadrel", 110},
    {"spr_plovin", 98},
    {"spr_zevrin", 125},
    {"spr_smoke", 4},
    {"spr_large_smoke", 3},
    {"spr_big_smoke", 3},
    {"spr_big_ink_splash", 3},
    {"spr_grand_ink_splash", 5},
    {"spr_explosion", 8},
    {"spr_shadow", 4},
    {"spr_shadow_left_up", 4},
    {"spr_shadow_right_up", 4},
    {"spr_shadow_left_left", 4},
    {"spr_shadow_right_right", 4},
    {"spr_chakra_charge", 9},
    {"spr_player_health_full", 1},
    {"spr_player_health_damage", 1},
    {"spr_player_chakra_full", 1},
    {"spr_player_chakra_damage", 1},
    {"spr_enemy_health_full", 1},
    {"spr_enemy_health_damage", 1},
    {"spr_enemy_chakra_full", 1},
    {"spr_enemy_chakra_damage", 1},
    {"spr_player_health_hud", 0},
    {"spr_player_chakra_hud", 0},
    {"spr_enemy_health_hud", 0},
    {"spr_enemy_chakra_hud", 0},
    {"spr_player_number", 14},
    {"spr_enemy_number", 14},
    {"spr_pause", 0},
    {"spr_left", 0},
    {"spr_right", 0},
    {"spr_up", 0},
    {"spr_down", 0},
    {"spr_a", 0},
    {"spr_b", 0},
    {"spr_vorsa", -1},
    {"spr_brelloc", -1},
    {"spr_daskel", 3},
    {"spr_light", 8},
    {"spr_raven", -1},
    {"spr_olvest_vantro", -1},
    {"spr_brannoch_glow", -1},
    {"spr_bird", 1},
    {"spr_bruvik_wolf", 10},
    {"spr_bruvik_yelvor", -1},
    {"spr_ink_splash", 3},
    {"spr_wenlo_lion", 8},
    {"spr_wenlo_snake", 2},
    {"spr_wenlo_snake_2", 6},
    {"spr_wenlo_bird", 8},
    {"spr_feskar_sword_1", 0},
    {"spr_ilvane_leafs_1", -1},
    {"spr_ilvane_leafs_2", -1},
    {"spr_ilvane_leafs_3", -1},
    {"spr_ilvane_zorun_shuriken", 3},
    {"spr_ilvane_ambrisk_no_obrin_spear", 3},
    {"spr_qorran_air_dust", 7},
    {"spr_sorvel_lion_1", 3},
    {"spr_sorvel_lion_3", 3},
    {"spr_sorvel_quelt", 1},
    {"spr_sorvel_marvosk", 3},
    {"spr_sorvel_marvosk_2", 3},
    {"spr_qorran_dromble", 15},
    {"spr_jeskel_norvel_glessen_2", 2},
    {"spr_hadrel_tolm", 3},
    {"spr_hadrel_tolm_eagle", 6},
    {"spr_plovin_shadow_line", 0},
    {"spr_back_button", 0},
    {"spr_main_menu_button", 1},
    {"spr_play_menu_button", 2},
    {"spr_pause_menu_button", 3},
    {"spr_character_select_button", 14},
    {"spr_menu_characters_right", 14},
    {"spr_menu_characters_left", 8},
    {"spr_select_stage_button", 6},
    {"spr_menu", 5},
    {"spr_logo", 0},
    {"spr_versus", 0},
    {"spr_player_tag", 1},
    {"spr_dash", 3},
    {"spr_rush", -1},
    {"spr_block", -1},
    {"spr_chakra_charge_front", -1},
    {"spr_kelmor_mulven", 6},
    {"spr_ombrel_earth_shake", 5},
    {"spr_ombrel_earth_shake_1", 5},
    {"spr_ombrel_earth_shake_2", 5},
    {"spr_yoreth_olvest_vantro", 5},
    {"spr_yoreth_morvath", 3},
    {"spr_yoreth_lurnel", 3},
    {"spr_yoreth_vexlin", 7},
    {"spr_yoreth_fanwel", 7},
    {"spr_yoreth_durmog", 13},
    {"spr_yoreth_ressak", 3},
    {"spr_yoreth_brannoch", 4},
    {"spr_bruvik_dogs", 13},
    {"spr_feskar_snake", 4},
    {"spr_feskar_sword_2", 0},
    {"spr_feskar_big_snake_1", 6},
    {"spr_feskar_big_snake_2", 6},
    {"spr_ilvane_bird", -1},
    {"spr_ilvane_spear", 4},
    {"spr_ilvane_ambrisk_spear", 2},
    {"spr_ilvane_ambrisk_no_obrin_back", 19},
    {"spr_ilvane_ambrisk_no_obrin_front", 19},
    {"spr_qorran_earth_shake", 5},
    {"spr_jeskel_kestvel", 14},
    {"spr_jeskel_norvel_glessen_1", 5},
    {"spr_jeskel_norvel_glessen_3", 2},
    {"spr_hadrel_vekt", 20},
    {"spr_plovin_shadow_1", 8},
    {"spr_plovin_shadow_2", 3},
    {"spr_plovin_shadow_3", 6},
    {"spr_plovin_shadow_4", 3},
    {"spr_zevrin_brivel", 7},
    {"spr_zevrin_earth_shake", 7},
    {"spr_zevrin_galvorn_1", 5},
    {"spr_zevrin_galvorn_2", -1},
    {"spr_zevrin_mulven_fennet_oskren", 14},
    {"spr_zevrin_galvorn_3", 5},
    {"spr_zevrin_galvorn_4", 5},
    {"spr_zevrin_meteor", 0},
    {"spr_zevrin_meteor_parts", 3},
    {"spr_splash_eye", -1},
    {"spr_splash_eye_goto", -1},
    {"spr_splash_eye_up", -1},
    {"spr_splash_eye_down", -1},
    {"spr_character_select", 1},
    {"spr_main_menu_copyrights_button", -1},
    {"spr_pause_characters", -1},
    {"spr_hitbox", -1},
    {"spr_block_pa", -1},
    {"spr_wall", -1},
};

// Each name is looked up by itself, so the order of the list has no effect on the tests. Keep the
// comma after every entry: C++ joins neighbouring string literals, so a lost comma turns two names
// into one long name and neither of the two is checked any more.
const char* const kSounds[] = {
    "snd_block", "snd_bruvik_blennik_no_wexa_1", "snd_bruvik_blennik_no_wexa_2", "snd_bruvik_blennik_no_wexa_3", 
    "snd_bruvik_blennik_no_wexa_4", "snd_bruvik_chakra_charge", "snd_bruvik_combo_1", "snd_bruvik_combo_2", 
    "snd_bruvik_combo_3", "snd_bruvik_gormish_1", "snd_bruvik_gormish_2", "snd_bruvik_gormish_3", 
    "snd_bruvik_hurt_1", "snd_bruvik_hurt_2", "snd_bruvik_hurt_3", "snd_bruvik_intro", 
    "snd_bruvik_special_hurt_1", "snd_bruvik_victory", "snd_bruvik_wolf_1", "snd_bruvik_yelvor_1", 
    "snd_chakra_charge", "snd_combo_1", "snd_combo_2", "snd_combo_3", "snd_drumel_brelloc", 
    "snd_drumel_chakra_charge", "snd_drumel_combo_1", "snd_drumel_combo_2", "snd_drumel_ebbrin_cordla_no_wexa", 
    "snd_drumel_halvorn", "snd_drumel_halvorn_2", "snd_drumel_hurt_1", "snd_drumel_hurt_2", "snd_drumel_hurt_3", 
    "snd_drumel_intro", "snd_drumel_mulven", "snd_drumel_mulven_2", "snd_drumel_special_hurt_1", 
    "snd_drumel_special_hurt_2", "snd_explosion", "snd_fall", "snd_feskar_big_snake_1", "snd_feskar_big_snake_2", 
    "snd_feskar_big_snake_3", "snd_feskar_big_snake_4", "snd_feskar_combo_1", "snd_feskar_combo_2", 
    "snd_feskar_combo_3", "snd_feskar_hurt_1", "snd_feskar_hurt_2", "snd_feskar_hurt_3", "snd_feskar_intro", 
    "snd_feskar_lomast_1", "snd_feskar_lomast_2", "snd_feskar_lomast_3", "snd_feskar_snakes_1", 
    "snd_feskar_snakes_2", "snd_feskar_special_2_1", "snd_feskar_special_2_2", "snd_feskar_special_hurt_1", 
    "snd_feskar_special_hurt_2", "snd_feskar_standup", "snd_feskar_victory", "snd_fire", "snd_fire_2", 
    "snd_hadrel_combo_1", "snd_hadrel_combo_2", "snd_hadrel_combo_3", "snd_hadrel_hurt_1", "snd_hadrel_hurt_2", 
    "snd_hadrel_hurt_3", "snd_hadrel_intro", "snd_hadrel_plinder_1", "snd_hadrel_plinder_2", 
    "snd_hadrel_special_2", "snd_hadrel_special_4_2", "snd_hadrel_special_4_3", "snd_hadrel_special_hurt_1", 
    "snd_hadrel_tolm", "snd_hadrel_victory", "snd_hit_blade", "snd_hit_blunt", "snd_hit_final", "snd_hit_snake", 
    "snd_ilvane_combo_1", "snd_ilvane_combo_2", "snd_ilvane_combo_3", "snd_ilvane_hurt_1", "snd_ilvane_hurt_2", 
    "snd_ilvane_hurt_3", "snd_ilvane_intro", "snd_ilvane_leafs", "snd_ilvane_leafs_2", "snd_ilvane_special_1", 
    "snd_ilvane_special_2", "snd_ilvane_special_2_1", "snd_ilvane_special_3", "snd_ilvane_special_3_1", 
    "snd_ilvane_special_4", "snd_ilvane_special_4_1", "snd_ilvane_special_4_2", "snd_ilvane_special_hurt_1", 
    "snd_ilvane_special_hurt_2", "snd_ilvane_step", "snd_ink_splash", "snd_jeskel_combo_1", "snd_jeskel_combo_2", 
    "snd_jeskel_combo_3", "snd_jeskel_hurt_1", "snd_jeskel_hurt_2", "snd_jeskel_hurt_3", "snd_jeskel_intro", 
    "snd_jeskel_kestvel", "snd_jeskel_norvel_glessen_1", "snd_jeskel_norvel_glessen_2", 
    "snd_jeskel_norvel_glessen_4", "snd_jeskel_special_hurt_1", "snd_jeskel_victory", "snd_jeskel_vorsa_2", 
    "snd_jeskel_vorsa_3", "snd_jump", "snd_jump_2", "snd_kelmor_brelloc", "snd_kelmor_brelloc_2", 
    "snd_kelmor_chakra_charge", "snd_kelmor_combo", "snd_kelmor_combo_1", "snd_kelmor_combo_2", 
    "snd_kelmor_daskel", "snd_kelmor_daskel_2", "snd_kelmor_daskel_3", "snd_kelmor_hurt_1", "snd_kelmor_hurt_2", 
    "snd_kelmor_hurt_3", "snd_kelmor_intro", "snd_kelmor_mulven", "snd_kelmor_mulven_2", "snd_kelmor_nolvet", 
    "snd_kelmor_nolvet_charge", "snd_kelmor_nolvet_charge_2", "snd_kelmor_special_hurt_1", 
    "snd_kelmor_special_hurt_2", "snd_kelmor_victory", "snd_ombrel_chakra_charge", "snd_ombrel_combo_1", 
    "snd_ombrel_combo_2", "snd_ombrel_fendry_no_wexa", "snd_ombrel_fendry_no_wexa_2", 
    "snd_ombrel_fendry_no_wexa_3", "snd_ombrel_hurt_1", "snd_ombrel_hurt_2", "snd_ombrel_hurt_3", 
    "snd_ombrel_intro", "snd_ombrel_roskel_trelvin_2", "snd_ombrel_special_hurt_1", "snd_ombrel_special_hurt_2", 
    "snd_ombrel_trelvin", "snd_ombrel_trelvin_2", "snd_ombrel_trelvin_3", "snd_ombrel_victory", 
    "snd_plovin_combo_1", "snd_plovin_combo_2", "snd_plovin_hurt_1", "snd_plovin_hurt_2", "snd_plovin_hurt_3", 
    "snd_plovin_intro", "snd_plovin_shadow", "snd_plovin_special_2_1", "snd_plovin_special_2_2", 
    "snd_plovin_special_hurt_1", "snd_plovin_urvan", "snd_plovin_victory", "snd_plovin_vosk_tarro_no_wexa", 
    "snd_plovin_whip", "snd_qorran_chakra_charge", "snd_qorran_combo_1", "snd_qorran_combo_2", 
    "snd_qorran_combo_3", "snd_qorran_hurt_1", "snd_qorran_hurt_2", "snd_qorran_hurt_3", "snd_qorran_intro", 
    "snd_qorran_special_1_1", "snd_qorran_special_1_2", "snd_qorran_special_1_3", "snd_qorran_special_2_1", 
    "snd_qorran_special_3_1", "snd_qorran_special_4_1", "snd_qorran_special_4_2", "snd_qorran_special_hurt_1", 
    "snd_qorran_special_hurt_2", "snd_qorran_victory", "snd_shadow", "snd_smoke", "snd_snakes", 
    "snd_sorvel_chakra_charge", "snd_sorvel_combo_1", "snd_sorvel_combo_2", "snd_sorvel_combo_3", 
    "snd_sorvel_hurt_1", "snd_sorvel_hurt_2", "snd_sorvel_hurt_3", "snd_sorvel_intro", "snd_sorvel_special_1_1", 
    "snd_sorvel_special_1_2", "snd_sorvel_special_2_1", "snd_sorvel_special_2_2", "snd_sorvel_special_2_3", 
    "snd_sorvel_special_2_4", "snd_sorvel_special_4_1", "snd_sorvel_special_hits_1", "snd_sorvel_special_hits_2", 
    "snd_sorvel_special_hits_3", "snd_sorvel_special_hurt_1", "snd_sorvel_special_hurt_2", 
    "snd_sorvel_special_quelt", "snd_sorvel_victory", "snd_special", "snd_step", "snd_tavrin_chakra_charge", 
    "snd_tavrin_combo", "snd_tavrin_combo_1", "snd_tavrin_combo_2", "snd_tavrin_hurt_1", "snd_tavrin_hurt_2", 
    "snd_tavrin_hurt_3", "snd_tavrin_intro", "snd_tavrin_special_hurt_1", "snd_tavrin_special_hurt_2", 
    "snd_tavrin_tarnek_claw", "snd_tavrin_tarnek_claw_attack", "snd_tavrin_victory", "snd_tavrin_vorsa", 
    "snd_tavrin_vorsa_charge", "snd_tavrin_vorsa_charge_2", "snd_tavrin_welko_charge", 
    "snd_tavrin_welko_golvi_shuriken", "snd_thunder", "snd_wenlo_bird_1", "snd_wenlo_bird_2", 
    "snd_wenlo_combo_1", "snd_wenlo_combo_2", "snd_wenlo_hurt_1", "snd_wenlo_hurt_2", "snd_wenlo_hurt_3", 
    "snd_wenlo_intro", "snd_wenlo_lion", "snd_wenlo_snake", "snd_wenlo_special_hurt_1", "snd_wenlo_urvan", 
    "snd_wenlo_vaskel_torple", "snd_wenlo_victory", "snd_yoreth_combo_1", "snd_yoreth_combo_2", 
    "snd_yoreth_hurt_1", "snd_yoreth_hurt_2", "snd_yoreth_intro", "snd_yoreth_morvath_1", "snd_yoreth_morvath_2", 
    "snd_yoreth_nekkel_sarvo", "snd_yoreth_nekkel_sarvo_2", "snd_yoreth_olvest_vantro", 
    "snd_yoreth_olvest_vantro_2", "snd_yoreth_olvest_vantro_3", "snd_yoreth_olvest_vantro_4", 
    "snd_yoreth_special_hurt_1", "snd_yoreth_victory", "snd_zevrin_brivel", "snd_zevrin_combo_1", 
    "snd_zevrin_combo_2", "snd_zevrin_galvorn_1", "snd_zevrin_galvorn_2", "snd_zevrin_hurt_1", 
    "snd_zevrin_hurt_2", "snd_zevrin_hurt_3", "snd_zevrin_intro", "snd_zevrin_meteor_1", "snd_zevrin_meteor_2", 
    "snd_zevrin_mulven", "snd_zevrin_special_hurt_1", "snd_zevrin_victory", "snd_zevrin_wolbry_dulvane", };

// GoogleTest builds a new fixture object for each TEST_F, so every test below starts from its own
// freshly loaded assets and none depends on what ran before it. The AssetNames tests do not use
// it, because they need the assets that belong to a world.
class ManifestTest : public ::testing::Test {
protected:
    // The loader's result is compared as text, so a failure prints what it returned. A fatal
    // failure in SetUp makes GoogleTest skip the test body, which is why the tests can use the
    // assets without checking them again.
    void SetUp() override { ASSERT_EQ(assets.load_manifest(manifest_path()), ""); }
    eng::Assets assets;
};

TEST_F(ManifestTest, EverySpriteHasTheFramesTheGameUses) {
    // The loop goes from the game's names to the manifest. A manifest row that is missing from
    // this list is not noticed here; the placeholder art test at the end walks the rows
    // themselves.
    for (const auto& n : kSprites) {
        const eng::SpriteId id = assets.find_sprite(n.name);
        // This is an ASSERT because the next line uses the id to fetch the sprite, and kNone is no
        // sprite's id. It ends the whole test at the first missing name, so later rows are not
        // reported until that one is in the manifest.
        ASSERT_NE(id, eng::kNone) << n.name;
        // More frames than needed are fine, fewer are not: spr_smoke with 4 needs at least 5. A
        // row with -1 needs at least 0, so for those sprites the check that counts is the one
        // above, that the name exists. Being an EXPECT, it lets one run list every sprite that is
        // too short.
        EXPECT_GE(assets.sprite_at(id).frames, n.max_frame + 1) << n.name;
    }
}

TEST_F(ManifestTest, EverySoundAndTheFontResolve) {
    // Only the id is tested and nothing is fetched with it, so an EXPECT is enough and one run
    // lists all the missing sounds.
    for (const char* s : kSounds) EXPECT_NE(assets.find_sound(s), eng::kNone) << s;
    bool font = false;
    // The fonts are searched by name one after another. Once font is true it stays true, so the
    // position of fnt_tavrin among them does not matter and further fonts do no harm.
    for (const auto& f : assets.fonts()) font = font || f.name == "fnt_tavrin";
    EXPECT_TRUE(font);
}

// The names the game checks at start are every name it uses: each of the lists above (kept
// apart from the game, with the frames each sprite needs) is among them, and the game's
// own manifest holds them all. A trace field that looks like a sound name is not one.
TEST(AssetNames, TheGameChecksEveryNameItUses) {
    // Globals outlive a single test when several run in one process, so they are reset before the
    // world is built. Without this the outcome could depend on which tests ran earlier.
    game::reset_globals();
    eng::World w;
    // The game is given the assets directory, not the manifest file that the fixture loads. The
    // ASSERT stops the test here if loading fails, since everything below reads from this world.
    ASSERT_EQ(game::load_game(w, std::string(FIGHTER_SOURCE_DIR) + "/assets"), "");
    const game::AssetNames used = game::asset_names_used(w);
    // Binary search needs both name lists sorted in ascending std::string order, so
    // asset_names_used has to keep returning them that way. On an unsorted list a name that is
    // present could be reported as absent, and the check for an absent name below would prove
    // nothing.
    auto has = [](const std::vector<std::string>& v, const std::string& n) { return std::binary_search(v.begin(), v.end(), n); };
    // These two loops test one direction only: every name in the lists above must be among the
    // used ones. A name the game uses but the lists lack passes them unnoticed.
    for (const auto& n : kSprites) EXPECT_TRUE(has(used.sprites, n.name)) << n.name;
    for (const char* s : kSounds) EXPECT_TRUE(has(used.sounds, s)) << s;
    // The list above holds snd_jump, one letter away, so this guards against names being gathered
    // by their snd_ prefix alone.
    EXPECT_FALSE(has(used.sounds, "snd_jmp"));
    // This covers what the loops cannot see: it works from the world and not from the two lists,
    // so a name they leave out can still be reported as missing from the manifest.
    EXPECT_EQ(game::missing_assets(w, "manifest.txt"), "");
}

// A roster character the world lacks is named, not skipped with its sounds unchecked.
TEST(AssetNames, ARosterCharacterNotInstalledIsNamed) {
    game::reset_globals();
    eng::World w;
    // Using install_core in place of load_game is what leaves the gap in the roster that the test
    // needs.
    game::install_core(w);  // tavrin alone: the first other roster key is missing
    try {
        // The returned names are dropped; only the exception matters. An exception of a type not
        // derived from std::logic_error is not caught below and fails the test as well.
        game::asset_names_used(w);
        // Reached only if the call above did not throw. FAIL records a fatal failure and returns
        // from the test, so it does not pass through the catch block.
        FAIL() << "no refusal";
    } catch (const std::logic_error& e) {
        // Index 1 relies on tavrin being the first roster key and on the keys being checked in
        // roster order. If another character is put first, the name in the message changes and
        // this line must follow. The STREQ form compares the characters, where EXPECT_EQ on two
        // char pointers would compare addresses.
        EXPECT_STREQ(e.what(), ("roster character '" + game::roster_keys()[1] + "' is not installed").c_str());
    }
}

TEST_F(ManifestTest, VoicesOutlastImpacts) {
    // The start values lie beyond any plausible length, so the first matching sound replaces them:
    // 1 << 30 is 1073741824, and 0 is below any real length. If the manifest had no sound of a
    // kind, its start value would simply remain.
    int shortest_voice = 1 << 30, longest_impact = 0;
    // Sound ids run without gaps from 0 to sound_count() - 1, so counting up visits every sound,
    // including those not named in the list above.
    for (eng::SoundId i = 0; i < assets.sound_count(); ++i) {
        const auto& s = assets.sound_at(i);
        // Lengths are in game steps: at 30 steps a second a length of 30 lasts one second. Sounds
        // of other kinds, such as effect, take no part in the comparison.
        if (s.kind == "voice") shortest_voice = std::min(shortest_voice, s.length);
        if (s.kind == "impact") longest_impact = std::max(longest_impact, s.length);
    }
    // Comparing the two extremes settles every pair at once: if the shortest voice beats the
    // longest impact, each voice outlasts each impact. The comparison is strict, so 9 against 8
    // passes and 8 against 8 fails.
    EXPECT_GT(shortest_voice, longest_impact);
}

// Each row draws something: its first and last frames have visible pixels (except the
// masks that are meant to be invisible), and no row falls back to the unknown-kind marker.
TEST_F(ManifestTest, EveryRowHasPlaceholderArt) {
    // One font serves all the rows, and generate_frame receives a pointer to it, so it has to be
    // open before the loop and live until the loop ends.
    platform::GameFont font;
    ASSERT_EQ(font.open("", 16), "");
    for (eng::SpriteId id = 0; id < assets.sprite_count(); ++id) {
        const eng::Sprite& sp = assets.sprite_at(id);
        // This stands before the skip below, so hidden must itself be a known kind.
        EXPECT_TRUE(art::known_kind(sp.kind)) << sp.name << " kind '" << sp.kind << "'";
        // Hidden sprites are the invisible masks; they would fail the count of visible pixels, so
        // they are left out once their kind has been checked.
        if (sp.kind == "hidden") continue;
        // For a sprite of 9 frames this draws frames 0 and 8, and the ones between are not looked
        // at. A sprite of one frame has frame 0 drawn twice, which is harmless. Each row needs at
        // least one frame, since a count of 0 would ask for frame -1.
        for (int f : {0, sp.frames - 1}) {
            const art::Canvas c = art::generate_frame(assets, sp, f, &font);
            // Each comparison in the loop adds 1 or 0, so this counts the pixels whose alpha is
            // above 32 of 255. A pixel at 32 is too faint to count and one at 33 counts.
            int opaque = 0;
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x) opaque += c.at(x, y).a > 32;
            // A single visible pixel is enough. The check proves that something is drawn, not that
            // it is the right picture, and the message gives the sprite and the frame so that one
            // run lists every blank.
            EXPECT_GT(opaque, 0) << sp.name << " frame " << f;
        }
    }
}

}  // namespace
