/*
 * Answers permission requests from a script and keeps the outcome in state held per engine. A
 * request walks its permissions in order, logs each one, looks up its answer and calls the
 * matching handler before going on to the next. Grants are remembered, so later authorization
 * checks see them.
 */
#include "platform/services/RuntimePermissions.h"

#include "platform/engine/frame/detail/EngineState.h"

namespace services {

namespace {
struct PermissionsState {
    RuntimePermissions::Script script;
    std::vector<std::string> requested;
};
PermissionsState& State() { return engine::detail::Service<PermissionsState>(); }
}  // namespace

RuntimePermissions::Script& RuntimePermissions::Answers() { return State().script; }
const std::vector<std::string>& RuntimePermissions::Requested() { return State().requested; }

bool RuntimePermissions::HasUserAuthorizedPermission(const std::string& permission) {
    return State().script.granted.contains(permission);
}

void RuntimePermissions::RequestUserPermissions(const std::vector<std::string>& permissions,
                                                const Callbacks& callbacks) {
    for (const std::string& permission : permissions) {
        Script& script = State().script;
        // Logged before the handler runs, so a request made inside a handler is listed after the
        // one that caused it.
        State().requested.push_back(permission);
        const auto found = script.answers.find(permission);
        const PermissionAnswer answer = found != script.answers.end() ? found->second : PermissionAnswer::Granted;
        // A handler may ask again; the state is read anew for each permission.
        switch (answer) {
            case PermissionAnswer::Granted:
                // Stored before the call, so a handler that checks the permission already finds it
                // authorized. A missing handler does not stop the grant.
                script.granted.insert(permission);
                if (callbacks.granted) callbacks.granted(permission);
                break;
            case PermissionAnswer::Denied:
                if (callbacks.denied) callbacks.denied(permission);
                break;
            case PermissionAnswer::DeniedAndDontAskAgain:
                if (callbacks.deniedAndDontAskAgain) callbacks.deniedAndDontAskAgain(permission);
                break;
        }
    }
}

}  // namespace services
