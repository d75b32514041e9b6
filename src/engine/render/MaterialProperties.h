#pragma once
// Values a material hands its own shader by uniform name: matrices, vectors, numbers and render targets.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class RenderTexture;

class MaterialProperties {
public:
    void SetMatrix(std::string_view name, const Mat4& value) { Set(matrices_, name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(vectors_, name, value); }
    void SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
    /// The target must outlive the draws that read it (a temporary one: until it is released).
    void SetTexture(std::string_view name, const RenderTexture* value) { Set(textures_, name, value); }

    /// None when not set.
    const Mat4* Matrix(std::string_view name) const { return Get(matrices_, name); }

    const std::vector<std::pair<std::string, Mat4>>& Matrices() const { return matrices_; }
    const std::vector<std::pair<std::string, Vec4>>& Vectors() const { return vectors_; }
    const std::vector<std::pair<std::string, float>>& Floats() const { return floats_; }
    const std::vector<std::pair<std::string, const RenderTexture*>>& Textures() const { return textures_; }

private:
    template <class T>
    static void Set(std::vector<std::pair<std::string, T>>& list, std::string_view name, const T& value) {
        for (auto& [n, v] : list) {
            if (n == name) {
                v = value;
                return;
            }
        }
        list.emplace_back(std::string(name), value);
    }
    template <class T>
    static const T* Get(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
        for (const auto& [n, v] : list) {
            if (n == name) return &v;
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, Mat4>> matrices_;
    std::vector<std::pair<std::string, Vec4>> vectors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, const RenderTexture*>> textures_;
};

}  // namespace engine
