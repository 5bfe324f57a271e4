#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Framework/Pool/ITypePool.h"
#include "Framework/Pool/TypePool.h"
#include "Framework/Utils/ControlFlow.h"
#include "Framework/Utils/IControlFlowStep.h"

namespace OrvexGames {

// A step of a step chain whose result is a T. Its callback reads the input
// from `result` and ends the step once, at once or later: `success` with its
// result, Next() to pass the input on, `error` with a message, or Break.
template <class T>
class ControlFlowStep final : public IControlFlowStep,
                              public ITypePool,
                              public std::enable_shared_from_this<ControlFlowStep<T>> {
public:
    using Callback = std::function<void(ControlFlowStep&)>;

    // On entry the previous step's result; after success the step's own.
    T result{};
    // Made anew at each run, bound to that run: once the step has ended, or
    // its chain restarted or was reset, they do nothing.
    std::function<void(T)> success;
    std::function<void(const std::string&)> error;

    static std::shared_ptr<ControlFlowStep> Create(std::shared_ptr<ControlFlow> flow, Callback callback) {
        std::shared_ptr<ControlFlowStep> step = TypePool::Get<ControlFlowStep>();
        step->WrapCallback(std::move(callback));
        step->flow = std::move(flow);
        return step;
    }

    void WrapCallback(Callback stepCallback) {
        callback = [this, stepCallback = std::move(stepCallback)] { Run(stepCallback); };
    }

    void MoveNext() override {
        if (callback) callback();
    }
    void Next() override {
        if (success) success(result);
    }
    void Break(const std::optional<std::string>& reason) {
        if (const std::shared_ptr<ControlFlow> chain = End(run_)) chain->Break(reason);
    }
    std::any GetResult() const override { return result; }
    void SetNext(std::shared_ptr<IControlFlowStep> next) override {
        next->SetPrev(this);
        nextStep = std::move(next);
    }
    void SetPrev(IControlFlowStep* prev) override { prevStep = prev; }

    void Reset() override {
        flow.reset();
        prevStep = nullptr;
        nextStep.reset();
        callback = nullptr;
    }

private:
    // One run of the step. It keeps a running chain alive until the step ends.
    struct StepRun {
        std::shared_ptr<ControlFlow> flow;
        int runNumber;
    };

    // An empty value is T's default; a value of another type throws std::bad_any_cast.
    static T Converted(const std::any& value) {
        if constexpr (std::is_same_v<T, std::any>) {
            return value;
        } else {
            return value.has_value() ? std::any_cast<T>(value) : T{};
        }
    }

    void Run(const Callback& stepCallback) {
        std::shared_ptr<ControlFlow> chain = flow.lock();
        if (chain == nullptr) return;
        result = prevStep != nullptr ? Converted(prevStep->GetResult()) : T{};
        auto run = std::make_shared<StepRun>(StepRun{chain, chain->RunNumber()});
        run_ = run;
        std::weak_ptr<ControlFlowStep> self = this->weak_from_this();
        success = [self, run](T value) {
            if (const auto step = self.lock()) step->Succeed(run, std::move(value));
        };
        error = [self, run](const std::string& message) {
            if (const auto step = self.lock()) step->Fail(run, message);
        };
        stepCallback(*this);
    }

    // The run's chain when the run may still end, which it does now; else null.
    static std::shared_ptr<ControlFlow> End(const std::shared_ptr<StepRun>& run) {
        if (run == nullptr || run->flow == nullptr || run->flow->RunNumber() != run->runNumber) return nullptr;
        return std::exchange(run->flow, nullptr);
    }

    void Succeed(const std::shared_ptr<StepRun>& run, T value) {
        const std::shared_ptr<ControlFlow> chain = End(run);
        if (chain == nullptr) return;
        const auto self = this->shared_from_this();
        result = std::move(value);
        chain->AddResult(result);
        GoOn(*chain);
    }

    void Fail(const std::shared_ptr<StepRun>& run, const std::string& message) {
        const int runNumber = run->runNumber;
        const std::shared_ptr<ControlFlow> chain = End(run);
        if (chain == nullptr) return;
        const auto self = this->shared_from_this();
        if (chain->OnErrorCallback) chain->OnErrorCallback(message);
        // The handler may have restarted or reset the chain.
        if (chain->RunNumber() != runNumber) return;
        if (!chain->continueOnError) {
            chain->Break(message);
            return;
        }
        GoOn(*chain);
    }

    // The next step, or the chain's completion after the last one.
    void GoOn(ControlFlow& chain) {
        if (nextStep != nullptr) {
            nextStep->MoveNext();
            return;
        }
        const auto self = this->shared_from_this();
        chain.Complete();
        TypePool::Recycle(self);
    }

    std::weak_ptr<ControlFlow> flow;
    IControlFlowStep* prevStep = nullptr;
    std::shared_ptr<IControlFlowStep> nextStep;
    std::function<void()> callback;
    std::shared_ptr<StepRun> run_;  // the latest run
};

}  // namespace OrvexGames
