#pragma once

#include "platform/lua/Ref.h"

namespace orvex::Framework::Views {

// The Lua face of View, published as "V": the static API on "V" and the
// members of a view value, which can also be called like a function (the
// binding call with the view itself skipped).
class ViewUserDataDescriptor {
public:
    // Registers View under `key` ("V").
    static void Publish(const char* key);

    // The callable answered for "__call", made on first use and kept until the
    // Lua state closes.
    static const lua::Ref& CallMetamethod();
    static void Release();

private:
    static lua::Ref callback_;
};

}  // namespace orvex::Framework::Views
