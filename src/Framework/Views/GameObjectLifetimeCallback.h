#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}  // namespace lua

namespace orvex::Framework::Views {

// Tells a script function when its object is enabled, disabled or destroyed:
// "enabled", "disabled", "destroyed", through LuaMap::Call. Nothing while unset.
class GameObjectLifetimeCallback final : public engine::Component {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Views.GameObjectLifetimeCallback";

    std::string_view kindName() const noexcept override { return "GameObjectLifetimeCallback"; }

    lua::Ref callback;

    void OnEnable() override { Report("enabled"); }
    void OnDisable() override { Report("disabled"); }
    void OnDestroy() override;

private:
    void Report(const char* event) const;
};

void DescribeLuaType(lua::Class<GameObjectLifetimeCallback>& type);

}  // namespace orvex::Framework::Views
