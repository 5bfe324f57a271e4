#pragma once

#include <string>
#include <utility>

#include "Framework/Drawing/IShaderProp.h"

namespace Game::Drawing {

// A property with a value of type T; the classes below set it on a material.
template <class T>
class BaseShaderProp : public IShaderProp {
public:
    const std::string& Id() const override { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

    const T& Value() const noexcept { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        ValueChanged();
    }

protected:
    BaseShaderProp(std::string id, T value) : id_(std::move(id)), value_(std::move(value)) {}

private:
    std::string id_;
    T value_;
};

}  // namespace Game::Drawing
