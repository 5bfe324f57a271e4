/*
 * Binds the share functions for Lua; Init alone goes through a lambda, because the script's
 * argument arrives as a pointer that may be null while the C++ function takes a reference.
 */
#include "Scripts/Share/AppContentShare.h"
#include "platform/lua/Class.h"
#include "platform/lua/ScriptError.h"

namespace Nelvo {

void DescribeLuaType(lua::Class<AppContentShare>& type) {
    type.Static("Init",
                [](engine::Component* coroutineProxy) {
                    if (coroutineProxy == nullptr) throw lua::ScriptError("Init needs a component");
                    AppContentShare::Init(*coroutineProxy);
                })
        .Static("Share", &AppContentShare::Share)
        .Static("ShareFile", &AppContentShare::ShareFile)
        .Static("ShareWithScreenshot", &AppContentShare::ShareWithScreenshot);
}

}  // namespace Nelvo
