#include <gtest/gtest.h>

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Main.h"
#include "Framework/LuaExports.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"
#include "platform/lua/TypeTable.h"
#include "support/ShellLua.h"
#include "support/ShellStartup.h"

// Every published global, and every member of every published type, called
// with argument lists a hostile or careless script would pass. Nothing may
// crash, corrupt memory (the sanitizer build runs this too) or escape pcall.
namespace {

using OrvexGames::LuaMap;

// Member-table slots of a host type's metatables and the slot of its statics.
constexpr int kMemberSlots[] = {1, 2, 3, 4};
constexpr int kStaticSlot = 6;

// Pushes an array of the keys of the tables at the given member slots of the
// metatable at `mt` and of its bases.
void PushMemberNames(lua_State* L, int mt) {
    lua_newtable(L);
    const int names = lua_gettop(L);
    int count = 0;
    lua_pushvalue(L, mt);
    while (lua_istable(L, -1)) {
        for (int slot : kMemberSlots) {
            lua_rawgeti(L, -1, slot);
            if (lua_istable(L, -1)) {
                lua_pushnil(L);
                while (lua_next(L, -2) != 0) {
                    lua_pop(L, 1);
                    if (lua_type(L, -1) == LUA_TSTRING) {
                        lua_pushvalue(L, -1);
                        lua_rawseti(L, names, ++count);
                    }
                }
            }
            lua_pop(L, 1);
        }
        lua_rawgeti(L, -1, 5);  // the base type's metatable
        lua_remove(L, -2);
    }
    lua_pop(L, 1);
}

// Publishes "hostileTypes": for each host type, its instance metatable's
// member names and its static userdata with the statics' member names.
void PublishHostTypes(lua_State* L) {
    lua_newtable(L);
    const int types = lua_gettop(L);
    int count = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TLIGHTUSERDATA && lua_istable(L, -1)) {
            const int mt = lua_gettop(L);
            lua_rawgetp(L, mt, lua::TypeTable::HostMarker());
            const bool host = lua_toboolean(L, -1) != 0;
            lua_pop(L, 1);
            if (host) {
                lua_newtable(L);
                lua_getfield(L, mt, "__name");
                lua_setfield(L, -2, "name");
                PushMemberNames(L, mt);
                lua_setfield(L, -2, "members");
                lua_rawgeti(L, mt, kStaticSlot);
                if (lua_getmetatable(L, -1) != 0) {
                    PushMemberNames(L, lua_gettop(L));
                    lua_setfield(L, -4, "statics");
                    lua_pop(L, 1);
                }
                lua_setfield(L, -2, "static");
                lua_rawseti(L, types, ++count);
            }
        }
        lua_pop(L, 1);
    }
    lua_setglobal(L, "hostileTypes");
}

// The walk itself, in Lua: hostile argument lists against every global, then
// against the statics of every type and the members of every instance that
// the calls returned, by the instance's type.
const char* const kWalk = R"(
local globals = ...
local deep = {} local t = deep for _ = 1, 300 do t[1] = {} t = t[1] end
local selfish = {} selfish.me = selfish selfish[1] = selfish
local destroyed = GameObject("hostile") GameObject.Destroy(destroyed)
local values = { nil, true, false, 0, -1, 1, 0.5, 0/0, 1/0, -1/0, 2^31, -2^31 - 1, 2^53, -2^63, 2^1024,
  "", "x", string.rep("long", 25000), "caf\233", "a/b", {}, { 1, 2, 3 }, { x = 1, y = 2, z = 3 },
  selfish, deep, function() end, function() error("boom") end, coroutine.create(function() end),
  reactiveState({ 1, { a = 1 } }), destroyed, Vec3(1, 2, 3) }
