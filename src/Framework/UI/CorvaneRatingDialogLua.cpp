/*
 * Exposes Show to Lua as a static function.
 */
#include "Framework/UI/CorvaneRatingDialog.h"
#include "platform/lua/Class.h"

void DescribeLuaType(lua::Class<CorvaneRatingDialog>& type) { type.Static("Show", &CorvaneRatingDialog::Show); }
