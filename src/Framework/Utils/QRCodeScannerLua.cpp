#include "Framework/EngineLua/EngineLua.h"
#include "Framework/Utils/QRCodeScanner.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

// The listener is a script function the scanner calls directly, outside any worker.
void DescribeLuaType(lua::Class<QRCodeScanner>& type) {
    type.Static("Create", &QRCodeScanner::Create)
        .Method("Start", &QRCodeScanner::Start)
        .Method("Stop", &QRCodeScanner::Stop);
}

}  // namespace OrvexGames
