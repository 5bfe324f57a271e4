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
