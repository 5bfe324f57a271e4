/*
 * Passes device values between the host and the engine's SystemInfoState service, storing them as
 * given, without checks.
 */
#include "platform/engine/device/SystemInfo.h"

#include "platform/engine/device/detail/SystemInfoState.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {
detail::SystemInfoState& State() { return detail::Service<detail::SystemInfoState>(); }
}  // namespace

// The text getters return references into the shared state, not copies. A reference held across a
// call of the matching setter shows the new text, so copy the string to keep the old one.
const std::string& SystemInfo::deviceUniqueIdentifier() { return State().deviceUniqueIdentifier; }
void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    State().deviceUniqueIdentifier = std::move(identifier);
}
const std::string& SystemInfo::deviceModel() { return State().deviceModel; }
void SystemInfo::SetDeviceModel(std::string model) { State().deviceModel = std::move(model); }
const std::string& SystemInfo::deviceName() { return State().deviceName; }
void SystemInfo::SetDeviceName(std::string name) { State().deviceName = std::move(name); }
const std::string& SystemInfo::operatingSystem() { return State().operatingSystem; }
void SystemInfo::SetOperatingSystem(std::string system) { State().operatingSystem = std::move(system); }
int SystemInfo::systemMemorySize() { return State().systemMemorySize; }
// Kept as passed in, so a negative size is reported as such.
void SystemInfo::SetSystemMemorySize(int megabytes) { State().systemMemorySize = megabytes; }

}  // namespace engine
