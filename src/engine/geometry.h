#pragma once

#include <cmath>
#include <numbers>

namespace plinkadoo {

/// A point or an offset in content units; y grows downwards.
struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
    bool operator==(const Vec&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
};

/// One factor for both axes, or one for each. A negative factor mirrors.
struct Scale {
    constexpr Scale(double both = 1) : x(both), y(both) {}
    constexpr Scale(double x, double y) : x(x), y(y) {}

    double x;
    double y;
};

/// An upright rectangle, from its top-left corner.
struct Bounds {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Bounds around(Vec centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec centre() const { return {x + width / 2, y + height / 2}; }
    /// The edges count as inside.
    constexpr bool contains(Vec p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// Fractions of full intensity.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};

inline constexpr double radiansPerDegree = std::numbers::pi / 180;

/// Angles are degrees, clockwise on the screen.
inline Vec rotated(Vec v, double degrees) {
    if (degrees == 0) return v;
    const double sine = std::sin(degrees * radiansPerDegree);
    const double cosine = std::cos(degrees * radiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

/// Leads from an object's own coordinates to outer ones: scales, turns, then moves. Carries opacity along.
struct Transform {
    Vec origin;
    Scale scale;
    double rotation = 0;
    double alpha = 1;

    Vec apply(Vec p) const { return origin + rotated({p.x * scale.x, p.y * scale.y}, rotation); }

    Vec invert(Vec p) const {
        const Vec upright = rotated(p - origin, -rotation);
        return {upright.x / scale.x, upright.y / scale.y};
    }

    /// The transform of something that `inner` places inside this one.
    Transform operator*(const Transform& inner) const {
        const bool mirrored = scale.x * scale.y < 0;
        return {apply(inner.origin),
                {scale.x * inner.scale.x, scale.y * inner.scale.y},
                rotation + (mirrored ? -inner.rotation : inner.rotation),
                alpha * inner.alpha};
    }
};

}  // namespace plinkadoo
