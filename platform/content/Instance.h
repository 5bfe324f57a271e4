#pragma once

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"

namespace content {

// What an instantiation by key made: its root object, null once destroyed.
struct Instance {
    engine::Handle<engine::GameObject> object;
};

}  // namespace content
