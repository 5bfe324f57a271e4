-- Runs in a worker once the other boot scripts are in place. It asks the
-- boot endpoint where the content server is: the endpoint answers the POST
-- with a JSON object whose "serverPath" is the server's base address.

local response = Web.Post(Config.APP_BOOT_PROVIDER, { appVersion = Config.AppVersion })
if response.errorCode then
    err("The boot endpoint answered " .. response.errorCode .. " " .. tostring(response.errorMessage))
end
local answer = response:json()
if answer == nil or type(answer.serverPath) ~= "string" then
    err("The boot endpoint gave no server path: " .. tostring(response.payload))
end
Config.ServerPath = answer.serverPath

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
