// SPDX-License-Identifier: MIT
#include "texture/OrientationList.h"

#include <charconv>

namespace
{

// `value` with 4 decimals; an angle that rounds to 360 is written 0, and no
// value is written with a minus sign when it rounds to zero.
void appendFixed(std::string &out, double value, bool angle)
{
    char text[32];
    const auto [end, problem] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    std::string_view written(text, std::size_t(end - text));
    if (problem != std::errc())
        written = "nan";
    if (written == "-0.0000" || (angle && written == "360.0000"))
        written = "0.0000";
    out += written;
}

} // namespace

void appendOrientationRows(const OrientationSet &set, std::size_t from, std::size_t to,
                           std::string &out)
{
    for (std::size_t k = from; k < to && k < set.size(); ++k) {
        const EulerAngles e = eulerFromQuaternion(set.quaternion(k));
        appendFixed(out, e.phi1, true);
        out += ',';
        appendFixed(out, e.Phi, false);
        out += ',';
        appendFixed(out, e.phi2, true);
        out += ',';
        appendFixed(out, set.weight(k), false);
        out += '\n';
    }
}