local lists = { {} }
for i = 1, #values + 5 do lists[#lists + 1] = { values[i] } end
for i = 1, #values + 5 do lists[#lists + 1] = { values[i], values[(i * 7) % #values + 1], values[(i * 3) % #values + 1] } end
lists[#lists + 1] = { "name", 1 } lists[#lists + 1] = { 1, 2, 3, 4 } lists[#lists + 1] = { "name", "text", 0 }
local calls = 0
local function try(f, ...) calls = calls + 1 pcall(f, ...) end
local function attack(f, selfValue)
  for _, list in ipairs(lists) do
    if selfValue ~= nil then try(f, selfValue, table.unpack(list, 1, 4)) end
    try(f, table.unpack(list, 1, 4))
  end
end
-- A few instances of each type are enough; calls return many of some (vectors).
local instances, perType = {}, {}
local function gather(v)
  if type(v) ~= "userdata" or instances[v] then return end
  local mt = getmetatable(v)
  local name = type(mt) == "table" and rawget(mt, "__name") or "?"
  perType[name] = (perType[name] or 0) + 1
  if perType[name] <= 3 then instances[v] = true end
end
for _, name in ipairs(globals) do
  local g = _G[name]
  if type(g) == "function" then
    attack(g)
    for _, list in ipairs(lists) do
      local ok, result = pcall(g, table.unpack(list, 1, 4)) gather(result)
    end
  elseif type(g) == "userdata" then
    attack(g)
    for _, list in ipairs(lists) do
      local ok, result = pcall(g, table.unpack(list, 1, 4)) gather(result)
    end
  end
end
for _, v in ipairs(values) do gather(v) end
for _, type in ipairs(hostileTypes) do
  local static = type.static
  for _, member in ipairs(type.statics or {}) do
    local ok, m = pcall(function() return static[member] end)
    gather(m)
    if ok and (_G.type(m) == "function" or _G.type(m) == "userdata") then
      attack(m)
      for _, list in ipairs(lists) do local _, r = pcall(m, table.unpack(list, 1, 4)) gather(r) end
    end
    for _, v in ipairs(values) do try(function() static[member] = v end) end
  end
end
local pool = {}
for v in pairs(instances) do pool[#pool + 1] = v end
local byName = {}
for _, type in ipairs(hostileTypes) do byName[type.name] = type end
for _, object in ipairs(pool) do
  local mt = getmetatable(object)
  local type = _G.type(mt) == "table" and byName[rawget(mt, "__name")]
  if type then
    for _, member in ipairs(type.members) do
      local ok, m = pcall(function() return object[member] end)
      if ok and _G.type(m) == "function" then
        attack(m, object)
        for _, other in ipairs(pool) do try(m, other) end
      end
      for _, v in ipairs(values) do try(function() object[member] = v end) end
    end
  end
  for _, op in ipairs({ "__add", "__sub", "__mul", "__div", "__unm", "__eq", "__lt", "__le", "__concat", "__len",
                        "__call", "__tostring", "__index", "__newindex", "__gc" }) do
    local mt = getmetatable(object)
    if _G.type(mt) == "table" and rawget(mt, op) then attack(rawget(mt, op), object) end
  end
  try(function() return object + 1, 1 + object, -object, object .. "", #object, object < object, object(), tostring(object) end)
end
collectgarbage()
return calls
)";

class HostileArguments : public ::testing::Test {
protected:
    // A started shell, so that the globals find what they serve as in the product.
    HostileArguments() {
        shell.ReplaceBootScript("app_boot",
                                "Config.ServerPath = Config.APP_BOOT_PROVIDER:sub(1, -#'/app-boot' - 1)");
        shell.ServeShell({{"main", "function loadLevel(id) end"}});
        Main& main = shell.Start();
        EXPECT_TRUE(shell.TickUntil([&] { return main.StartupCompleted(); }));
        PublishHostTypes(LuaMap::Lua());
    }

    // Runs the walk over every published global, on the main thread or inside a
    // coroutine (whose Lua stack starts small); returns how many calls it made.
    long Walk(bool inCoroutine) {
        lua_State* L = LuaMap::Lua();
        const std::string code = inCoroutine ? std::string("local globals, text = ...\n"
                                                           "local walk = load(text)\n"
                                                           "local co = coroutine.create(walk)\n"
                                                           "local calls = coroutine.resume(co, globals)\n"
                                                           "return calls")
                                             : std::string(kWalk);
        lua::Compile(L, code, "hostile");
        lua_newtable(L);
        int count = 0;
        for (const LuaExports::Entry& entry : LuaExports::Entries()) {
            if (entry.publish == nullptr) continue;
            lua_pushstring(L, entry.key);
            lua_rawseti(L, -2, ++count);
        }
        if (inCoroutine) lua_pushstring(L, kWalk);
        lua::ProtectedCall(L, inCoroutine ? 2 : 1, 1);
        const long calls = static_cast<long>(lua_tointeger(L, -1));
        lua_settop(L, 0);
        shell.Tick(2);
        return calls;
    }

    testing_support::ShellStartup shell;
};

TEST_F(HostileArguments, NoPublishedFunctionOrMemberCrashesOrLetsAnErrorEscape) {
    EXPECT_GT(Walk(false), 10000) << "the walk ended early";
}

TEST_F(HostileArguments, InsideACoroutineAsWell) { EXPECT_GT(Walk(true), 10000) << "the walk ended early"; }

}  // namespace
