/*
 * Holds a shader pointer and four separate maps from property name to value, one for each kind of
 * value. Setters insert or overwrite, getters look up without inserting, and the main colour and
 * texture calls forward to the same maps under fixed names. Names are not checked against the
 * shader, so a value can be set before or without the shader knowing it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/resources/Shader.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/values/Color.h"
#include "platform/engine/values/Vector4.h"

namespace engine {

// A shader with values for its properties, set by name. A property never set
// reads as 0, a clear colour, a zero vector or no texture. Copies are
// independent; materials are shared like textures.
class Material {
public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kMainTextureProperty = "_MainTex";

    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

    const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& shader() const noexcept { return shader_; }
    // Replaces only the pointer; property values set earlier stay and go with the new shader.
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    Vector4 GetVector(const std::string& property) const;
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    // A null texture is stored as an entry, yet reads back the same as a property never set.
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        textures_[property] = std::move(texture);
    }

    // The usual main colour and texture.
    Color color() const { return GetColor(kColorProperty); }
    void SetColor(Color value) { SetColor(kColorProperty, value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(kMainTextureProperty, std::move(texture));
    }

private:
    std::string name_;
    std::shared_ptr<Shader> shader_;
    // Each kind has its own map, so one name can hold a float and a colour at the same time
    // without either replacing the other.
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
