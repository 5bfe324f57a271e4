#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace Game::Drawing {

// A named material property of a drawing mode. Values are mutable in place:
// brushes keep their own live properties and change them.
class IShaderProp {
public:
    static constexpr const char* kLuaName = "Game.Drawing.IShaderProp";
    virtual ~IShaderProp() = default;

    virtual const std::string& Id() const = 0;
    // Whether `prop` is of this property's class (or derived from it) and holds
    // the same value; ids are not compared.
    virtual bool AreValuesTheSame(const IShaderProp& prop) const = 0;
    virtual void UpdateMaterial(engine::Material& material) const = 0;
    virtual std::shared_ptr<IShaderProp> Clone() const = 0;

    // Grows whenever any property's value changes, so that a canvas can tell that
    // nothing changed since it last compared.
    static std::uint64_t ValuesGeneration() noexcept { return valuesGeneration_; }

protected:
    static void ValueChanged() noexcept { ++valuesGeneration_; }

private:
    inline static std::uint64_t valuesGeneration_ = 0;
};

}  // namespace Game::Drawing
