/*
 * Gives scripts the two static calls: one sets the types, one starts a pick.
 */
#include "Framework/Utils/FilePicker.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

void DescribeLuaType(lua::Class<FilePicker>& type) {
    type.Static("SetSupportedFileTypes", &FilePicker::SetSupportedFileTypes)
        .Static("SelectFile", &FilePicker::SelectFile);
}

}  // namespace OrvexGames
