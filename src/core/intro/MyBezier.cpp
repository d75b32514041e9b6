#include "core/intro/MyBezier.h"

#include <cmath>

#include "core/intro/FlythoughWaypoint.h"

MyBezier::MyBezier(std::span<FlythoughWaypoint* const> waypointsArray) {
    vectorArray.reserve(waypointsArray.size());
    for (const FlythoughWaypoint* w : waypointsArray) vectorArray.push_back(w->CurrentPosition());
}

engine::Vec3 MyBezier::CreateBenzierForPoint(float t) const {
    const int n = static_cast<int>(vectorArray.size());
    if (n == 0) return engine::Vec3(0);
    // The loop repeats every 1: a time outside [0, 1) is the same point as its fraction, and a negative
    // one would otherwise name a point before the first.
    if (t < 0 || t >= 1) t -= std::floor(t);
    const float s = static_cast<float>(n) * t;
    int c = static_cast<int>(s);
    float u = s - static_cast<float>(c);
    // At t = 1 (or a t that rounds up to it) the loop is back at its beginning: the start of segment 0,
    // not a point past the end of the last segment.
    if (c >= n) {
        c = 0;
        u = 0;
    }
    const engine::Vec3 a = vectorArray[CheckWithinArray(c, n)];
    const engine::Vec3 b = vectorArray[CheckWithinArray(c + 1, n)];
    const engine::Vec3 cc = vectorArray[CheckWithinArray(c + 2, n)];
    const engine::Vec3 d = vectorArray[CheckWithinArray(c + 3, n)];
    // The tangent factor is 0.166, not a sixth: the loop's shape depends on it.
    const engine::Vec3 controls[4] = {b, b + (cc - a) * 0.166f, cc - (d - b) * 0.166f, cc};
    return DoBenzierForNPoints(controls, u);
}

int MyBezier::CheckWithinArray(int x, int c) {
    if (x < c) return x;
    return c == 0 ? 0 : x % c;
}

engine::Vec3 MyBezier::DoBenzierForNPoints(std::span<const engine::Vec3> points, float t) {
    engine::Vec3 sum(0);
    const int m = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= m; ++i) {
        const float weight = std::pow(t, static_cast<float>(i)) * std::pow(1 - t, static_cast<float>(m - i)) *
                             BinomialCoefficient(m, i);
        sum += points[static_cast<size_t>(i)] * weight;
    }
    return sum;
}

float MyBezier::BinomialCoefficient(int n, int k) {
    if (k < 0 || k > n) return 0;
    const int kk = k > n / 2 ? n - k : k;
    return static_cast<float>(FallingPower(n, kk)) / static_cast<float>(Factorial(kk));
}

int MyBezier::FallingPower(int n, int p) {
    int result = 1;
    for (int i = 0; i < p; ++i) result *= n - i;
    return result;
}

int MyBezier::Factorial(int n) {
    if (n <= 2) return n == 0 ? 1 : n;
    int result = 1;
    for (int i = n; i >= 2; --i) result *= i;
    return result;
}
