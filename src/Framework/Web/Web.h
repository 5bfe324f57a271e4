#pragma once

#include "platform/lua/Function.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// The web requests of scripts, published as "Web". Each call suspends the
// calling worker until its request has ended (see WebRequest) and resumes it
// with a WebResponse, or with nothing after a download.
class Web {
public:
    static constexpr const char* kLuaName = "OrvexGames.Web";

    // Post(url, data[, tag]): a table as JSON, a string as it is, anything else
    // as an empty body.
    static lua::RawResult Post(lua::CallContext& context);
    // Download(url, targetPath[, tag]): the body into a file of the data folders.
    static lua::RawResult Download(lua::CallContext& context);
    // PostMultipart(url, fields[, tag]): text fields and file parts, the files
    // read now. Every error reads "POST MultiPart failed: <reason>".
    static lua::RawResult PostMultipart(lua::CallContext& context);
};

void DescribeLuaType(lua::Class<Web>& type);

}  // namespace OrvexGames
