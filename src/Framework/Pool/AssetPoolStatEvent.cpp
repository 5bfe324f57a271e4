#include "Framework/Pool/AssetPoolStatEvent.h"

#include <utility>

namespace OrvexGames {

AssetPoolStatEvent AssetPoolStatEvent::e;

void AssetPoolStatEvent::Emit(std::optional<std::string> type, EventObject sender,
                              std::shared_ptr<AssetPoolItem> poolItem) {
    e.sender = sender.IsNone() ? EventObject(EventClass::Of<AssetPoolStatEvent>()) : std::move(sender);
    e.type = std::move(type);
    e.poolItem = std::move(poolItem);
    GameEvent::Emit<AssetPoolStatEvent>(e);
}

}  // namespace OrvexGames
