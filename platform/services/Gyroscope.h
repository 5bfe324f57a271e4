#pragma once

#include <optional>

#include "platform/engine/values/Quaternion.h"
#include "platform/engine/values/Vector3.h"

namespace services {

// The device's gyroscope, of the live engine. An object of this class only
// names it: what it reads and sets is the engine's, so a copy held by a
// script is as good as any. Headless, whether the device has one and what it
// measures are scripted through Answers().
class Gyroscope {
public:
    struct Script {
        bool present = false;
        engine::Quaternion attitude = engine::Quaternion::identity();
        engine::Vector3 userAcceleration;
    };
    static Script& Answers();

    // The device's gyroscope; none when the device has none.
    static std::optional<Gyroscope> Device();

    bool enabled() const;
    void SetEnabled(bool enabled) const;
    engine::Quaternion attitude() const;
    engine::Vector3 userAcceleration() const;

private:
    Gyroscope() = default;
};

}  // namespace services
