// SPDX-License-Identifier: MIT
// Generated textures: the ideal components of rolled cubic metals, uniform
// (random) orientations, and components spread by the de la Vallee Poussin
// kernel of a given half-width, drawn reproducibly from a seed. Plain C++, no Qt.
#pragma once

#include "texture/OrientationSet.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most orientations a set is generated with.
inline constexpr std::size_t MaxTextureCount = 10'000'000;

// One part of a texture: uniform orientations, or a component g0 spread by the
// kernel of half-width `halfWidth` degrees (0: every orientation g0 itself).
struct TextureComponent {
    bool random = false;
    EulerAngles euler;     // g0, degrees, where not random
    double weight = 1;     // the relative volume fraction
    double halfWidth = 10; // degrees
};

// The largest half-width a component takes, degrees.
inline constexpr double MaxHalfWidth = 90;

// The exact orientation of an ideal component {hkl}<uvw> of a cubic crystal,
// g = [r | n x r | n] with n the unit normal of (hkl) and r the unit [uvw]
// (its columns the sample's RD, TD and ND in crystal coordinates), as Euler
// angles: cube {001}<100> (0, 0, 0), goss {110}<001> (0, 45, 0), brass
// {110}<112> (35.26, 45, 0), copper {112}<111> (90, 35.26, 45), s {123}<634>
// (58.98, 36.70, 63.43). Nothing for another name.
std::optional<EulerAngles> idealComponent(std::string_view name);

// The components of a texture written as a comma-separated list of
// NAME[:WEIGHT[:HALFWIDTH]]: NAME one of random, cube, goss, brass, copper, s,
// or P1/P/P2 (Bunge degrees); WEIGHT a positive number (default 1);
// HALFWIDTH degrees 0..MaxHalfWidth (default 10; a random part takes none).
// Nothing for any other text, with `error` saying which item is wrong and why.
std::optional<std::vector<TextureComponent>> parseTexture(std::string_view spec,
                                                          std::string &error);

// kappa of the de la Vallee Poussin kernel K(w) ~ cos^(2 kappa)(w/2) whose
// value falls to half its peak at `halfWidth` degrees: -ln 2 / (2 ln cos(h/2)).
double kernelKappa(double halfWidth);

// `count` orientations of the texture from `seed`: each component's share the
// nearest whole number to count times its weight over the sum of weights
// (largest remainders first, ties to the earlier component), drawn component
// by component in the order given. Uniform ones by Shoemake's quaternions;
// spread ones as the quaternion product d q0, d a turn by w about a uniform
// axis with cos^2(w/2) ~ Beta(kappa + 1/2, 3/2), the exact sampler of the
// kernel (d q0 and q0 d have the same distribution). The
// numbers come from a 64-bit Mersenne Twister and the program's own
// conversions, so the same components, count and seed give the same set on
// every machine. `stopped`, where given, is asked every 65,536 orientations;
// when it says true, the set made so far is returned.
OrientationSet generateTexture(const std::vector<TextureComponent> &components, std::size_t count,
                               std::uint64_t seed, const std::function<bool()> &stopped = nullptr);
