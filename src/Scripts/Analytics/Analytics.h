#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}

namespace Nelvo {

// Raises the scripts' analytics events for whoever relays them: a purchase
// and a tracked event. Lives on a scene object of its own, "Analytics", made
// on first use and kept until the application ends.
class Analytics final : public engine::Component {
public:
    static constexpr const char* kLuaName = "Nelvo.Analytics";

    using Payload = std::map<std::string, lua::Ref>;
    using RegisterIAPListener = std::function<void(const std::string& productID, const std::string& currencyCode, float price)>;
    using ExternalTrackListener = std::function<void(const std::string& eventID, const Payload& payload)>;

    std::string_view kindName() const noexcept override { return "Analytics"; }

    static Analytics& inst();
    static void Track(const std::string& eventID, const Payload& payload);
    static void RegisterIAP(const std::string& context, const std::string& productID, const std::string& currencyCode,
                            float price);
    static bool IsDisabled() { return false; }

    std::vector<RegisterIAPListener> onRegisterIAP;
    std::vector<ExternalTrackListener> onExternalTrack;

private:
    static engine::Handle<Analytics> inst_;
};

void DescribeLuaType(lua::Class<Analytics>& type);

}  // namespace Nelvo
