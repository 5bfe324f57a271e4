-- The sample's levels, by id.

local ui = include("ui")

local levels = {}

-- The first screen: a title, a start button, a sound switch, a choice of
-- level and a name field, kept in the view's reactive state over a looping
-- hum; a status line and the list of added players follow that state, the
-- start button clicks, the switch mutes the music, the texts of the template
-- are translated, and a button switches the language.
local function showIntro()
    local view = V.Show("Intro", "shell")
    local player = view.state
    player.sound = true
    player.level = "Normal"
    player.name = ""
    player.players = {}
    Audio.Play("Hum"):Tag("music")
    view("Start", function()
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
        ("Add", function()
            if player.name == "" then return end
            for _, known in ipairs(player.players) do
                if known.name == player.name then return end
            end
            table.insert(player.players, { name = player.name })
        end)
        ("Language", function() ui.setLanguage(ui.language == "en" and "fr" or "en") end)
    view:Reactive(function(v)
        local status = (player.name ~= "" and player.name or "A guest") .. " plays " .. player.level ..
            ", sound " .. (player.sound and "on" or "off")
        v("Status", status)
        l("Status: " .. status)
    end)
    view:ReactiveList({
        key = "name", path = "IntroPlayer", parent = "Players", source = player.players,
        bind = function(entry, item, index)
            entry("Label", (index + 1) .. ". " .. item.name)
            l("Player " .. (index + 1) .. ". " .. item.name)
        end,
    })
    view:Sprite(view:Find("Logo"))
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
