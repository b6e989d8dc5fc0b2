// Points, sizes, rectangles, colours and affine transforms, in design units with y pointing up.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / Pi);
}

// Lets the constructors below take integers and floating-point values in any mixture, as in
// Vec2{1, 0.5f}, without narrowing errors at the caller.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    /// The unit vector of a mathematical angle: 0 is right, 90 is up.
    static Vec2 fromDegrees(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

    // The inverse of fromDegrees, from -180 to 180: {0, 1} gives 90 and {0, -1} gives -90. The
    // zero vector gives 0.
    float degrees() const { return toDegrees(std::atan2(y, x)); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 other) const { return (other - *this).length(); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? *this : *this / length(); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked: zero gives infinities or NaN, which is why normalized() tests
    // for the zero vector first.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    /// The point at these shares of the width and the height.
    constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Edges belong to the rectangle.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2{x, y}, Size{width, height}) {}

    // The rectangle of this size with its middle at `center`: around {10, 10}, a size of 4 by 6
    // starts at {8, 7}.
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr Rect movedBy(Vec2 offset) const { return {origin() + offset, size()}; }

    // Any comparison with NaN is false, so a point with a NaN coordinate is outside every
    // rectangle.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rectangles that only touch do intersect: one from x = 0 to 10 meets one that starts at x =
    // 10, if their heights overlap as well.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    // Clamps the middle to the rectangle to find its nearest point, then compares distances. For a
    // square from 0 to 10 and a middle at {13, 14}, the nearest point is {10, 10} at distance 5,
    // so a radius of 5 just reaches it. A middle inside the rectangle has distance 0.
    bool intersectsCircle(Vec2 middle, float radius) const {
        return middle.distance({std::min(std::max(middle.x, x), right()), std::min(std::max(middle.y, y), top())}) <=
               radius;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A default colour is opaque white, and leaving out the last channel gives an opaque colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

// The share is not limited to 0 to 1: a share of 1.1 goes a tenth of the way past `to`, which
// suits curves that overshoot.
constexpr float mix(float from, float to, float share) {
    return from * (1 - share) + to * share;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float share) {
    return from * (1 - share) + to * share;
}
constexpr Color mix(Color from, Color to, float share) {
    auto channel = [share](float a, float b) {
        // Clamping comes before the conversion, since an overshooting share can leave the range of
        // a byte. Adding 0.5 rounds to nearest: halfway from 0 to 255 is 127.5, which becomes 128,
        // while 255.5 is still cut to 255.
        return static_cast<std::uint8_t>(std::clamp(mix(a, b, share), 0.0f, 255.0f) + 0.5f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults are the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by degrees, then moves.
    static Transform from(Vec2 position, float rotation = 0, Vec2 scale = {1, 1}) {
        // The angle is negated because fromDegrees turns anticlockwise. No rotation skips the
        // trigonometry and gives an exact axis. For 90 degrees the axis is {0, -1}, so the matrix
        // maps {1, 0} to {0, -1}: right becomes down.
        const Vec2 axis = rotation == 0 ? Vec2{1, 0} : Vec2::fromDegrees(-rotation);
        return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, position.x, position.y};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const {
        // Absolute values add up the extent that each side contributes, whatever its direction. A
        // 10 by 4 rectangle turned by 90 degrees gets a width of 0 + 4 and a height of 10 + 0.
        const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                        std::abs(b * rect.width) + std::abs(d * rect.height)};
        return Rect::around(apply(rect.center()), size);
    }
    /// The inner transform is applied first.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner offset goes through the whole outer transform, including its move, while the
        // other four values combine as matrices only.
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// A flattened transform has no inverse: points come out as NaN, which no rectangle contains.
    Transform inverse() const {
        const float determinant = a * d - b * c;
        const float k = determinant == 0 ? NAN : 1 / determinant;
        // The offset is the old one taken back through the inverted matrix. With a scale of 2 and
        // tx = 6, k is 0.25, so a becomes 0.5 and tx becomes -3, and x = 6 maps back to 0.
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

} // namespace engine
