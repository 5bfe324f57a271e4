#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Lua/Reactive/ValidateHandler.h"

namespace reactive_test {

// A handler whose work is a host function; it counts its runs.
class TestHandler : public Reactive::ValidateHandler {
public:
    explicit TestHandler(std::function<void()> work = [] {}) : work_(std::move(work)) {}
    void Validate() override {
        ++runs;
        work_();
    }
    int runs = 0;

private:
    std::function<void()> work_;
};

// A handler that appends its name to `order` when it runs.
inline std::shared_ptr<TestHandler> Named(std::vector<std::string>& order, std::string name,
                                          std::function<void()> work = [] {}) {
    return std::make_shared<TestHandler>([&order, name = std::move(name), work = std::move(work)] {
        order.push_back(name);
        work();
    });
}

}  // namespace reactive_test
