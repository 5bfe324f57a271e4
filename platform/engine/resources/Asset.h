#pragma once

#include <string>
#include <utility>

namespace engine {

// Base of the assets the built-in resources hold: named, shared and read-only.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& name() const noexcept { return name_; }

protected:
    explicit Asset(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace engine
