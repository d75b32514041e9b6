#pragma once
// SceneTarget: the name of the scene that a loading scene is to load, written by the screen that
// leaves. There are two of them, `Navigation_Loading::nextLevel` for the newer screens and
// `LoadingManager::nextLevel` for the older ones, and older screens load the newer loading scene
// too; so every write is stamped from one process-wide count, and each loading driver follows
// whichever of the two targets was written last.
//
//   Navigation_Loading::nextLevel = "Pista07";
//   World::Current().LoadScene(GlobalInfo::loading);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class SceneTarget {
public:
    /// A target with no scene yet.
    SceneTarget() = default;
    /// A target that holds `initial` and counts as never written.
    explicit SceneTarget(std::string initial) : name_(std::move(initial)) {}
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    /// Stores a scene name; it is never cleared.
    SceneTarget& operator=(std::string name);

    /// The scene name; none before the first write of a target that started without one.
    const std::optional<std::string>& Name() const { return name_; }
    bool HasName() const { return name_.has_value(); }
    bool operator==(std::string_view name) const { return name_ && *name_ == name; }

    /// Orders the writes of every target; 0 for one never written.
    uint64_t Stamp() const { return stamp_; }

    /// Of a driver's own target and the other one, the one written last; the own one when neither
    /// has been written since process start.
    static const SceneTarget& Latest(const SceneTarget& own, const SceneTarget& other);

private:
    std::optional<std::string> name_;
    uint64_t stamp_ = 0;
    static inline uint64_t writes_ = 0;
};
