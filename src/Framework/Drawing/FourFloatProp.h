#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Framework/Drawing/BaseShaderProp.h"

namespace Game::Drawing {

// A property whose value T is four floats (a colour, a 4-vector); values whose squared
// differences sum below 1e-10 are the same. Derived is the property's own class, which
// sets the value on a material.
template <class Derived, class T>
class FourFloatProp : public BaseShaderProp<T> {
public:
    bool AreValuesTheSame(const IShaderProp& prop) const override {
        const auto* other = dynamic_cast<const Derived*>(&prop);
        return other != nullptr && SquaredDistance(this->Value(), other->Value()) < kSameBelow;
    }
    std::shared_ptr<IShaderProp> Clone() const override {
        return std::make_shared<Derived>(this->Id(), this->Value());
    }

protected:
    FourFloatProp(std::string id, T value) : BaseShaderProp<T>(std::move(id), std::move(value)) {}

private:
    static constexpr double kSameBelow = 1e-10;

    static double SquaredDistance(const T& a, const T& b) {
        const auto [a0, a1, a2, a3] = a;
        const auto [b0, b1, b2, b3] = b;
        const double d0 = a0 - b0, d1 = a1 - b1, d2 = a2 - b2, d3 = a3 - b3;
        return d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3;
    }
};

}  // namespace Game::Drawing
