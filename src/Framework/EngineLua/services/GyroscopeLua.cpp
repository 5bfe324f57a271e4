/*
 * Gives scripts the gyroscope's readings; the free functions ask for the device anew on each call,
 * so each handles its absence itself.
 */
#include <cmath>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/services/Gyroscope.h"

namespace services {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void DescribeLuaType(lua::Class<Gyroscope>& type) {
    type.Property(
            "enabled", [](const Gyroscope& g) { return g.enabled(); },
            [](Gyroscope& g, bool enabled) { g.SetEnabled(enabled); })
        .Property("attitude", [](const Gyroscope& g) { return g.attitude(); })
        .Property("userAcceleration", [](const Gyroscope& g) { return g.userAcceleration(); });
}

std::optional<Gyroscope> Gyro() { return Gyroscope::Device(); }

void SetGyroEnabled(bool enabled) {
    if (const auto gyroscope = Gyroscope::Device()) gyroscope->SetEnabled(enabled);
}

engine::Vector3 GetGyroAngles() {
    const auto gyroscope = Gyroscope::Device();
    if (!gyroscope) return {};
    const engine::Vector3 forward = engine::Quaternion::Inverse(gyroscope->attitude()) * engine::Vector3(0, 0, 1);
    // atan2 measures from +z towards +y, in the range -180 to 180 degrees: a forward of (0, 0, 1)
    // gives 0 and (0, 1, 0) gives 90. The x part of forward plays no role.
    return {0, std::atan2(forward.y, forward.z) * kDegreesPerRadian, 0};
}

engine::Vector3 GetGyroVelocity() {
    const auto gyroscope = Gyroscope::Device();
    return gyroscope ? gyroscope->userAcceleration() : engine::Vector3();
}

}  // namespace services
