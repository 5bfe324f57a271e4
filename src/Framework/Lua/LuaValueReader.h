#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Framework/Lua/Reactive/ITableLikeWrapper.h"
#include "platform/engine/values/Color.h"
#include "platform/engine/values/Vector3.h"
#include "platform/lua/HostObject.h"
#include "platform/lua/Ref.h"

namespace OrvexGames {

// Typed readers of one field of a table or reactive state, for the option
// tables that scripts hand over. Each tells whether a value of its kind was
// there and puts it into its out value, else that kind's empty value (0,
// false, "", the zero vector, a colour of four zeros, none). A missing or nil
// field is never an error; with `throwOnTypeMismatch`, a value of another kind
// is a script error that names the key and ends with the value's debug text.
// Fields of a state are read through its wrapper, so a running handler records them.
class LuaValueReader {
public:
    using ITableLikeWrapper = Reactive::ITableLikeWrapper;

    // How a plain number stands for a vector.
    enum class EConversionNumberToVector3 {
        None = 0,              // not at all
        SetAllComponents = 1,  // (n, n, n)
        SetXYComponents = 2,   // (n, n, 0)
        SetZComponent = 3,     // (0, 0, n)
    };

    // A number, narrowed to a float.
    static bool TryReadFloat(ITableLikeWrapper& table, std::string_view key, float& res,
                             bool throwOnTypeMismatch = false);
    static bool TryReadFlag(ITableLikeWrapper& table, std::string_view key, bool& res,
                            bool throwOnTypeMismatch = false);
    // A string, or a number as its text.
    static bool TryReadString(ITableLikeWrapper& table, std::string_view key, std::string& res,
                              bool throwOnTypeMismatch = false);
    // A number truncated toward zero; NaN, the infinities and numbers outside
    // 32 bits are of another kind.
    static bool TryReadInt(ITableLikeWrapper& table, std::string_view key, int& res,
                           bool throwOnTypeMismatch = false);
    // The same for a value already read, named by `key` in the message.
    static bool TryReadInt(std::string_view key, const lua::Ref& val, int& res,
                           bool throwOnTypeMismatch = false);
    // A vector, a table or state with optional fields x, y and z, or a number
    // as `convertNum` says. A table with a field of another kind is an error
    // whatever the flag.
    static bool TryReadVector3(ITableLikeWrapper& table, std::string_view key, engine::Vector3& res,
                               EConversionNumberToVector3 convertNum = EConversionNumberToVector3::None,
                               bool throwOnTypeMismatch = false);
    // A colour, a table or state with optional fields r, g, b (0 when missing)
    // and a (1 when missing), or a colour text ("#RRGGBB", a name). A table
    // with a field of another kind is an error whatever the flag.
    static bool TryReadColor(ITableLikeWrapper& table, std::string_view key, engine::Color& res,
                             bool throwOnTypeMismatch = false);
    static bool TryReadTable(ITableLikeWrapper& table, std::string_view key,
                             std::unique_ptr<ITableLikeWrapper>& res, bool throwOnTypeMismatch = false);
    // A Lua function, or a value whose metatable has "__call".
    static bool TryReadCallback(ITableLikeWrapper& table, std::string_view key, lua::Ref& callback,
                                bool throwOnTypeMismatch = false);
    // A host object of type T or of a type derived from it.
    template <class T>
    static bool TryRead(ITableLikeWrapper& table, std::string_view key, T*& res,
                        bool throwOnTypeMismatch = false) {
        res = static_cast<T*>(TryReadHostObject(table, key, lua::TypeOf<T>(), throwOnTypeMismatch));
        return res != nullptr;
    }

private:
    static void* TryReadHostObject(ITableLikeWrapper& table, std::string_view key, const lua::TypeInfo& type,
                                   bool throwOnTypeMismatch);
};

}  // namespace OrvexGames
