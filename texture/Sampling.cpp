// SPDX-License-Identifier: MIT
#include "texture/Sampling.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>

namespace
{

// Turns a written texture into components and draws orientations from them. parseTexture splits
// the text and looks names up through idealComponent; generateTexture shares the count out among
// the components and fills an OrientationSet one component after another. Every draw advances the
// same Random engine, so adding, dropping or reordering a draw changes what a given seed produces
// from there on.
constexpr double Pi = std::numbers::pi;

// Uniform, normal and gamma numbers from a 64-bit Mersenne Twister, whose
// sequence the C++ standard fixes, by conversions of our own (the standard
// library's distributions may differ between libraries).
class Random
{
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}

    // [0, 1), 53 random bits.
    double uniform() { return double(engine() >> 11) * 0x1.0p-53; }
    // (0, 1].
    double positive() { return 1.0 - uniform(); }
    // N(0, 1) by Box and Muller.
    double normal() { return std::sqrt(-2 * std::log(positive())) * std::cos(2 * Pi * uniform()); }
    // Gamma(a, 1) by Marsaglia and Tsang (2000); for a < 1, Gamma(a + 1) U^(1/a).
    double gamma(double a)
    {
        // The boosted shape a + 1 is at least 1 for a positive a, so this recurses once at most.
        if (a < 1)
            return gamma(a + 1) * std::pow(positive(), 1 / a);
        // For a = 1.5, d is 1.1667 and c is 0.3086, so the candidate v below is refused for x
        // under about -3.24.
        const double d = a - 1.0 / 3.0, c = 1 / std::sqrt(9 * d);
        for (;;) {
            const double x = normal();
            double v = 1 + c * x;
            // v has to be positive before it is cubed, as its logarithm is taken in the acceptance
            // test.
            if (v <= 0)
                continue;
            v = v * v * v;
            const double u = positive();
            // The first comparison accepts most candidates without a logarithm; the second is the
            // exact test and decides the rest.
            if (u < 1 - 0.0331 * x * x * x * x ||
                std::log(u) < 0.5 * x * x + d * (1 - v + std::log(v)))
                return d * v;
        }
    }

private:
    std::mt19937_64 engine;
};

// The Hamilton product a b.
Quaternion product(const Quaternion &a, const Quaternion &b)
{
    return {a.q0 * b.q0 - a.q1 * b.q1 - a.q2 * b.q2 - a.q3 * b.q3,
            a.q0 * b.q1 + a.q1 * b.q0 + a.q2 * b.q3 - a.q3 * b.q2,
            a.q0 * b.q2 - a.q1 * b.q3 + a.q2 * b.q0 + a.q3 * b.q1,
            a.q0 * b.q3 + a.q1 * b.q2 - a.q2 * b.q1 + a.q3 * b.q0};
}

// Uniform on the rotations (Shoemake 1992).
Quaternion uniformRotation(Random &random)
{
    // The declarators are evaluated left to right, which fixes which draw becomes u1, u2 and u3.
    const double u1 = random.uniform(), u2 = random.uniform(), u3 = random.uniform();
    // a^2 + b^2 = 1, so the result has unit length without normalizing. Its q0 may be negative;
    // OrientationSet::add settles the sign.
    const double a = std::sqrt(u1), b = std::sqrt(1 - u1);
    return {a * std::cos(2 * Pi * u3), b * std::sin(2 * Pi * u2), b * std::cos(2 * Pi * u2),
            a * std::sin(2 * Pi * u3)};
}

