-- What the shell tells scripts about loading: the loading status as it changes
-- and whether the connection seems lost. Content replaces these to show them.

function onLoadingProgressChanged(status)
end

function setNoConnectionWarning(visible)
    if visible then
        l("No connection: waiting for the content server")
    end
end
