#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Framework/Events/EventObject.h"
#include "Framework/Events/GameEvent.h"
#include "Framework/Pool/AssetPoolItem.h"

namespace OrvexGames {

// What the pools report while AssetPool::enableStats is set.
class AssetPoolStatEvent : public GameEvent {
public:
    static constexpr const char* kLuaName = "OrvexGames.AssetPoolStatEvent";
    static constexpr const char* READ = "READ";
    static constexpr const char* RECYCLE = "RECYCLE";
    static constexpr const char* SAVE_ITEM = "SAVE_ITEM";

    std::shared_ptr<AssetPoolItem> poolItem;

    // The one instance every emit reuses: subscribers must not keep it.
    static AssetPoolStatEvent e;

    // Without a sender, the class itself sends it.
    static void Emit(std::optional<std::string> type, EventObject sender = {},
                     std::shared_ptr<AssetPoolItem> poolItem = nullptr);
};

}  // namespace OrvexGames
