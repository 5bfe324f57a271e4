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

class ClassTest : public LuaTestState {
protected:
    ClassTest() {
        lua::Class<Vec2>(L, "Vec2")
            .Constructor([](float x, float y) { return Vec2{x, y}; }, lua::Defaults{0.0f, 0.0f})
            .Property("x", &Vec2::x)
            .Property("y", &Vec2::y)
            .Method("Length2", &Vec2::Length2)
            .StaticProperty("zero", [] { return Vec2{}; })
            .Global("Vec2");
        lua::Class<Shape>(L, "Shape").Property("name", &Shape::name).Method("Kind", &Shape::Kind);
        lua::Class<Circle>(L, "Circle").Base<Shape>().Property("radius", &Circle::radius);
        lua::Extend<Shape>(L, "Describe", [](const Shape& s) { return s.name + " is a " + s.Kind(); });
    }

    template <class T>
    void SetGlobal(const char* name, const T& value) {
        lua::Push(L, value);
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
    EXPECT_EQ(circle->name, "ring");
}

TEST_F(ClassTest, UnknownMembersAndReadOnlyPropertiesRaiseErrorsNamingTypeAndMember) {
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

// A handle whose object can be destroyed while Lua still holds it.
struct Registry {
    std::unordered_map<int, std::unique_ptr<Circle>> live;
};
Registry registry;
struct CircleHandle {
    int id = 0;
};

}  // namespace

template <>
struct lua::HandleTraits<CircleHandle> {
    using Object = Circle;
    static Circle* Get(const CircleHandle& handle) {
        auto found = registry.live.find(handle.id);
        return found == registry.live.end() ? nullptr : found->second.get();
    }
};

namespace {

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
