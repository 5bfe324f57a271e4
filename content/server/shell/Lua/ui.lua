-- The content's own part of the views: translations, keyed lists whose
-- items are views of their own, and script sprites.

local ui = {}

-- Translations by language, then by base address and English wording.
local translations = {
    en = {},
    fr = {
        shell = {
            ["Welcome to the sample content"] = "Bienvenue dans le contenu d'exemple",
            Start = "Commencer",
            Sound = "Son",
            Add = "Ajouter",
            Language = "Langue",
        },
    },
}
ui.language = "en"

function __translate(app, text)
    local texts = translations[ui.language][app]
    return texts and texts[text] or text
end

-- Switches the language; every shown view translates its texts again.
function ui.setLanguage(language)
    ui.language = language
    l("Language " .. language)
    E.create("reload_localization").emit("LOCALIZATION_RELOADED")
end

-- A view's keyed list. The description names the item template ("path",
-- loaded by the view before the list first runs), the control the items go
-- under ("parent"), the items ("source", "filter") and how an item's view
-- shows its item ("bind", with the item's view, the item and its 0-based place).
function __reactiveListCallbacksHelper(view, description)
    local parent = view:Find(description.parent).transform
    return {
        source = description.source,
        filter = description.filter,
        new = function(item)
            local entry = V.Show(description.path, false)
            entry.transform:SetParent(parent, false)
            return entry
        end,
        reactive = function(item, entry, index) description.bind(entry, item, index) end,
        remove = function(entry) entry:Hide() end,
        rearrange = function(entries)
            for index, entry in ipairs(entries) do
                entry.transform:SetSiblingIndex(index - 1)
            end
        end,
    }
end

-- A script sprite: turns the component's object a little every frame.
function Sprite(component)
    local sprite = { turns = 0 }
    function sprite.update()
        sprite.turns = sprite.turns + 1
        component.transform.localEulerAngles = Vec3(0, 0, (sprite.turns * 6) % 360)
    end
    return sprite
end

return ui
