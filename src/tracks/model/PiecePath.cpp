/*
 * Builds a centre line by chaining stretches that start at end_, the pose where the previous one
 * stopped. Each stretch copies end_, passes its samples to Add at distances counted on from
 * length_, and only then moves end_ and length_ forward, so the order of calls decides the shape.
 * Gap alone takes its target in the piece's frame; the others work in the frame of the current
 * end.
 */
#include "tracks/model/PiecePath.h"

#include <algorithm>
#include <cmath>

namespace tracks {

using engine::kDegToRad;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::Quat;
using engine::Vec3;

namespace {

/// Samples a stretch about once a unit, at least twice.
int StepsFor(float length) {
    // Rounding up keeps steps at one unit or less: 15.7 gives 16. The minimum of 2 covers very
    // short stretches such as 0.01.
    return std::max(2, static_cast<int>(std::ceil(length)));
}

}  // namespace

// Calls must come with rising distances, because only the last sample is compared. Where a
// straight meets a turn, the shared sample is overwritten and so carries the turn's yaw rate.
void PiecePath::Add(const Pose& pose, float distance, float turn, bool deck) {
    PathSample sample;
    sample.pose = pose;
    sample.pose.rotation = glm::normalize(sample.pose.rotation);
    sample.distance = distance;
    sample.turn = turn;
    sample.deck = deck;
    // A sample at the start of a stretch repeats the end of the one before: keep the newer one's kind.
    if (!samples_.empty() && samples_.back().distance >= distance - 1e-4f)
        samples_.back() = sample;
    else
        samples_.push_back(sample);
}

PiecePath& PiecePath::Straight(float length) {
    const Pose start = end_;
    const int steps = StepsFor(length);
    for (int i = 0; i <= steps; ++i) {
        const float d = length * static_cast<float>(i) / static_cast<float>(steps);
        Add(start * Pose{kForward * d, Quat(1, 0, 0, 0)}, length_ + d, 0, true);
    }
    end_ = start * Pose{kForward * length, Quat(1, 0, 0, 0)};
    length_ += length;
    return *this;
}

// Turn(-45, 20) is 15.7 long and ends 5.86 to the left and 14.14 ahead, with a yaw rate of about
// -2.86 degrees a unit. Degrees and radius must not be 0, since the rate divides by the length.
PiecePath& PiecePath::Turn(float degrees, float radius) {
    const Pose start = end_;
    const float side = degrees < 0 ? -1.0f : 1.0f;
    const float angle = std::abs(degrees) * kDegToRad;
    const float length = angle * radius;
    const int steps = StepsFor(length);
    auto at = [&](float a) {
        return start * Pose{{side * radius * (1 - std::cos(a)), 0, radius * std::sin(a)},
                            glm::angleAxis(side * a, kUp)};
    };
    const float turn = degrees / length;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Add(at(angle * t), length_ + length * t, turn, true);
    }
    end_ = at(angle);
    length_ += length;
    return *this;
}

PiecePath& PiecePath::Bend(float degrees, float radius) {
    const Pose start = end_;
    const float side = degrees < 0 ? -1.0f : 1.0f;
    const float angle = std::abs(degrees) * kDegToRad;
    const float length = angle * radius;
    const int steps = StepsFor(length);
    // Positive pitch looks down, so a bend up turns by a negative pitch.
    auto at = [&](float a) {
        return start * Pose{{0, side * radius * (1 - std::cos(a)), radius * std::sin(a)},
                            glm::angleAxis(-side * a, kRight)};
    };
    // The yaw rate stays 0 here, so a bend gets no kerbs.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Add(at(angle * t), length_ + length * t, 0, true);
    }
    end_ = at(angle);
    length_ += length;
    return *this;
}

PiecePath& PiecePath::Loop(float radius, float sideways) {
    const Pose start = end_;
    // The easing is flat at both ends, so the sideways drift starts and stops without skewing the
    // entry or exit.
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    auto point = [&](float a) {
        const float t = a / (2 * engine::kPi);
        return Vec3{sideways * smooth(t), radius * (1 - std::cos(a)), radius * std::sin(a)};
    };
    // Only the circle is counted, not the drift: radius 16 gives about 100.5. Distances within the
    // loop follow the angle.
    const float length = 2 * engine::kPi * radius;
    const int steps = StepsFor(length);
    for (int i = 0; i <= steps; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(steps);
        const Vec3 p = point(a);
        const Vec3 forward = glm::normalize(point(a + 1e-3f) - point(a - 1e-3f));
        // The deck faces the loop's axis: its up points at the centre of the circle.
        const Vec3 inward{0, std::cos(a), -std::sin(a)};
        Add(start * Pose{p, engine::LookRotation(forward, inward)}, length_ + length * a / (2 * engine::kPi),
            0, true);
    }
    // A full circle returns to its starting height and heading, so only the sideways shift
    // remains.
    end_ = start * Pose{{sideways, 0, 0}, Quat(1, 0, 0, 0)};
    length_ += length;
    return *this;
}

PiecePath& PiecePath::Gap(const Pose& landing) {
    const Pose start = end_;
    const Pose target = landing;
    // A cubic from lip to landing whose ends leave and arrive along the two decks.
    const float span = glm::length(target.position - start.position);
    const Vec3 p0 = start.position, p3 = target.position;
    // The inner control points lie a third of the span along each deck's direction; a 40 unit gap
    // puts them 13.3 from its ends. The lip and the landing must be apart, or there is no
    // direction to normalize.
    const Vec3 p1 = p0 + start.Forward() * (span / 3), p2 = p3 - target.Forward() * (span / 3);
    auto at = [&](float t) {
        const float u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    const int steps = StepsFor(span);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vec3 forward = glm::normalize(at(std::min(1.0f, t + 1e-3f)) - at(std::max(0.0f, t - 1e-3f)));
        // Distance grows with the straight span, not the longer curve. Only the samples strictly
        // between the ends count as having no deck.
        Add({at(t), engine::LookRotation(forward, kUp)}, length_ + span * t, 0, i == 0 || i == steps);
    }
    end_ = target;
    length_ += span;
    return *this;
}

PiecePath& PiecePath::Skewed(Vec3 end) {
    const Pose start = end_;
    const float length = glm::length(end);
    const int steps = StepsFor(length);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The end is an offset in the current frame. Samples slide towards it without turning, so
        // the deck's cross-section keeps its heading even when the line runs aslant.
        Add(start * Pose{end * t, Quat(1, 0, 0, 0)}, length_ + length * t, 0, true);
    }
    end_ = start * Pose{end, Quat(1, 0, 0, 0)};
    length_ += length;
    return *this;
}

}  // namespace tracks
