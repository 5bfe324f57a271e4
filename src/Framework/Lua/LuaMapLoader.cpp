// The script loader of LuaMap: scripts fetched as text assets of the content
// catalogs, compiled into the environment of their base address.
#include <memory>
#include <stdexcept>

#include "Framework/Lua/ContentContract.h"
#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/State.h"

namespace OrvexGames {

namespace {

using TextsCallback = std::function<void(std::vector<std::string>)>;

// What a completion raises reaches the log, as the engine logs an exception
// escaping a callback; the content system's other completions go on.
template <class F>
void InCompletion(F&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

std::string FailedToLoad(const std::string& address) {
    return "Failed to load " + address + ". Is the file missing?";
}

// Loads every address as a text asset and calls back with all the texts, in
// order, once the last has arrived. A load that has completed already is
// taken at once, so when all have, everything up to the callback happens
// inside this call and its errors reach the caller as they are.
void LoadTexts(const std::vector<std::string>& addresses, TextsCallback onAll) {
    // Shared by all the completions through `take`, so it lives until the last of them is gone.
    // The texts have their full size from the start, so each can be stored at its index in
    // whatever order they arrive.
    struct Batch {
        std::vector<std::string> texts;
        std::size_t arrived = 0;
        TextsCallback onAll;
    };
    auto batch =
        std::make_shared<Batch>(Batch{std::vector<std::string>(addresses.size()), 0, std::move(onAll)});
    // With no addresses `take` would never run, so the callback has to be called here.
    if (addresses.empty()) {
        batch->onAll({});
        return;
    }
    // With two addresses, if the second arrives first it fills texts[1] and makes `arrived` 1; the
    // first then fills texts[0] and makes it 2, which calls `onAll`. A failed load never gets
    // here, so the count stays short and `onAll` is not called at all.
    auto take = [batch](std::size_t index, const std::string& text) {
        batch->texts[index] = text;
        if (++batch->arrived == batch->texts.size()) batch->onAll(std::move(batch->texts));
    };
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const std::string& address = addresses[i];
        std::shared_ptr<content::TextOperation> load;
        try {
            load = ContentSeam::Installed().Content().LoadText(address);
        } catch (const std::exception&) {
            throw lua::ScriptError(FailedToLoad(address));
        }
        if (load->IsDone()) {
            const content::TextAsset* asset = load->Result();
            if (asset == nullptr) throw lua::ScriptError(FailedToLoad(address));
            take(i, asset->text);
            continue;
        }
        ContentSeam::Installed().RegisterPendingDownload(load);
        // The index and address are captured by value, since the loop has moved on or ended when
        // the completion runs.
        load->OnCompleted([take, i, address](content::Operation& done) {
            InCompletion([&] {
                const content::TextAsset* asset = static_cast<content::TextOperation&>(done).Result();
                if (asset == nullptr) throw lua::ScriptError(FailedToLoad(address));
                take(i, asset->text);
            });
        });
    }
}

// A new name assigned in a script environment goes to the table under its "_G".
int GlobalNewIndex(lua_State* L) {
    lua_pushliteral(L, "_G");
    lua_rawget(L, 1);
    luaL_checktype(L, -1, LUA_TTABLE);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_rawset(L, -3);
    return 0;
}

std::string SyntaxErrorText(const lua::SyntaxError& error) {
    auto place = [](const std::optional<int>& number) {
        return number ? std::to_string(*number) : std::string();
    };
    return error.Chunk() + " " + place(error.Line()) + ":" + place(error.Column()) + " " + error.Message();
}

}  // namespace

std::map<std::string, lua::Ref>& LuaMap::Envs() { return scripts_.envs; }

const lua::Ref& LuaMap::FuncEnvMeta() { return scripts_.funcEnvMeta; }

// Has to run before the first ParseLuaFileContent, which gives this one metatable to each
// environment it makes and hands both loaders to the include factory.
void LuaMap::MakeFuncEnvMeta() {
    lua_createtable(state_, 0, 2);
    lua_pushcfunction(state_, GlobalNewIndex);
    lua_setfield(state_, -2, "__newindex");
    lua_pushglobaltable(state_);
    lua_setfield(state_, -2, "__index");
    scripts_.funcEnvMeta = lua::Ref::Pop(state_);

    lua::PushFunction(state_,
                      [](const std::optional<std::string>& base, const std::optional<std::string>& path,
                         ChunkCallback callback) { LoadLuaAsync(base, path, std::move(callback)); });
    scripts_.singleLoader = lua::Ref::Pop(state_);
    lua::PushFunction(
        state_, [](const std::string& base, const std::vector<std::string>& paths, ChunksCallback callback) {
            BatchLoadLuaAsync(base, paths, std::move(callback));
        });
    scripts_.batchLoader = lua::Ref::Pop(state_);
}

// Base "shop" and path "ui/main" give "shop/Lua/ui/main.lua", and if the catalogs lack it, the
// same path under `scriptRoot`. No base means `scriptRoot`, and "boot" has no "Lua" folder. A nil
// path or an unresolved script of `scriptRoot` raises at once in the caller; later failures are
// logged by the completion, and `onCompleted` is then not called.
void LuaMap::LoadLuaAsync(const std::optional<std::string>& baseAddress,
                          const std::optional<std::string>& path, ChunkCallback onCompleted) {
    const std::string base = baseAddress.value_or(scriptRoot);
    if (!path) throw lua::ScriptError("path (arg 2) argument cannot be nil");
    const std::string mainAddress =
        base == "boot" ? base + "/" + *path + ".lua" : base + "/Lua/" + *path + ".lua";
    std::string address = mainAddress;
    std::string compileBase = base;
    std::string unresolved = "Couldn't resolve " + *path + ". Tried at '" + mainAddress + "'";
    ContentSeam& seam = ContentSeam::Installed();
    if (!seam.IsAssetProvided(mainAddress)) {
        if (base == scriptRoot) throw lua::ScriptError(unresolved);
        address = scriptRoot + "/Lua/" + *path + ".lua";
        // The environment follows the place where the script was found: a fallback script compiles
        // into that of `scriptRoot`, unlike in BatchLoadLuaAsync. The fallback address is not
        // checked here; if its load yields no asset, the completion raises the message naming both
        // addresses.
        compileBase = scriptRoot;
        unresolved += " and '" + address + "'";
    }
    auto load = seam.Content().LoadText(address);
    seam.RegisterPendingDownload(load);
    load->OnCompleted([unresolved, compileBase, path = *path,
                       onCompleted = std::move(onCompleted)](content::Operation& done) {
        InCompletion([&] {
            auto& textLoad = static_cast<content::TextOperation&>(done);
            const content::TextAsset* asset = textLoad.Result();
            if (asset == nullptr) throw lua::ScriptError(unresolved);
            // Copied before the release, so that nothing below reads the asset once the operation
            // has let it go.
            const std::string text = asset->text;
            textLoad.Release();
            onCompleted(ParseLuaFileContent(text, compileBase, path));
        });
    });
}

void LuaMap::BatchLoadLuaAsync(const std::string& baseAddress, const std::vector<std::string>& files,
                               ChunksCallback onCompleted) {
    ContentSeam& content = ContentSeam::Installed();
    std::vector<std::string> addresses;
    // All addresses are resolved before any load starts, so a missing file raises in the caller
    // with nothing under way. `addresses` keeps the order of `files`, which lets the callback pair
    // texts[i] with files[i].
    for (const std::string& file : files) {
        const std::string mainAddress = baseAddress + "/Lua/" + file + ".lua";
        const bool own = baseAddress == scriptRoot || content.IsAssetProvided(mainAddress);
        const std::string address = own ? mainAddress : scriptRoot + "/Lua/" + file + ".lua";
        if (!content.IsAssetProvided(address)) {
            std::string message = "Unable to resolve " + file + ". Tried " + mainAddress;
            if (address != mainAddress) message += " and " + address;
            throw lua::ScriptError(message + ".");
        }
        addresses.push_back(address);
    }
    // Every file compiles into the requested environment, wherever it was found.
    LoadTexts(addresses,
              [baseAddress, files, onCompleted = std::move(onCompleted)](std::vector<std::string> texts) {
                  std::vector<lua::Ref> chunks;
                  for (std::size_t i = 0; i < texts.size(); ++i) {
                      // One file that does not compile ends the whole batch, and `onCompleted`
                      // gets no partial list.
                      chunks.push_back(ParseLuaFileContent(texts[i], baseAddress, files[i]));
                  }
                  onCompleted(std::move(chunks));
              });
}

// Runs the files in list order once all the texts are there. Root "boot" and file "init" load
// "boot/init.lua" under the chunk name "boot/init". An error in one file stops those after it, and
// `onCompleted` is not called.
void LuaMap::DoBootFiles(const std::string& root, const std::vector<std::string>& files,
                         std::function<void()> onCompleted) {
    std::vector<std::string> addresses;
    for (const std::string& file : files) addresses.push_back(root + "/" + file + ".lua");
    LoadTexts(addresses, [root, files, onCompleted = std::move(onCompleted)](std::vector<std::string> texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            try {
                lua::Compile(state_, texts[i], root + "/" + files[i]);
            } catch (const lua::SyntaxError& error) {
                // Passed on, to be logged once wherever it surfaces, in its own format.
                throw lua::ScriptError(SyntaxErrorText(error));
            }
            // Each file runs before the next one is compiled, so a later file can rely on what the
            // earlier ones set up.
            Call(lua::Ref::Pop(state_));
        }
        onCompleted();
    });
}

