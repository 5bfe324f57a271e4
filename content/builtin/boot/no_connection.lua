-- What the shell tells scripts about loading: the loading status as it
-- changes, and whether the connection seems lost. Screens read
-- `loadingProgress`; content that shows a loading bar or a warning replaces
-- these functions or watches the table.

loadingProgress = {
    loading = false,     -- a load has taken more than half a second and goes on
    percentage = 100,    -- how far it has got, 0 to 100
    noConnection = false -- nothing has arrived for more than ten seconds
}

function onLoadingProgressChanged(status)
    local started = status.loading and not loadingProgress.loading
    local ended = loadingProgress.loading and not status.loading
    loadingProgress.loading = status.loading
    loadingProgress.percentage = status.percentage
    if started then
        l("Loading...")
    elseif ended then
        l("Loading done")
    end
end

function setNoConnectionWarning(visible)
    loadingProgress.noConnection = visible
    if visible then
        l("No connection: waiting for the content server")
    else
        l("Connection is back")
    end
end
