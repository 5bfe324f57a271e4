/*
 * Maps a platform to its name through a switch.
 */
#include "Config/EPlatform.h"

std::string ToString(EPlatform platform) {
    switch (platform) {
        case EPlatform::StandaloneWindows64:
            return "StandaloneWindows64";
        case EPlatform::OSX:
            return "OSX";
        case EPlatform::iOS:
            return "iOS";
        case EPlatform::Android:
            return "Android";
        case EPlatform::WebGL:
            return "WebGL";
        case EPlatform::None:
            break;
    }
    // Reached by None and by a value outside the enumeration alike.
    return "None";
}
