/*
 * Carries one loading report to the scripts as two plain values, a flag and a percentage, which
 * the constructor stores without checking them.
 */
#pragma once

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// What the scripts' "onLoadingProgressChanged" receives.
class LoadingStatus {
public:
    static constexpr const char* kLuaName = "OrvexGames.LoadingStatus";

    LoadingStatus(bool isLoading, int percent) : loading(isLoading), percentage(percent) {}

    bool loading;
    // 0 to 100.
    int percentage;
};

void DescribeLuaType(lua::Class<LoadingStatus>& type);

}  // namespace OrvexGames
