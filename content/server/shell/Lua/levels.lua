-- The sample's levels, by id.

local levels = {}

function levels.Intro()
    l("Welcome to the sample content")
    PredownloadModule("sample", function()
        l("Module sample is ready")
        RunModuleMainLua("sample")
        l("Back in the intro")
    end)
end

return levels
