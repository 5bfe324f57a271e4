#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/resources/Asset.h"

namespace engine::detail {

struct ResourcesState {
    std::string folder;
    // By path, once read.
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> loaded;
};

}  // namespace engine::detail
