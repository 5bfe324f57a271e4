-- include: how scripts load other scripts of their own base address.
--
--   local helpers = include("ui/helpers")          -- in a worker: waits, runs it, returns its result
--   local a, b = include({ "ui/a", "ui/b" })       -- several at once, results in order
--   include("ui/helpers", function(result) end)    -- anywhere: calls back when it has run
--
-- Each base address gets its own include; the shell hands this factory the
-- base address and the two loaders, which call back with compiled chunks.

local function await(start)
    local worker = currentRunningWorker()
    local done, waiting, result = false, false, nil
    start(function(value)
        done, result = true, value
        if waiting then
            resumeWorker(worker, value)
        end
    end)
    if done then
        return result
    end
    if worker == nil then
        error("include without a callback must be called in a worker", 2)
    end
    waiting = true
    return coroutine.yield()
end

local function runAll(chunks)
    local results = {}
    for i, chunk in ipairs(chunks) do
        results[i] = chunk()
    end
    return results
end

function __includeFactory(baseAddress, load, loadBatch)
    return function(paths, callback)
        local batch = type(paths) == "table"
        local function start(onLoaded)
            if batch then
                loadBatch(baseAddress, paths, onLoaded)
            else
                load(baseAddress, paths, onLoaded)
            end
        end
        local function run(loaded)
            if batch then
                return table.unpack(runAll(loaded), 1, #paths)
            end
            return loaded()
        end
        if callback ~= nil then
            start(function(loaded)
                callback(run(loaded))
            end)
            return
        end
        return run(await(start))
    end
end
