/*
 * Runs each typed reader on the field "v" of Lua tables and reactive states and compares the
 * outcome, flattened to text, with an expected string. A Case pairs a reader with a Lua
 * expression; Check builds the table around that expression, calls the reader and turns a script
 * error into text too, so a value, a quiet mismatch and a throw all end in one comparison. The
 * scalar, vector, colour and callback readers start their result from a value a failed read must
 * overwrite. The last test checks something else: that a read through the wrapper is recorded for
 * the handler being tracked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaValueReader.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/engine/values/Color.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"
#include "platform/lua/ValueText.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::LuaValueReader;
using Convert = LuaValueReader::EConversionNumberToVector3;
using Reactive::ITableLikeWrapper;
using Reactive::ReactiveState;

// A reader of the field "v", its outcome as text: "true <value>", "false <value>"
// or "error: <message>".
using Reader = std::function<std::string(ITableLikeWrapper& table, bool throwOnTypeMismatch)>;

// The value follows the flag even when nothing was found, so a case also fixes what a failed read
// leaves behind: "false 0" for a float that began as -1.
std::string Text(bool found, const std::string& value) { return (found ? "true " : "false ") + value; }
// Whole numbers come out without a fraction, which the expected texts count on: Vec3(1, 2, 3)
// reads "1,2,3".
std::string Text(float value) { return lua::NumberText(value); }
std::string Text(const engine::Vector3& v) { return Text(v.x) + "," + Text(v.y) + "," + Text(v.z); }
std::string Text(const engine::Color& c) {
    return Text(c.r) + "," + Text(c.g) + "," + Text(c.b) + "," + Text(c.a);
}

// Zero is what a failed read leaves, so the start value has to be something else for the reset to
// show.
const Reader kFloat = [](ITableLikeWrapper& table, bool flag) {
    float res = -1;
    const bool found = LuaValueReader::TryReadFloat(table, "v", res, flag);
    return Text(found, Text(res));
};
// Starts as true, because a failed read must turn it to false; starting from false would hide a
// result left untouched.
const Reader kFlag = [](ITableLikeWrapper& table, bool flag) {
    bool res = true;
    const bool found = LuaValueReader::TryReadFlag(table, "v", res, flag);
    return Text(found, res ? "true" : "false");
};
// The brackets make an empty string visible: a failed read gives "false []", while an untouched
// result would give "false [old]".
const Reader kString = [](ITableLikeWrapper& table, bool flag) {
    std::string res = "old";
    const bool found = LuaValueReader::TryReadString(table, "v", res, flag);
    return Text(found, "[" + res + "]");
};
const Reader kInt = [](ITableLikeWrapper& table, bool flag) {
    int res = -1;
    const bool found = LuaValueReader::TryReadInt(table, "v", res, flag);
    return Text(found, std::to_string(res));
};
// Builds a reader for one conversion mode. The mode is captured by value, so the returned reader
// stays valid after this call ends. The nines show that every component is written: { y = 2 } must
// give 0,2,0 and not 9,2,9.
Reader Vector(Convert convert) {
    return [convert](ITableLikeWrapper& table, bool flag) {
        engine::Vector3 res(9, 9, 9);
        const bool found = LuaValueReader::TryReadVector3(table, "v", res, convert, flag);
        return Text(found, Text(res));
    };
}
// Alpha has two outcomes to tell apart: a table without a gives 1, as in "true 1,0,0,1" for { r =
// 1 }, while a failed read gives 0 in all four components.
const Reader kColor = [](ITableLikeWrapper& table, bool flag) {
    engine::Color res(9, 9, 9, 9);
    const bool found = LuaValueReader::TryReadColor(table, "v", res, flag);
    return Text(found, Text(res));
};
// The wrapper is shown by its length, so one text form serves plain tables and reactive states: {
// 1, 2 } becomes "#2".
const Reader kTable = [](ITableLikeWrapper& table, bool flag) {
    std::unique_ptr<ITableLikeWrapper> res;
    const bool found = LuaValueReader::TryReadTable(table, "v", res, flag);
    return Text(found, res != nullptr ? "#" + std::to_string(res->Length()) : "none");
};
// The result starts as a value that is not nil, so "false nil" proves that a failed read cleared
// it.
const Reader kCallback = [](ITableLikeWrapper& table, bool flag) {
    lua::Ref res = LuaMap::ToLua(1);
    const bool found = LuaValueReader::TryReadCallback(table, "v", res, flag);
    return Text(found, res.IsNil() ? "nil" : "value");
};
// This form yields a pointer to the vector instead of filling a variable, so the text is made
// here, while the caller still holds the table it was read from.
const Reader kVector3Object = [](ITableLikeWrapper& table, bool flag) {
    engine::Vector3* res = nullptr;
    const bool found = LuaValueReader::TryRead<engine::Vector3>(table, "v", res, flag);
    return Text(found, res != nullptr ? Text(*res) : "none");
};

// A case refers to its reader without owning it. Vector(...) creates its reader as a temporary
// inside the Check call, so cases must not be kept beyond that statement.
struct Case {
    const Reader& reader;
    const char* value;  // the field "v", a Lua expression; empty for none
    bool throwOnTypeMismatch;
    std::string expected;
};

class LuaValueReaderTest : public testing_support::ShellLua {
protected:
    // These registrations supply the constructors that the value expressions call. The name
    // "engine.Color" contains a dot and cannot be written as a Lua identifier, which is why the
    // colour cases fetch it through _G.
    LuaValueReaderTest() {
        ReactiveState::RegisterLuaExports();
        LuaMap::RegisterType<engine::Vector3>("Vec3");
        LuaMap::RegisterType<engine::Vector2>("Vec2");
        LuaMap::RegisterType<engine::Color>("engine.Color");
    }

    // Evaluates the expression to exactly one result and wraps it. The wrapper is made from stack
    // index -1, so the pop has to come after it; the pop then leaves the stack at its former
    // height, however many cases run in a row.
    std::unique_ptr<ITableLikeWrapper> Options(const std::string& expression) {
        lua_State* L = LuaMap::Lua();
        lua::Compile(L, "return " + expression, "test");
        lua::ProtectedCall(L, 0, 1);
        auto options = ReactiveState::WrapTableLike(L, -1);
        lua_pop(L, 1);
        return options;
    }

    // The text 'x' becomes { v = 'x' }. An empty text becomes {}, and "nil" becomes { v = nil },
    // which Lua stores as a table without the field, so both must read as absent.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            const std::string value = c.value;
            auto options = Options(value.empty() ? "{}" : "{ v = " + value + " }");
            std::string outcome;
            // Script errors alone become text; another exception type leaves the loop and fails
            // the test.
            try {
                outcome = c.reader(*options, c.throwOnTypeMismatch);
            } catch (const lua::ScriptError& error) {
                outcome = "error: " + error.Message();
            }
            EXPECT_EQ(outcome, c.expected) << value << (c.throwOnTypeMismatch ? " (throwing)" : "");
        }
    }
};

// An absent field is no mismatch: it gives false and a zero value even when throwing is asked for.
// Numbers pass as strings (5 reads "5"), but the string '5' does not pass as an int. Ints are cut
// towards zero, 2.9 to 2 and -2.9 to -2, and must fit 32 bits: 2^31 - 1 is taken, while 2^31,
// infinity and 0/0 are refused.
TEST_F(LuaValueReaderTest, ScalarReadersTakeTheirKindAndNameTheKeyOtherwise) {
    Check({
        {kFloat, "2.5", true, "true 2.5"},
        {kFloat, "'x'", true, "error: v field expected to be float got \"x\""},
        {kFloat, "'x'", false, "false 0"},
        {kFloat, "", true, "false 0"},
        {kFloat, "nil", true, "false 0"},
        {kFlag, "false", true, "true false"},
        {kFlag, "1", true, "error: v field expected to be bool got 1"},
        {kFlag, "1", false, "false false"},
        {kString, "'5'", true, "true [5]"},
        {kString, "5", true, "true [5]"},
        {kString, "0.25", true, "true [0.25]"},
        {kString, "true", true, "error: v field expected to be string got true"},
        {kString, "true", false, "false []"},
        {kInt, "2.9", true, "true 2"},
        {kInt, "-2.9", true, "true -2"},
        {kInt, "2^31 - 1", true, "true 2147483647"},
        {kInt, "'5'", true, "error: 'v' field expected to be int got \"5\""},
        {kInt, "2^31", true, "error: 'v' field expected to be int got 2147483648"},
        {kInt, "-2^31 - 1", false, "false 0"},
        {kInt, "math.huge", true, "error: 'v' field expected to be int got inf"},
        {kInt, "math.huge", false, "false 0"},
        {kInt, "0/0", false, "false 0"},
        {kInt, "", true, "false 0"},
    });
}

// Here the value is handed over directly and the key serves to name it in the error, as 'count'
// does below.
TEST_F(LuaValueReaderTest, TheSecondIntFormReadsAGivenValue) {
    int res = -1;
    EXPECT_TRUE(LuaValueReader::TryReadInt("count", LuaMap::ToLua(7.5), res));
    EXPECT_EQ(res, 7);
    try {
        LuaValueReader::TryReadInt("count", LuaMap::ToLua(std::string("x")), res, true);
        // Reached when the call above returns normally; without it a reader that does not throw
        // would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "'count' field expected to be int got \"x\"");
    }
}

// Components absent from a table become 0. A plain number is taken when a conversion mode says
// where it goes: 90 with SetZComponent gives 0,0,90, and 2 with SetXYComponents gives 2,2,0. With
// None it is a mismatch, which the flag governs.
TEST_F(LuaValueReaderTest, VectorsComeFromVectorsTablesAndNumbers) {
    // Expected even though its case passes false: a table with a component of the wrong type
    // throws whatever the flag says. The message lists the content of the reactive state as if it
    // were a plain table.
    const std::string tableError =
        "error: v field expected to be Vector3 table with optional x, y and z fields,  got {\n\tx = \"a\"\n}";
    Check({
        {Vector(Convert::None), "Vec3(1, 2, 3)", true, "true 1,2,3"},
        {Vector(Convert::None), "{ y = 2 }", true, "true 0,2,0"},
        {Vector(Convert::None), "reactiveState({ x = 1, z = 3 })", true, "true 1,0,3"},
        {Vector(Convert::None), "reactiveState({ x = 'a' })", false, tableError},
        {Vector(Convert::SetZComponent), "90", true, "true 0,0,90"},
        {Vector(Convert::SetAllComponents), "2", true, "true 2,2,2"},
        {Vector(Convert::SetXYComponents), "2", true, "true 2,2,0"},
        {Vector(Convert::None), "90", true, "error: v field expected to be vector3 got 90"},
        {Vector(Convert::None), "90", false, "false 0,0,0"},
        {Vector(Convert::None), "Vec2(1, 2)", false, "false 0,0,0"},
        {Vector(Convert::None), "", true, "false 0,0,0"},
    });
}

// The hex digits are read in the order r, g, b, a, so '#FF000000' is full red with alpha 0. An
// unknown text respects the flag, but a table with a wrong component throws regardless. Wrong
// tables and numbers are reported in the words of the vector reader, so those texts mention
// Vector3 here as well.
TEST_F(LuaValueReaderTest, ColoursComeFromColoursTablesAndColourTexts) {
    Check({
        {kColor, "_G['engine.Color'](0.5, 0.25, 1, 0.5)", true, "true 0.5,0.25,1,0.5"},
        {kColor, "{ r = 1 }", true, "true 1,0,0,1"},
        {kColor, "{ g = 1, a = 0.5 }", true, "true 0,1,0,0.5"},
        {kColor, "'#FF000000'", true, "true 1,0,0,0"},
        {kColor, "'white'", true, "true 1,1,1,1"},
        {kColor, "'nope'", true, "error: v expected to be hex color (see Palette.ReadHex), got \"nope\""},
        {kColor, "'nope'", false, "false 0,0,0,0"},
        {kColor, "reactiveState({ g = true })", false,
         "error: v field expected to be Vector3 table with optional x, y and z fields,  got {\n\tg = "
         "true\n}"},
        {kColor, "5", true, "error: v field expected to be vector3 got 5"},
        {kColor, "5", false, "false 0,0,0,0"},
    });
}

// A table counts as a callback when its metatable has __call; a bare {} does not, and neither does
// the registered reactiveState, although scripts can call it. The callback and host object errors
// do not name the key, unlike the table one.
TEST_F(LuaValueReaderTest, TablesCallbacksAndHostObjects) {
    Check({
        {kTable, "{ 1, 2 }", true, "true #2"},
        {kTable, "reactiveState({ 1 })", true, "true #1"},
        {kTable, "5", true, "error: at key 'v' expected table or reactive state got 5"},
        {kTable, "5", false, "false none"},
        {kCallback, "function() end", true, "true value"},
        {kCallback, "setmetatable({}, { __call = function() end })", true, "true value"},
        {kCallback, "{}", false, "false nil"},
        {kCallback, "reactiveState", false, "false nil"},
        {kCallback, "'f'", true, "error: expected callable got \"f\""},
        {kVector3Object, "Vec3(1, 2, 3)", true, "true 1,2,3"},
        {kVector3Object, "5", true, "error: expected Vector3 got 5"},
        {kVector3Object, "5", false, "false none"},
    });
}

TEST_F(LuaValueReaderTest, FieldsOfAStateAreRecordedForTheRunningHandler) {
    Run("rs = reactiveState({ v = 1 })");
    auto rs = ReactiveState::AsReactiveState(LuaMap::Get("rs"));
    auto handler = std::make_shared<Reactive::ReactiveLuaCallback>(LuaMap::Get("print"));
    // Stands in for a running handler: reads made from here on are recorded for it.
    ReactiveState::TrackingManager.CurrentlyTracking = handler;
    kFloat(*ReactiveState::WrapTableLike(LuaMap::Get("rs")), true);
    // Tracking ends before the write, so the script below runs on behalf of no handler.
    ReactiveState::TrackingManager.CurrentlyTracking = nullptr;
    Run("rs.v = 2");
    EXPECT_TRUE(handler->IsInList());
    // The manager is static and outlives this test. Left in the queue, the handler would call
    // print in a later pass.
    ReactiveState::TrackingManager.CancelValidation(*handler);
}

}  // namespace
