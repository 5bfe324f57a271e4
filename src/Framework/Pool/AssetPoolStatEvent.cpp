#include "Framework/Pool/AssetPoolStatEvent.h"

#include <utility>

namespace OrvexGames {

AssetPoolStatEvent AssetPoolStatEvent::e;

void AssetPoolStatEvent::Emit(std::optional<std::string> type, EventObject sender,
                              std::shared_ptr<AssetPoolItem> poolItem) {
    e.sender = sender.IsNone() ? EventObject(EventClass::Of<AssetPoolStatEvent>()) : std::move(sender);
    e.type = std::move(type);
    e.poolItem = std::move(poolItem);
    // The reused instance outlives the Lua state: it keeps no Lua value past the emit.
    struct Release {
        ~Release() {
            e.sender = EventObject();
            e.poolItem.reset();
        }
    } release;
    GameEvent::Emit<AssetPoolStatEvent>(e);
}

}  // namespace OrvexGames