// Returns the compiled chunk without running it. The environment is made at the first script of a
// base address and shared by all later ones of that base.
lua::Ref LuaMap::ParseLuaFileContent(const std::string& fileContent, const std::string& baseAddress,
                                     const std::string& filePath) {
    lua_State* L = state_;
    auto env = scripts_.envs.find(baseAddress);
    if (env == scripts_.envs.end()) {
        lua_newtable(L);
        // An absolute index, so each failure path can cut the stack back to `table - 1`, whatever
        // has been pushed since.
        const int table = lua_gettop(L);
        lua_pushglobaltable(L);
        lua_setfield(L, table, "_G");
        lua_getglobal(L, ContentContract::kIncludeFactory);
        if (!lua_isfunction(L, -1)) {
            lua_settop(L, table - 1);
            throw std::runtime_error(std::string("Missing global function ") +
                                     ContentContract::kIncludeFactory);
        }
        // The factory is called with the base address and both loaders, and what it returns
        // becomes the `include` of this environment.
        lua::Push(L, baseAddress, scripts_.singleLoader, scripts_.batchLoader);
        try {
            lua::ProtectedCall(L, 3, 1);
        } catch (const lua::ScriptError& error) {
            lua_settop(L, table - 1);
            OutputError(CallStackToHumanReadableString(error.Message(), error.Stack()));
            throw;
        } catch (...) {
            lua_settop(L, table - 1);
            throw;
        }
        lua_setfield(L, table, "include");
        lua::Push(L, baseAddress);
        lua_setfield(L, table, "BASE_ADDRESS");
        // The metatable must come after the fields. lua_setfield honours __newindex, so with the
        // metatable in place `include` and `BASE_ADDRESS` would go to the global table, shared by
        // all the bases.
        scripts_.funcEnvMeta.Push(L);
        lua_setmetatable(L, table);
        // Stored only once complete: if the factory is missing or fails, no entry remains and the
        // next script of this base tries again.
        env = scripts_.envs.emplace(baseAddress, lua::Ref::Pop(L)).first;
    }
    env->second.Push(L);
    try {
        lua::Compile(L, fileContent, baseAddress + "/" + filePath, -1);
    } catch (const lua::SyntaxError& error) {
        lua_pop(L, 1);
        OutputError(SyntaxErrorText(error));
        throw;
    }
    // Removes the environment from under the compiled chunk, leaving the chunk on top for the
    // reference.
    lua_remove(L, -2);
    return lua::Ref::Pop(L);
}

}  // namespace OrvexGames
