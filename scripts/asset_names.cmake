# Collects the sprite, sound and room names written in the game's code, so that the game
# can check at start that its assets hold every one (see game/asset_names.h).
#
#   cmake -DOUT=FILE.cpp "-DSOURCES=A.cpp|B.h|..." -P scripts/asset_names.cmake
#
# A name is a string literal "spr_...", "snd_..." or "rm_..." that is whole (a prefix that code
# extends, such as "snd_" + key, is not one). Comments are passed over, and so are the
# field names of the trace (j.field("snd_jmp", ...) names a fighter's field, not a sound).
string(REPLACE "|" ";" sources "${SOURCES}")
set(names "")
foreach(src IN LISTS sources)
  file(READ "${src}" text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  string(REGEX REPLACE "field\\(\"[^\"]*\"" "" text "${text}")
  string(REGEX MATCHALL "\"(spr|snd|rm)_[A-Za-z0-9_]*[A-Za-z0-9]\"" found "${text}")
  list(APPEND names ${found})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(LENGTH names count)

set(body "// Made by scripts/asset_names.cmake from the game's sources: the ${count} sprite, sound and\n")
string(APPEND body "// room names written in its code. Do not edit; it is made again when a source changes.\n")
string(APPEND body "#include \"game/asset_names.h\"\n\nnamespace game {\n\n")
string(APPEND body "const std::vector<std::string>& asset_names_in_code() {\n")
string(APPEND body "    static const std::vector<std::string> names = {\n")
foreach(n IN LISTS names)
  string(APPEND body "        ${n},\n")
endforeach()
string(APPEND body "    };\n    return names;\n}\n\n}  // namespace game\n")

file(WRITE "${OUT}" "${body}")
