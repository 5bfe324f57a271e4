/*
 * Holds the reported device values, with nothing filled in at first.
 */
#pragma once

#include <string>

namespace engine::detail {

struct SystemInfoState {
    std::string deviceUniqueIdentifier;
    std::string deviceModel;
    std::string deviceName;
    std::string operatingSystem;
    int systemMemorySize = 0;
};

}  // namespace engine::detail
