#pragma once

#include <any>
#include <memory>

namespace OrvexGames {

// One step of a step chain, whatever the type of its result.
class IControlFlowStep {
public:
    virtual ~IControlFlowStep() = default;
    // Runs the step on the result of the step before it.
    virtual void MoveNext() = 0;
    virtual void SetNext(std::shared_ptr<IControlFlowStep> next) = 0;
    virtual void SetPrev(IControlFlowStep* prev) = 0;
    // Ends the step passing its input on unchanged.
    virtual void Next() = 0;
    virtual std::any GetResult() const = 0;

protected:
    IControlFlowStep() = default;
};

}  // namespace OrvexGames
