-- The shell's main script: it runs once in a worker after the catalogs are
-- loaded, then the shell calls loadLevel("Intro").

local levels = include("levels")

frames = 0

function update(dt)
    frames = frames + 1
end

function loadLevel(id)
    local level = levels[id]
    if level == nil then
        err("No level " .. id)
    end
    l("Level " .. id)
    level()
end

function onGameMainLuaCompleted()
    l("Module finished its main script")
end

l("Shell main script ready")