// A turn drawn from the kernel of `kappa`: cos^2(w/2) = X / (X + Y), X ~
// Gamma(kappa + 1/2), Y ~ Gamma(3/2), about a uniform axis.
Quaternion kernelTurn(Random &random, double kappa)
{
    const double x = random.gamma(kappa + 0.5), y = random.gamma(1.5);
    // t is cos^2(w/2). At a half-width of 10 degrees kappa is about 90.9, so t averages 91.4 /
    // 92.9 = 0.984, a turn of some 14.6 degrees.
    const double t = x / (x + y);
    // A height uniform in [-1, 1) with a uniform azimuth spreads the axis evenly over the sphere;
    // a uniform polar angle would crowd the poles.
    const double z = 2 * random.uniform() - 1, azimuth = 2 * Pi * random.uniform();
    // The clamps keep a rounding error below zero from turning a root into NaN.
    const double r = std::sqrt(std::max(0.0, 1 - z * z)), s = std::sqrt(std::max(0.0, 1 - t));
    return {std::sqrt(t), s * r * std::cos(azimuth), s * r * std::sin(azimuth), s * z};
}

// A decimal number, the whole text; nothing otherwise.
std::optional<double> number(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [at, problem] = std::from_chars(text.data(), end, value);
    // from_chars skips no leading space and takes no plus sign, so ' 2' and '+2' are refused. It
    // does read 'inf' and 'nan', hence the finiteness test.
    if (text.empty() || problem != std::errc() || at != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The parts between separators, as views into `text`, which must outlive them. Empty parts are
// kept and there is at least one part: '' gives one empty part, 'a,,b' gives three. parseTexture
// relies on this when it reads the first field unchecked.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

} // namespace

std::optional<EulerAngles> idealComponent(std::string_view name)
{
    struct Ideal {
        std::string_view name;
        Vec3 normal, direction; // (hkl) and [uvw] of a cubic crystal
    };
    // In each row the direction lies in the plane, as g can be a rotation only then: for s, 2 * -3
    // + 1 * -6 + 3 * 4 = 0. Names are matched exactly, lower case included.
    static constexpr Ideal Ideals[] = {{"cube", {0, 0, 1}, {1, 0, 0}},
                                       {"goss", {0, 1, 1}, {1, 0, 0}},
                                       {"brass", {0, 1, 1}, {2, -1, 1}},
                                       {"copper", {1, 1, 2}, {-1, -1, 1}},
                                       {"s", {2, 1, 3}, {-3, -6, 4}}};
    const auto ideal = std::find_if(std::begin(Ideals), std::end(Ideals),
                                    [name](const Ideal &i) { return i.name == name; });
    if (ideal == std::end(Ideals))
        return std::nullopt;
    const Vec3 n = *normalized(ideal->normal), r = *normalized(ideal->direction);
    // With t = n x r the columns r, t, n are right-handed, so g has determinant +1. The opposite
    // order would give a reflection, which has no Euler angles.
    const Vec3 t = cross(n, r);
    Matrix3 g;
    const Vec3 columns[3] = {r, t, n};
    for (int j = 0; j < 3; ++j) {
        g.m[0][j] = columns[j].x;
        g.m[1][j] = columns[j].y;
        g.m[2][j] = columns[j].z;
    }
    return eulerFromMatrix(g);
}

std::optional<std::vector<TextureComponent>> parseTexture(std::string_view spec, std::string &error)
{
    std::vector<TextureComponent> components;
    // Items are checked from left to right and the first wrong one ends the parse. Spaces are not
    // trimmed, so 'cube, goss' fails at ' goss'; an empty text is one empty item and fails too.
    for (const std::string_view item : split(spec, ',')) {
        const std::vector<std::string_view> fields = split(item, ':');
        std::string quoted(1, '\'');
        quoted.append(item).push_back('\'');
        TextureComponent component;
        const std::string_view name = fields[0];
        if (name == "random") {
            component.random = true;
        } else if (const std::optional<EulerAngles> ideal = idealComponent(name)) {
            component.euler = *ideal;
        } else {
            const std::vector<std::string_view> angles = split(name, '/');
            std::optional<double> a[3];
            // The bound of 3 protects `a` when more angles are typed; the size test below then
            // refuses them.
            for (std::size_t k = 0; k < angles.size() && k < 3; ++k)
                a[k] = number(angles[k]);
            if (angles.size() != 3 || !a[0] || !a[1] || !a[2]) {
                error = quoted + " names no component: it takes random, cube, goss, brass, "
                                 "copper, s or P1/P/P2 (Bunge degrees)";
                return std::nullopt;
            }
            component.euler = {*a[0], *a[1], *a[2]};
        }
        // The limit depends on the kind of component, so this waits until the name is resolved.
        if (fields.size() > 3 || (component.random && fields.size() > 2)) {
            error = quoted + " has more fields than " +
                    (component.random ? "random:WEIGHT" : "NAME:WEIGHT:HALFWIDTH");
            return std::nullopt;
        }
        if (fields.size() > 1) {
            const std::optional<double> weight = number(fields[1]);
            // Weights above 0 keep the sum that generateTexture divides by positive.
            if (!weight || *weight <= 0) {
                error = quoted + " has the weight '" + std::string(fields[1]) +
                        "': it takes a number greater than 0";
                return std::nullopt;
            }
            component.weight = *weight;
        }
        if (fields.size() > 2) {
            const std::optional<double> width = number(fields[2]);
            // 0 is allowed and means no spread. The message spells out the range, so it has to
            // change along with MaxHalfWidth.
            if (!width || *width < 0 || *width > MaxHalfWidth) {
                error = quoted + " has the half-width '" + std::string(fields[2]) +
                        "': it takes degrees from 0 to 90";
                return std::nullopt;
            }
            component.halfWidth = *width;
        }
        components.push_back(component);
    }
    return components;
}

double kernelKappa(double halfWidth)
{
    // halfWidth * Pi / 360 is half the angle in radians. 10 degrees gives about 90.9 and 90
    // degrees gives 1; at 0 the denominator vanishes, so callers must handle that width
    // themselves.
    return -std::log(2.0) / (2 * std::log(std::cos(halfWidth * Pi / 360)));
}

OrientationSet generateTexture(const std::vector<TextureComponent> &components, std::size_t count,
                               std::uint64_t seed, const std::function<bool()> &stopped)
{
    OrientationSet set;
    // The sharing below divides by the total weight and takes a remainder by the number of
    // components, so it needs at least one.
    if (components.empty())
        return set;
    // Each component's share: the floors, then one more for the largest remainders.
    double total = 0;
    for (const TextureComponent &c : components)
        total += c.weight;
    std::vector<std::size_t> shares;
    std::vector<std::pair<double, std::size_t>> remainders;
    std::size_t given = 0;
    for (std::size_t k = 0; k < components.size(); ++k) {
        // A count of 10 over three equal weights gives 3.33 each: floors of 3, 3 and 3, and the
        // one left over goes to the first component, for 4, 3 and 3.
        const double exact = double(count) * components[k].weight / total;
        shares.push_back(std::size_t(std::floor(exact)));
        given += shares.back();
        remainders.push_back({exact - std::floor(exact), k});
    }
    // The stable sort is what leaves equal remainders in component order.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t k = 0; given < count; ++k, ++given)
        ++shares[remainders[k % remainders.size()].second];

    // One generator serves all components, so changing the share of an early one also changes the
    // draws of those after it.
    Random random(seed);
    set.orientations.reserve(count);
    for (std::size_t k = 0; k < components.size(); ++k) {
        const TextureComponent &c = components[k];
        const Quaternion g0 = quaternionFromEuler(c.euler);
        const double kappa = c.halfWidth > 0 ? kernelKappa(c.halfWidth) : 0;
        for (std::size_t n = 0; n < shares[k]; ++n) {
            // The size is 0 at the start, so `stopped` is also asked before the first orientation.
            // A stopped set can lack the later components entirely.
            if (stopped && set.size() % 65536 == 0 && stopped())
                return set;
            // Every orientation is added with weight 1: the proportions are carried by the number
            // drawn, and the set stores no weights.
            if (c.random)
                set.add(uniformRotation(random));
            else if (c.halfWidth > 0)
                set.add(product(kernelTurn(random, kappa), g0));
            else
                set.add(g0);
        }
    }
    return set;
}
