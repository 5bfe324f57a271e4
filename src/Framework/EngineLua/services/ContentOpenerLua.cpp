/*
 * Lets scripts open a file or URL and turns the opener's runtime errors into script errors.
 */
#include <stdexcept>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/ScriptError.h"
#include "platform/services/ContentOpener.h"

namespace services {

void AndroidOpenFile(const std::string& pathOrUrl) {
    try {
        ContentOpener::Open(pathOrUrl);
    } catch (const std::runtime_error& error) {
        engine::Log::Error("FILE OPEN EXCEPTION");
        engine::Log::Error(error.what());
        // Exceptions that do not derive from std::runtime_error pass through unlogged and
        // unchanged.
        throw lua::ScriptError(error.what());
    }
}

}  // namespace services
