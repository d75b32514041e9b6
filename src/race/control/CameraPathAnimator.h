#pragma once
// One camera path of a fly-over: moves an object along a smooth path through control points over
// game time, tells its listeners when it starts, when it passes each control point and when it ends,
// and then starts the path named as its next one.

#include <functional>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

/// A fly-over path with its events.
class CameraPathAnimator : public engine::Behaviour {
public:
    struct Listener {
        const void* owner = nullptr;  ///< Who to remove with RemoveListener.
        std::function<void()> started;
        std::function<void(int)> pointReached;  ///< With the control point's number, from 0.
        std::function<void()> finished;
    };

    engine::Path path;                              ///< World control points.
    float duration = 10;                            ///< Game seconds from the first point to the last.
    engine::Ease ease = engine::Ease::Linear;       ///< Of the distance over time.
    engine::Ref<engine::Object> animationObject;    ///< The object moved; this object when none.
    engine::Ref<engine::Object> lookTarget;         ///< Looked at while flying; along the path when none.
    engine::Ref<CameraPathAnimator> nextAnimation;  ///< Played when this one ends.
    bool playOnStart = false;                       ///< The first path of a chain starts by itself.

    /// Number of control points.
    int PointCount() const { return static_cast<int>(path.Points().size()); }
    bool Playing() const { return playing_; }
    /// Starts from the first control point.
    void Play();
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveListener(const void* owner);

    void OnStart() override;
    void OnFrame() override;

private:
    void Place(float distance);
    /// Tells of every control point the path has passed at `distance`.
    void ReportPoints(float distance);

    std::vector<Listener> listeners_;
    float elapsed_ = 0;
    int nextPoint_ = 0;  ///< The first control point not yet reported.
    bool playing_ = false;
};
