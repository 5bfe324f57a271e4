-- Runs in a worker once the other boot scripts are in place. It tells the
-- shell where the content server is: the boot endpoint's own server.

local bootPath = "/app-boot"
local provider = Config.APP_BOOT_PROVIDER

if provider:sub(-#bootPath) == bootPath then
    Config.ServerPath = provider:sub(1, #provider - #bootPath)
else
    Config.ServerPath = provider
end

l("Content server: " .. Config.ServerPath)

-- Script events, before the first view: E.on(name, handler) listens,
-- E.emit(name, ...) tells every listener of the name, E.create(channel) gives
-- the channel of that name with its own on and emit (the shell's views use
-- one for "LOCALIZATION_RELOADED" and emit "VIEW_DESTROYED" on E). Plain
-- calls, without self.
local function newChannel()
    local handlers = {}
    local channel = {}
    function channel.on(name, handler)
        handlers[name] = handlers[name] or {}
        table.insert(handlers[name], handler)
    end
    function channel.emit(name, ...)
        for _, handler in ipairs({ table.unpack(handlers[name] or {}) }) do
            handler(...)
        end
    end
    return channel
end

local channels = {}
E = newChannel()
function E.create(name)
    channels[name] = channels[name] or newChannel()
    return channels[name]
end
