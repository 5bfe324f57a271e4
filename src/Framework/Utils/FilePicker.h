#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/lua/Ref.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// Lets the user pick a document through the platform's picker, after its
// storage-permission flow, and hands the script a copy of it in persistent
// storage: "<persistent data>/user_file<extension>". Scripts reach it as
// "FilePicker"; `onSelect` gets the copy's path and the picked file's name,
// `onCancel` a reason, or nothing when the user closed the picker. Each runs
// in a new worker.
class FilePicker {
public:
    static constexpr const char* kLuaName = "OrvexGames.FilePicker";
    static constexpr const char* kBusy = "The file picker is busy";
    static constexpr const char* kNoPermission = "No Permissions Granted";

    // Offers the document types of these extensions from now on.
    static void SetSupportedFileTypes(const std::vector<std::string>& fileTypes);
    static const std::vector<std::string>& mimeFileTypes() { return mimeFileTypes_; }
    static void SelectFile(const lua::Ref& onSelect, const lua::Ref& onCancel);

private:
    static void Pick(const lua::Ref& onSelect, const lua::Ref& onCancel);
    static void CopyPicked(const std::string& picked, const lua::Ref& onSelect, const lua::Ref& onCancel);

    static std::vector<std::string> mimeFileTypes_;
};

void DescribeLuaType(lua::Class<FilePicker>& type);
}  // namespace OrvexGames
