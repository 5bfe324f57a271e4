/*
 * Gives host code one constant for each name it shares with the scripts, as when LuaMap passes an
 * action to the function named by kRunInWorker. Lookups go by text at run time, so changing a
 * string here needs the same change in the scripts; the compiler can't notice a mismatch.
 */
#pragma once

namespace OrvexGames::ContentContract {

// The Lua globals that the content scripts define and the shell calls.
inline constexpr const char* kIncludeFactory = "__includeFactory";
inline constexpr const char* kChainFunctions = "chainFunctions";
inline constexpr const char* kRunInWorker = "runInWorker";
inline constexpr const char* kCurrentRunningWorker = "currentRunningWorker";
inline constexpr const char* kResumeWorker = "resumeWorker";
inline constexpr const char* kUpdate = "update";
inline constexpr const char* kLoadLevel = "loadLevel";
inline constexpr const char* kOnGameMainLuaCompleted = "onGameMainLuaCompleted";
inline constexpr const char* kOnLoadingProgressChanged = "onLoadingProgressChanged";
inline constexpr const char* kSetNoConnectionWarning = "setNoConnectionWarning";
inline constexpr const char* kEvents = "E";
inline constexpr const char* kSprite = "Sprite";
inline constexpr const char* kTranslate = "__translate";
inline constexpr const char* kReactiveListCallbacksHelper = "__reactiveListCallbacksHelper";

}  // namespace OrvexGames::ContentContract
