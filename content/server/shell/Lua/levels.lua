-- The sample's levels, by id.

local levels = {}

-- The first screen: a title, a start button, a sound switch, a choice of
-- level and a name field, bound to what the player does with them, over a
-- looping hum; the start button clicks and the switch mutes the music.
local function showIntro()
    local player = { sound = true, level = "Normal", name = "" }
    local view = V.Show("Intro", "shell")
    Audio.Play("Hum"):Tag("music")
    view("Title", "Welcome to the sample content")
        ("Start", function()
            Audio.Play("Click")
            l("Start: " .. player.level .. " for " .. (player.name ~= "" and player.name or "a guest"))
        end)
        ("Sound", { isOn = player.sound }, function(on)
            player.sound = on
            if on then Audio.UnmuteGroup("Music") else Audio.MuteGroup("Music") end
            l("Sound " .. (on and "on" or "off"))
        end)
        ("Level", { items = { "Easy", "Normal", "Hard" }, value = player.level },
            function(level) player.level = level l("Level " .. level) end)
        ("Name", { placeholder = "Your name" }, function(event, text)
            if event == "end-edit" then player.name = text l("Name " .. text) end
        end)
    view.onDestroy = function() l("Intro closed") end
    l("Intro shows '" .. view("Title").text .. "' with " .. view("Level").optionCount .. " levels")
    l("Intro music " .. (Audio.IsPlaying("music") and "playing" or "silent"))
end

function levels.Intro()
    showIntro()
    PredownloadModule("sample", function()
        l("Module sample is ready")
        RunModuleMainLua("sample")
        l("Back in the intro")
    end)
end

return levels
