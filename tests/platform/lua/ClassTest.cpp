/*
 * Binds a value type and a small class hierarchy to Lua, then runs short scripts and compares
 * their results or error messages as text. Vec2 travels by value, while Shape and Circle are
 * mostly held through shared pointers, so identity, inheritance and lifetime can be observed from
 * both sides. Later tests call metamethods by hand with wrong or already collected values, and the
 * last one reaches objects through a handle that does not own them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LuaTestState.h"
#include "platform/lua/Class.h"

namespace {

struct Vec2 {
    float x = 0;
    float y = 0;
    float Length2() const { return x * x + y * y; }
    bool operator==(const Vec2&) const = default;
};

struct Shape {
    virtual ~Shape() = default;
    std::string name = "shape";
    virtual std::string Kind() const { return "shape"; }
};

struct Circle : Shape {
    float radius = 1;
    std::string Kind() const override { return "circle"; }
};

// Raw hooks that trust their arguments, as hand-written ones may.
int NameLength(lua_State* L) {
    // There is no type check before the cast, so the binding must verify the operand before it
    // calls this hook. The test of metamethods called by hand covers that.
    const auto* shape = static_cast<const Shape*>(static_cast<lua::Holder*>(lua_touserdata(L, 1))->Get());
    lua_pushinteger(L, static_cast<lua_Integer>(shape->name.size()));
    return 1;
}

// The text operand followed by the vector operand's x, whichever side each is on.
int JoinX(lua_State* L) {
    // Lua calls `__concat` when either operand has it, so the vector may be argument 1 or 2. The
    // text is then at 3 minus that index: 2 for 1, and 1 for 2.
    const int vector = lua_type(L, 1) == LUA_TUSERDATA ? 1 : 2;
    const auto* v = static_cast<const Vec2*>(static_cast<lua::Holder*>(lua_touserdata(L, vector))->Get());
    lua_pushfstring(L, "%s%d", lua_tostring(L, 3 - vector), static_cast<int>(v->x));
    return 1;
}

class ClassTest : public LuaTestState {
protected:
    ClassTest() {
        // The defaults stand in for missing arguments, so Vec2(1) is (1, 0). `zero` is a function
        // that makes a new value, which keeps a script that changes its copy from altering what
        // later reads return.
        lua::Class<Vec2>(L, "Vec2")
            .Constructor([](float x, float y) { return Vec2{x, y}; }, lua::Defaults{0.0f, 0.0f})
            .Property("x", &Vec2::x)
            .Property("y", &Vec2::y)
            .Method("Length2", &Vec2::Length2)
            .StaticProperty("zero", [] { return Vec2{}; })
            .Meta("__concat", &JoinX)
            .Global("Vec2");
        lua::Class<Shape>(L, "Shape")
            .Property("name", &Shape::name)
            .Method("Kind", &Shape::Kind)
            .Meta("__len", &NameLength);
        // Circle registers just its own field and takes the rest from Shape.
        lua::Class<Circle>(L, "Circle").Base<Shape>().Property("radius", &Circle::radius);
        // Added after Circle was registered, yet circles must have it too, so an extension has to
        // reach derived types that already exist.
        lua::Extend<Shape>(L, "Describe", [](const Shape& s) { return s.name + " is a " + s.Kind(); });
    }

    template <class T>
    void SetGlobal(const char* name, const T& value) {
        lua::Push(L, value);
        lua_setglobal(L, name);
    }

    // Host code can still hand a script the real metatable of a type.
    template <class T>
    void SetMetatableGlobal(const char* name) {
        lua::host::PushMetatable(L, lua::TypeOf<T>());
        lua_setglobal(L, name);
    }
};

TEST_F(ClassTest, ValueTypesHaveConstructorsFieldsMethodsAndEquality) {
    EXPECT_EQ(Run("local v = Vec2(3, 4) return v:Length2()"), "25");
    EXPECT_EQ(Run("local v = Vec2(1) v.y = 2 return v.x + v.y"), "3");
    EXPECT_EQ(Run("return Vec2(1, 2) == Vec2(1, 2)"), "true");
    EXPECT_EQ(Run("return Vec2.zero == Vec2()"), "true");
    // Copies are values: changing one leaves the other.
    EXPECT_EQ(Run("local a = Vec2(1, 1) local b = Vec2.zero b.x = 5 return Vec2.zero.x"), "0");
}

TEST_F(ClassTest, OneUserdataStandsForOneObject) {
    auto circle = std::make_shared<Circle>();
    SetGlobal("a", circle);
    SetGlobal("b", static_cast<std::shared_ptr<Shape>>(circle));
    // rawequal bypasses any `__eq`, so this holds only if both pushes gave the same userdata, even
    // though the second went through a pointer to the base.
    EXPECT_EQ(Run("return rawequal(a, b)"), "true");
    // Pushed as its base, the object still shows its most derived members.
    EXPECT_EQ(Run("return b.radius"), "1");
}

TEST_F(ClassTest, BaseMembersAndExtensionsReachDerivedTypes) {
    auto circle = std::make_shared<Circle>();
    circle->name = "wheel";
    SetGlobal("c", circle);
    EXPECT_EQ(Run("return c:Describe()"), "wheel is a circle");
    EXPECT_EQ(Run("c.name = 'ring' return c.name"), "ring");
    // The script's write shows in the C++ object because both sides share it, unlike a Vec2, which
    // is copied.
    EXPECT_EQ(circle->name, "ring");
}

TEST_F(ClassTest, UnknownMembersAndReadOnlyPropertiesRaiseErrorsNamingTypeAndMember) {
    // Opening the class again adds to the existing registration. A property with a getter and no
    // setter is readable, and assigning to it raises the error expected below.
    lua::Class<Circle>(L, "Circle").Property("area", [](const Circle& c) { return 3 * c.radius * c.radius; });
    SetGlobal("c", std::make_shared<Circle>());
    struct Case {
        const char* code;
        const char* message;
    };
    for (const Case& c : {Case{"return c.missing", "Circle has no member 'missing'"},
                          Case{"c.area = 2", "Circle has no settable member 'area'"},
                          Case{"return Vec2.nothing", "Vec2 has no member 'nothing'"}}) {
        try {
            Run(c.code);
            // Reached only when the script raised nothing, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.code;
        } catch (const lua::ScriptError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(ClassTest, AValueOfAnUnrelatedHostTypeIsNoneOfTheOther) {
    SetGlobal("v", Vec2{});
    SetGlobal("c", std::make_shared<Circle>());
    lua_getglobal(L, "v");
    lua_getglobal(L, "c");
    // Index -2 is the vector and -1 the circle, as pushed above. A circle also counts as a Shape,
    // so the base pointer is accepted.
    EXPECT_FALSE(lua::Stack<std::shared_ptr<Circle>>::Is(L, -2));
    EXPECT_FALSE(lua::Stack<Vec2>::Is(L, -1));
    EXPECT_TRUE(lua::Stack<Shape*>::Is(L, -1));
    lua_pop(L, 2);
}

TEST_F(ClassTest, ArgumentsOfTheWrongHostTypeAreRejected) {
    lua::PushFunction(L, [](const Circle& c) { return c.radius; });
    lua_setglobal(L, "radius");
    SetGlobal("v", Vec2{});
    try {
        Run("radius(v)");
        FAIL();
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "test:1: bad argument #1 to 'radius' (Circle expected, got Vec2)");
    }
}

TEST_F(ClassTest, ScriptsSeeOnlyAStandInForAHostMetatable) {
    SetGlobal("c", std::make_shared<Circle>());
    EXPECT_EQ(Run("return getmetatable(Vec2()).__name .. ' ' .. getmetatable(Vec2).__name .. ' ' .. "
                  "getmetatable(c).__name"),
              "Vec2 Vec2 Circle");
    EXPECT_EQ(Run("return rawequal(getmetatable(Vec2()), getmetatable(Vec2.zero))"), "true");
    EXPECT_EQ(Run("local mt, st = getmetatable(c), getmetatable(Vec2)\n"
                  "return tostring(mt.__gc) .. tostring(mt.__index) .. tostring(mt.__len) .. tostring(st.__call)"),
              "nilnilnilnil");
    EXPECT_EQ(ErrorOf("local v = Vec2() getmetatable(v).__gc(v)"), "test:1: attempt to call field '__gc' (a nil value)");
    // Changing the stand-in changes nothing.
    EXPECT_EQ(Run("getmetatable(Vec2()).__index = function() return 'forged' end return Vec2(3).x"), "3");
}

TEST_F(ClassTest, MetamethodsCalledByHandRefuseValuesOfAnotherKind) {
    // With the real metatables, scripts can pass any value to a metamethod, which ordinary
    // operators would not do.
    SetMetatableGlobal<Vec2>("vec2");
    SetMetatableGlobal<Circle>("circle");
    SetGlobal("c", std::make_shared<Circle>());
    struct Case {
        const char* code;
        const char* message;
    };
    // `Vec2` itself is the class object and not an instance, hence `got userdata`. `__len` comes
    // from Shape, so its errors name Shape even when it is called through Circle's metatable.
    for (const Case& c : {
             Case{"vec2.__gc(1)", "bad argument #1 to '__gc' (Vec2 expected, got number)"},
             Case{"vec2.__gc(Vec2)", "bad argument #1 to '__gc' (Vec2 expected, got userdata)"},
             Case{"vec2.__gc(c)", "bad argument #1 to '__gc' (Vec2 expected, got Circle)"},
             Case{"vec2.__index(1, 'x')", "bad argument #1 to '__index' (Vec2 expected, got number)"},
             Case{"vec2.__newindex(c, 'x', 1)", "bad argument #1 to '__newindex' (Vec2 expected, got Circle)"},
             Case{"circle.__len(Vec2())", "bad argument #1 to '__len' (Shape expected, got Vec2)"},
             Case{"circle.__len({})", "bad argument #1 to '__len' (Shape expected, got table)"},
             Case{"vec2.__concat('x', 1)", "bad argument #1 to '__concat' (Vec2 expected, got string)"},
             Case{"vec2.__concat(c, 'x')", "bad argument #1 to '__concat' (Vec2 expected, got Circle)"},
         }) {
        EXPECT_EQ(ErrorOf(c.code), std::string("test:1: ") + c.message) << c.code;
    }
    // A raw hook of a base type still serves the derived type; a binary one either operand.
    EXPECT_EQ(Run("return #c .. ' ' .. circle.__len(c)"), "5 5");
    // The first join gives `x = 3`. In the second the text still comes first, giving ` = y4`, and
    // the two plain strings are then joined.
    EXPECT_EQ(Run("return ('x = ' .. Vec2(3)) .. (Vec2(4) .. ' = y')"), "x = 3 = y4");
}

TEST_F(ClassTest, AHostValueCollectedByHandHoldsNothingAfterwards) {
    SetMetatableGlobal<Vec2>("vec2");
    SetMetatableGlobal<Circle>("circle");
    auto circle = std::make_shared<Circle>();
    const std::weak_ptr<Circle> watched = circle;
    SetGlobal("c", circle);
    // Lua now holds the last owning reference, so the weak pointer expires exactly when the
    // userdata lets go of the circle.
    circle.reset();
    Run("circle.__gc(c)");
    EXPECT_TRUE(watched.expired());
    // A second collection, by hand and then by the collector, finds nothing to free.
    Run("circle.__gc(c)");
    // The userdata outlives its content, so later access has to raise an error rather than touch
    // freed memory.
    EXPECT_EQ(ErrorOf("return c.radius"), "bad argument #1 to '?' (Circle has been destroyed)");
    EXPECT_EQ(ErrorOf("local v = Vec2(1, 2) vec2.__gc(v) return v.x"),
              "bad argument #1 to '?' (Vec2 has been destroyed)");
    // Drops the script's reference and forces a full collection, which runs the finalizer on the
    // value already emptied by hand.
    Run("c = nil collectgarbage()");
}

// A handle whose object can be destroyed while Lua still holds it.
struct Registry {
    std::unordered_map<int, std::unique_ptr<Circle>> live;
};
// Global because the static Get below has nothing but the handle to start from.
Registry registry;
struct CircleHandle {
    int id = 0;
};

}  // namespace

// A specialization must be declared in a namespace that encloses `lua`, so the unnamed namespace
// is closed before it and opened again after. It also has to precede the first use of CircleHandle
// with the binding.
template <>
struct lua::HandleTraits<CircleHandle> {
    using Object = Circle;
    // Looks the id up instead of keeping a pointer, so an object removed from the registry gives
    // null and not a dangling address.
    static Circle* Get(const CircleHandle& handle) {
        auto found = registry.live.find(handle.id);
        return found == registry.live.end() ? nullptr : found->second.get();
    }
};

namespace {

// The parameter is a pointer because a reference could not express null. The same Lua value is
// passed both times, and just the registry changes in between, so the handle must be resolved anew
// on each call.
TEST_F(ClassTest, AnObjectDestroyedBehindAWeakHandleReadsAsNull) {
    registry.live[1] = std::make_unique<Circle>();
    lua::PushFunction(L, [](const Circle* c) { return c == nullptr; });
    lua_setglobal(L, "isNull");
    SetGlobal("c", CircleHandle{1});
    EXPECT_EQ(Run("return isNull(c)"), "false");
    registry.live.clear();
    EXPECT_EQ(Run("return isNull(c)"), "true");
}

}  // namespace
