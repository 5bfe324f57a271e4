/*
 * Checks the depth limit shared by the operations that copy, print, convert or compare nested
 * content. Each table row holds Lua code that walks n levels, and inWorker runs it in a coroutine,
 * returning either "walked" or the error message. Running each row with 200 and then 201 pins the
 * limit from both sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "ReactiveFixture.h"

namespace {

using Reactive::ReactiveState;

// Every walk through nested tables and states, run in a coroutine, whose Lua
// stack starts small: 200 levels are walked, a 201st is refused by name.
class WalkDepthTest : public reactive_test::ReactiveFixture {
protected:
    WalkDepthTest() {
        ReactiveState::RegisterLuaExports();
        // The loops start at 2 because the innermost table is already level 1, so nested(200) has
        // exactly 200 tables. deepen adds one empty table at a time, so building a deep state
        // never copies deep content, and a refusal comes from the walk under test.
        Run(R"(
            -- a plain table n levels deep, the innermost { a = 1 }
            function nested(n) local t = { a = 1 } for i = 2, n do t = { a = t } end return t end
            -- makes the state n levels deep, a level at a time
            function deepen(c, n) for i = 2, n do c.a = {} c = c.a end c.a = 1 end
            function deepState(n) local rs = reactiveState({}) deepen(rs, n) return rs end
            function inWorker(code, n)
              local walk = load("local n = ... " .. code)
              return coroutine.wrap(function()
                local ok, message = pcall(walk, n)
                return ok and "walked" or message
              end)()
            end
        )");
    }
};

struct Walk {
    const char* name;
    const char* code;  // walks n levels
    const char* refusal;
};

TEST_F(WalkDepthTest, EveryWalkGoesTwoHundredLevelsDeepInAWorkerAndNoFurther) {
    // The rows keep pointers into this string, so it must outlive the loop.
    const std::string copy = "ReplaceContent: content nested more than 200 levels deep";
    // Depth counts from the content being walked: the list around the element in the find row adds
    // no level, so an element of 200 levels still passes.
    for (const Walk& walk : {
             Walk{"new state", "reactiveState(nested(n))", copy.c_str()},
             Walk{"replaced content", "reactiveReplaceContent(reactiveState({}), nested(n))", copy.c_str()},
             Walk{"written table", "reactiveState({}).x = nested(n)", copy.c_str()},
             Walk{"inserted table", "table.insert(reactiveState({}), nested(n))", copy.c_str()},
             Walk{"copied state", "reactiveState(deepState(n))", copy.c_str()},
             Walk{"snapshot", "local rs = deepState(n) reactiveReplaceContent(rs, { a = rs.a })", copy.c_str()},
             Walk{"totable", "assert(totable(deepState(n)).a)", "ToTable: content nested more than 200 levels deep"},
             Walk{"content text", "tostring(deepState(n))",
                  "GetContentAsString: content nested more than 200 levels deep"},
             Walk{"table.match", "assert(table.match(nested(n), nested(n)))",
                  "Match: content nested more than 200 levels deep"},
             Walk{"table.find", "assert(table.find({ nested(n) }, nested(n)) == 1)",
                  "Match: content nested more than 200 levels deep"},
             Walk{"table.remove", "local rs = reactiveState({ {} }) deepen(rs[1], n) assert(#table.remove(rs, nested(n)) == 1)",
                  "Match: content nested more than 200 levels deep"},
         }) {
        SCOPED_TRACE(walk.name);
        // Long brackets quote the code without escapes, which works as long as no row contains two
        // closing square brackets in a row.
        const std::string code = std::string("[[") + walk.code + "]]";
        EXPECT_EQ(Run("return inWorker(" + code + ", 200)"), "walked");
        EXPECT_EQ(Run("return inWorker(" + code + ", 201)"), walk.refusal);
    }
}

}  // namespace
