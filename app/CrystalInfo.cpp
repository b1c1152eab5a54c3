// SPDX-License-Identifier: MIT
#include "app/CrystalInfo.h"

#include "base/Texts.h"
#include "io/StateFile.h"

#include <QLocale>

#include <cmath>

namespace
{

// Builds JSON by hand as strings, and plain notes on absent families, from a crystal that has
// already been computed. Small helpers quote text, format numbers and pair a key with its value;
// crystalInfo joins their results from the inside out, cell items first and the whole object last.
// absenceNotes walks the same families and puts the same absence results into words. Both write
// indices through asciiIndices, so minus signs come out as plain hyphens. Nothing here changes the
// crystal or keeps state between calls.
QString jsonString(const QString &text)
{
    return QString::fromUtf8(jsonText(text.toStdString()));
}

// The shortest digits that read back as the same double, with ".0" on whole numbers.
QString jsonNumber(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 90 is first written "90" and becomes "90.0"; 1e+20 has no point but an exponent, so it stays
    // as it is, since ".0" after an exponent would not be a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// A family's indices with ASCII minus signs: "{1 0 -1 2}", "<1 1 0>".
QString asciiIndices(const FamilySpec &family)
{
    return familySpecText(family).replace(QChar(0x2212), QLatin1Char('-'));
}

// The value goes in as it stands, so text must pass through jsonString first; the key is not
// escaped either.
QString member(const char *key, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\": ") + value;
}

} // namespace

QString crystalInfo(const Crystal &crystal)
{
    const CrystalInputs &in = crystal.inputs;
    const std::optional<Material> &material = in.material;
    const CellParameters &c = in.cell;
    // A material's own lengths and angles take precedence over the cell parameters of the inputs.
    const std::array<double, 6> cell =
        material ? std::array<double, 6>{material->lengths[0], material->lengths[1],
                                         material->lengths[2], material->angles[0],
                                         material->angles[1],  material->angles[2]}
                 : std::array<double, 6>{c.edgeA, c.edgeB, c.edgeC, c.alfa, c.beta, c.gamma};
    // The keys pair with the values of `cell` by position, so both must keep the same order.
    static constexpr const char *CellKeys[6] = {"a", "b", "c", "alpha", "beta", "gamma"};
    QStringList cellItems;
    for (std::size_t k = 0; k < 6; ++k)
        cellItems << member(CellKeys[k], jsonNumber(cell[k]));
    const QString spaceGroup =
        material
            ? QLatin1Char('{') + member("number", QString::number(material->spaceGroup.number)) +
                  QStringLiteral(", ") +
                  member("symbol", jsonString(utf8(material->spaceGroup.symbol))) + QLatin1Char('}')
            : QStringLiteral("null");
    QStringList families;
    for (std::size_t k = 0; k < in.families.size(); ++k) {
        const FamilySpec &family = in.families[k];
        QStringList items{
            member("indices", jsonString(asciiIndices(family))),
            member("members",
                   QString::number(crystal.members.size() > k ? crystal.members[k].size() : 0))};
        // An empty answer means that absence does not apply to this family, and both keys are then
        // left out instead of being written as false.
        if (const std::optional<bool> absent = familyAbsent(in, family)) {
            items << member("absent", *absent ? QStringLiteral("true") : QStringLiteral("false"));
            if (*absent) {
                // The material is used without a check here, so familyAbsent may answer true only
                // when there is one.
                const std::optional<int> n =
                    firstPresentMultiple(material->spaceGroup, family.indices);
                items << member("firstPresent", n ? jsonString(asciiIndices(multipleOf(family, *n)))
                                                  : QStringLiteral("null"));
            }
        }
        families << QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    const QStringList object{
        member("cell", QLatin1Char('{') + cellItems.join(QStringLiteral(", ")) + QLatin1Char('}')),
        member("spaceGroup", spaceGroup),
        member("pointGroup", jsonString(utf8(pointGroupSymbol(crystal.group)))),
        member("laueGroup", jsonString(utf8(pointGroupSymbol(laueGroup(crystal.group))))),
        member("crystalSystem", jsonString(utf8(crystalSystemName(crystal.group)))),
        member("name", material && !material->name.empty() ? jsonString(utf8(material->name))
                                                           : QStringLiteral("null")),
        member("families",
               QLatin1Char('[') + families.join(QStringLiteral(", ")) + QLatin1Char(']'))};
    return QLatin1Char('{') + object.join(QStringLiteral(", ")) + QStringLiteral("}\n");
}

QStringList absenceNotes(const Crystal &crystal)
{
    QStringList notes;
    const CrystalInputs &in = crystal.inputs;
    for (const FamilySpec &family : in.families) {
        // An empty answer and false both differ from true, so only families known to be absent get
        // a note.
        if (familyAbsent(in, family) != true)
            continue;
        const SpaceGroup &group = in.material->spaceGroup;
        const std::optional<int> n = firstPresentMultiple(group, family.indices);
        // The three texts are filled in by a single arg call, so a percent sign inside one of them
        // is not taken for a placeholder; the inner "%1" is already replaced by then.
        notes << QStringLiteral("note: %1 is absent in %2; %3")
                     .arg(asciiIndices(family), utf8(group.symbol),
                          n ? QStringLiteral("its first present multiple is %1")
                                  .arg(asciiIndices(multipleOf(family, *n)))
                            : QStringLiteral("no multiple within the indices is present"));
    }
    return notes;
}
