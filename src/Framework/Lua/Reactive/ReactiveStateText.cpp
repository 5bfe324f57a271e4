// What a state shows of itself: its content as indented text and its identity.
#include <uuid/uuid.h>

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/Reactive/WalkDepth.h"
#include "platform/lua/ValueText.h"

namespace Reactive {

using OrvexGames::LuaMap;

std::string ReactiveState::GetContentAsString() {
    std::string text;
    AppendContent(LuaMap::Thread(), text, 0, true);
    return text;
}

// `firstIndent` is false for a nested state, because its brace follows "name = " on a line that is
// already indented.
void ReactiveState::AppendContent(lua_State* L, std::string& out, int depth, bool firstIndent) {
    // Depth counts tabs from 0 here, but WalkDepth counts the top level as 1.
    WalkDepth::Enter(L, depth + 1, "GetContentAsString");
    const std::string indent(depth, '\t');
    if (firstIndent) out += indent;
    out += "{\n";
    Record(newKeyDependencyList_);
    const std::string inner = indent + '\t';
    for (std::size_t i = 0; i < ArrayPart.size(); ++i) {
        const Entry& slot = ArrayPart[i];
        // Empty slots are skipped but keep their numbers: with only slots 1 and 3 filled, the text
        // shows 1 and 3.
        if (!slot.Value) continue;
        Record(slot.Dependencies);
        out += inner + std::to_string(i + 1) + " = ";
        if (slot.Child) {
            slot.Child->AppendContent(L, out, depth + 1, false);
        } else {
            slot.Value->Push(L);
            out += LuaMap::ToDebugString(L, -1);
            lua_pop(L, 1);
        }
        out += '\n';
    }
    for (const auto& [name, entry] : TablePart) {
        if (!entry.Value) continue;
        Record(entry.Dependencies);
        out += inner + name + " = ";
        if (entry.Child) {
            entry.Child->AppendContent(L, out, depth + 1, false);
        } else {
            entry.Value->Push(L);
            out += lua::GeneralText(L, -1);
            lua_pop(L, 1);
        }
        out += '\n';
    }
    out += indent + "}";
}

// The identity is made at the first request and kept, so later calls return the same text.
const std::string& ReactiveState::Guid() {
    if (guid_.empty()) {
        uuid_t id;
        uuid_generate_random(id);
        // The text form of a UUID has 36 characters, and uuid_unparse_lower adds a terminating
        // zero.
        char text[37];
        uuid_unparse_lower(id, text);
        guid_ = text;
    }
    return guid_;
}

}  // namespace Reactive
