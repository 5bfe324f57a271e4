#pragma once

#include <string>
#include <utility>

namespace engine {

// A shader program, known by name; headless, it has no code.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}

    const std::string& name() const noexcept { return name_; }

private:
    std::string name_;
};

}  // namespace engine
