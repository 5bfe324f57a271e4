/*
 * Holds the emulated screen's size and sleep timeout, portrait at first.
 */
#pragma once

#include "platform/engine/device/Screen.h"

namespace engine::detail {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine::detail
