-- Workers: Lua coroutines the shell starts through runInWorker. A host
-- function that has to wait takes the running worker's handle (the worker's
-- coroutine itself), suspends it, and hands the result to resumeWorker later.
-- Workers resume through coroutine.resume, so an error inside one is logged
-- with the worker's own call stack and ends that worker only.

local workers = setmetatable({}, { __mode = "k" })

function runInWorker(action, ...)
    local worker = coroutine.create(action)
    workers[worker] = true
    coroutine.resume(worker, ...)
end

function currentRunningWorker()
    local running = coroutine.running()
    if running ~= nil and workers[running] then
        return running
    end
    return nil
end

function resumeWorker(worker, ...)
    coroutine.resume(worker, ...)
end

function chainFunctions(action, callback)
    return function(...)
        action(...)
        callback()
    end
end
