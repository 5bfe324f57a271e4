#pragma once

#include <string>

// The target platforms; a name is the platform folder of catalog addresses.
enum class EPlatform { StandaloneWindows64 = 0, OSX = 1, iOS = 2, Android = 3, WebGL = 4, None = 5 };

std::string ToString(EPlatform platform);
