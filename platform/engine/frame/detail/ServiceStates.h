#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::detail {

// The states of the engine's services, one per state type, made on first use
// and destroyed with the engine in reverse order of making. A service owns
// its state type in its own wing, so adding a service touches no shared header.
class ServiceStates {
public:
    ServiceStates() = default;
    ServiceStates(const ServiceStates&) = delete;
    ServiceStates& operator=(const ServiceStates&) = delete;
    ~ServiceStates() {
        while (!made_.empty()) made_.pop_back();
    }

    template <class S>
    S& Get() {
        static const std::size_t id = nextId_++;
        if (id >= slots_.size()) slots_.resize(id + 1, nullptr);
        if (!slots_[id]) {
            auto state = std::make_unique<Holder<S>>();
            slots_[id] = &state->value;
            made_.push_back(std::move(state));
        }
        return *static_cast<S*>(slots_[id]);
    }

private:
    struct AnyHolder {
        virtual ~AnyHolder() = default;
    };
    template <class S>
    struct Holder final : AnyHolder {
        S value;
    };

    inline static std::size_t nextId_ = 0;
    std::vector<void*> slots_;
    std::vector<std::unique_ptr<AnyHolder>> made_;
};

}  // namespace engine::detail
