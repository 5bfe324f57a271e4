#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/content/Operation.h"
#include "platform/lua/Function.h"
#include "platform/lua/Ref.h"

namespace OrvexGames {

// The loading of one content key or an array of them into a cache of handles, as
// "PreloadPrefabs" and "LoadSprites" do it: cached keys are skipped, a load that fails
// during the call raises, one that fails later is logged, and the calling worker waits
// only while some load is still running.
class KeyListLoad {
public:
    using Handle = std::shared_ptr<content::Operation>;
    using Cache = std::map<std::string, Handle, std::less<>>;
    using Start = std::function<Handle(const std::string& key)>;
    // What a key's handle gives the result table; null when the call returns nothing.
    using Value = std::function<lua::Ref(const content::Operation& loaded)>;

    KeyListLoad(std::string function, Start start, Value value);

    lua::RawResult Run(lua::CallContext& context, Cache& cache) const;

private:
    struct Wait;

    std::string FailedMessage(const std::string& key) const;
    // Caches a loaded key (the handle cached first stays) and adds it to the result table.
    void Keep(Cache& cache, const std::string& key, Handle loaded, const lua::Ref& table) const;
    lua::RawResult AtOnce(const lua::Ref& table) const;

    std::string function_;
    Start start_;
    Value value_;
};

}  // namespace OrvexGames
