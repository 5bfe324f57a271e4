/*
 * Publishes key codes to scripts as static numbers. Special keys are listed one by one, while the
 * digit and letter keys are generated in loops from the first of their run.
 */
#include <string>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/KeyCode.h"

namespace engine {

namespace {
// Counts on the enumerators of a run having consecutive values in order; a gap after first would
// bind names to the wrong keys.
KeyCode After(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }
}  // namespace

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<KeyCode>>& type) {
    OrvexGames::AddLuaEnumValues(type, {
                                           {"None", KeyCode::None},
                                           {"Backspace", KeyCode::Backspace},
                                           {"Tab", KeyCode::Tab},
                                           {"Return", KeyCode::Return},
                                           {"Escape", KeyCode::Escape},
                                           {"Space", KeyCode::Space},
                                           {"Delete", KeyCode::Delete},
                                           {"UpArrow", KeyCode::UpArrow},
                                           {"DownArrow", KeyCode::DownArrow},
                                           {"RightArrow", KeyCode::RightArrow},
                                           {"LeftArrow", KeyCode::LeftArrow},
                                       });
    // Makes Alpha0 to Alpha9; digit 3 gives "Alpha3" with the value Alpha0 + 3.
    for (int digit = 0; digit <= 9; ++digit) {
        OrvexGames::AddLuaEnumValue(type, "Alpha" + std::to_string(digit), After(KeyCode::Alpha0, digit));
    }
    // Makes A to Z; for 'C' the step is 'C' - 'A' = 2, so "C" gets the value A + 2.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        OrvexGames::AddLuaEnumValue(type, std::string(1, letter), After(KeyCode::A, letter - 'A'));
    }
}

}  // namespace engine
