#include "Framework/Utils/LoadingStatus.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

// Scripts read the two fields.
void DescribeLuaType(lua::Class<LoadingStatus>& type) {
    type.Property("loading", &LoadingStatus::loading).Property("percentage", &LoadingStatus::percentage);
}

}  // namespace OrvexGames
