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

-- A stroke as a hand would draw it: the touched part decides where the paint
-- may go, then the brush is stamped at each point.
local function stroke(drawing, brush, points)
    drawing:ForceNewDrawingBatch()
    brush:MouseDown(points[1])
    for _, point in ipairs(points) do
        brush:Plot(point)
    end
end

local function line(from, to, step)
    local points = {}
    local length = math.sqrt((to.x - from.x) ^ 2 + (to.y - from.y) ^ 2)
    for travelled = 0, length, step do
        local t = travelled / length
        table.insert(points, Vector2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t))
    end
    return points
end

-- The colouring page: a house of four parts under its outline, on a screen
-- whose world units are pixels. The script colours it with each tool, then
-- saves what the page shows into the data folder.
function levels.ColouringPage()
    local page = InstantiatePrefab("shell/Prefabs/ColouringPage.prefab")
    local drawing = getColoringBookComponent(page.transform:Find("Canvas"))
    drawing:SwitchToFillMode(Color(0.62, 0.82, 0.98, 1))
    drawing.FillTool:MouseDown(Vector2(-400, 800)) -- the sky, outside every part
    drawing:SwitchToFillMode(Color(0.95, 0.85, 0.55, 1))
    drawing.FillTool:MouseDown(Vector2(-200, -300)) -- the wall
    drawing:SwitchToFillMode(Color(0.55, 0.35, 0.2, 1))
    drawing.FillTool:MouseDown(Vector2(0, -400)) -- the door
    drawing:SwitchToTextureBrush()
    drawing:SetColor(Color(0.8, 0.25, 0.2, 1))
    drawing:SetRadius(60)
    for y = -20, 300, 80 do -- the roof, each stroke from its middle
        stroke(drawing, drawing.TextureBrush, line(Vector2(0, y), Vector2(-320, y), 30))
        stroke(drawing, drawing.TextureBrush, line(Vector2(0, y), Vector2(320, y), 30))
    end
    drawing:SwitchToSprayBrush(Color(1, 0.8, 0.1, 1))
    drawing:SetRadius(40)
    drawing.SprayBrush:Seed(1)
    for y = 600, 720, 60 do -- the sun
        stroke(drawing, drawing.SprayBrush, line(Vector2(320, y), Vector2(440, y), 15))
        stroke(drawing, drawing.SprayBrush, line(Vector2(320, y), Vector2(200, y), 15))
    end
    drawing:SwitchToScatterBrush(Color(0.3, 0.7, 0.3, 1))
    drawing:SetRadius(15)
    drawing.ScatterBrush:Seed(2)
    stroke(drawing, drawing.ScatterBrush, line(Vector2(-280, -520), Vector2(-100, -520), 15)) -- grass by the wall
    drawing:SwitchToSolidBrush(Color(0.3, 0.5, 0.9, 1))
    drawing:SetRadius(25)
    stroke(drawing, drawing.SolidBrush, line(Vector2(150, -150), Vector2(250, -250), 10)) -- a window
    local path = Application.persistentDataPath .. "/colouring-page.png"
    drawing:TakeScreenshot(function(request)
        request:Save(path, 540, 960, 0.5)
        request:Release()
        l("Saved the colouring page")
    end)
end

function levels.Intro()
    showIntro()
    PredownloadModule("sample", function()
        l("Module sample is ready")
        RunModuleMainLua("sample")
        l("Back in the intro")
        -- The intro shows for a second, then the colouring page is coloured.
        Timer.Wait(1, function() runInWorker(levels.ColouringPage) end)
    end)
end

return levels
