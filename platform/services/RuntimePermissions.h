#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace services {

// What the user answers to a runtime permission request.
enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// Android's runtime permissions of the live engine. Headless, the permissions
// granted and the user's answers are scripted through Answers(); a request
// is answered at once, one answer per permission in the order asked. A
// permission denied for good is not asked again.
class RuntimePermissions {
public:
    struct Script {
        std::set<std::string> granted;
        // Unlisted permissions are granted when asked.
        std::map<std::string, PermissionAnswer> answers;
    };
    // Each handler gets the permission it answers.
    struct Callbacks {
        std::function<void(const std::string&)> granted;
        std::function<void(const std::string&)> denied;
        std::function<void(const std::string&)> deniedAndDontAskAgain;
    };
    static Script& Answers();
    // Every permission asked for, in order.
    static const std::vector<std::string>& Requested();

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermissions(const std::vector<std::string>& permissions, const Callbacks& callbacks);
};

}  // namespace services
