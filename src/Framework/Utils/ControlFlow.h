#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Pool/ITypePool.h"
#include "Framework/Utils/IControlFlowStep.h"
#include "Framework/Utils/TaskOwner.h"

namespace OrvexGames {

class TimerTask;
template <class T>
class ControlFlowStep;

// A chain of host steps run one after another, each of which may end later
// (from a timer or any other main-thread event):
//     ControlFlow::Create()
//         ->Add<int>([](ControlFlowStep<int>& step) { step.success(step.result + 1); })
//         .Wait(2)
//         .OnError([](const std::string& message) { Log(message); })
//         .Start([](ControlFlow& flow) { Use(flow.GetResult(0)); });
// Each step gets the result of the one before and ends once: with a result,
// an error or a break. A chain that completes or breaks goes back to the type
// pool. Main thread only.
class ControlFlow final : public ITypePool, public std::enable_shared_from_this<ControlFlow> {
public:
    using CompleteHandler = std::function<void(ControlFlow&)>;
    using TextHandler = std::function<void(const std::string&)>;

    // Called with the message of every step error.
    TextHandler OnErrorCallback;
    // A step error does not break the chain.
    bool continueOnError = false;
    // Owns the chain's wait timers; without it the chain owns them itself.
    TaskOwner owner;

    // A chain from the type pool, new or reused.
    static std::shared_ptr<ControlFlow> Create();
    static void StopByOwner(const TaskOwner& owner);

    ControlFlow& Owner(TaskOwner newOwner);
    // A step whose result is any value.
    ControlFlow& Add(std::function<void(ControlFlowStep<std::any>&)> callback);
    template <class T>
    ControlFlow& Add(std::function<void(ControlFlowStep<T>&)> callback);
    // A step that waits the delta time of the frame it runs in, then passes its input on.
    ControlFlow& WaitAFrame();
    // A step that waits `time` seconds, then passes its input on.
    ControlFlow& Wait(float time);

    void AddResult(std::any result);
    // The result recorded at that 0-based position; empty when there is none.
    std::any GetResult(int stepIndex) const;
    // Calls the completion handler, then gives the chain back to the pool.
    void Complete();
    // Calls the break handler with the reason ("No particular reason" when
    // absent or empty), then gives the chain back to the pool.
    void Break(const std::optional<std::string>& reason);
    // Runs the first step again with no results recorded; the steps still
    // running or waiting end without effect.
    void Restart();
    ControlFlow& ContinueOnError();
    ControlFlow& OnBreak(TextHandler handler);
    ControlFlow& OnError(TextHandler handler);
    void Start(CompleteHandler result);
    void Start();

    void Reset() override;

    // Changes whenever the chain restarts or is reset: a step run that began
    // under another number ends without effect.
    int RunNumber() const { return runNumber_; }

private:
    template <class T>
    friend class ControlFlowStep;

    void Append(std::shared_ptr<IControlFlowStep> step);
    // A step that waits the seconds `time` gives when it runs.
    ControlFlow& AddWait(std::function<float()> time);
    void StopWaits();

    std::shared_ptr<IControlFlowStep> lastItem;
    std::shared_ptr<IControlFlowStep> firstItem;
    std::optional<std::vector<std::any>> results;
    CompleteHandler OnCompleteCallback;
    TextHandler explain;
    std::vector<std::weak_ptr<TimerTask>> waits_;  // the wait timers started by this chain's steps
    int runNumber_ = 0;
};

}  // namespace OrvexGames

#include "Framework/Utils/ControlFlowStep.h"

namespace OrvexGames {

template <class T>
ControlFlow& ControlFlow::Add(std::function<void(ControlFlowStep<T>&)> callback) {
    Append(ControlFlowStep<T>::Create(shared_from_this(), std::move(callback)));
    return *this;
}

}  // namespace OrvexGames
