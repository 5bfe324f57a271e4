#pragma once

#include <string>

namespace engine {

// What the live engine reports of the device; the host sets the emulated
// device's values, which are empty (0 for the memory) unless set.
class SystemInfo {
public:
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    static const std::string& deviceName();
    static void SetDeviceName(std::string name);
    static const std::string& operatingSystem();
    static void SetOperatingSystem(std::string system);
    // Megabytes.
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes);
};

}  // namespace engine
