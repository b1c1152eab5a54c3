// SPDX-License-Identifier: MIT
// The dialog of the crystal's orientation, driven as a lecturer drives it and
// wired to a crystal owner of its own as the program wires it: an orientation
// typed in any of its four forms shown in all of them, against Bunge's
// formulas and the check values of Rowenhorst et al. (2015); Euler angles
// brought into their ranges and the locked gimbal; typed matrices taken to the
// nearest rotation or refused; a zero axis or quaternion and what is no number
// refused; quaternions of any length; a form being edited left alone while the
// crystal changes elsewhere; the keyboard alone; the fields' room; every text
// through the translator.
#include "GuiTest.h"

#include "base/Language.h"
#include "ui/OrientationDialog.h"

#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTranslator>

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

namespace
{

using Values = QList<double>;

const double Root2 = std::numbers::sqrt2, Root3 = std::numbers::sqrt3;

// The fields of each form, in reading order.
const QStringList EulerFields{"phi1Edit", "PhiEdit", "phi2Edit"};
const QStringList MatrixFields{"g11Edit", "g12Edit", "g13Edit", "g21Edit", "g22Edit",
                               "g23Edit", "g31Edit", "g32Edit", "g33Edit"};
const QStringList AxisAngleFields{"axisXEdit", "axisYEdit", "axisZEdit", "angleEdit"};
const QStringList QuaternionFields{"q0Edit", "q1Edit", "q2Edit", "q3Edit"};

const QStringList &FieldsOf(const QString &form)
{
    return form == QLatin1String("euler")       ? EulerFields
           : form == QLatin1String("matrix")    ? MatrixFields
           : form == QLatin1String("axisAngle") ? AxisAngleFields
                                                : QuaternionFields;
}

// Shown values are rounded to six decimals (matrix, axis, quaternion) and to
// four (angles): they lie within half a unit of the last decimal.
constexpr double EntryTolerance = 0.6e-6;
constexpr double AngleTolerance = 0.6e-4;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Bunge's orientation matrix, row by row (Bunge 1982; Rowenhorst et al. 2015, eq. 9):
//     | c1 c2 - s1 s2 cP     s1 c2 + c1 s2 cP    s2 sP |
//     | -c1 s2 - s1 c2 cP   -s1 s2 + c1 c2 cP    c2 sP |
//     | s1 sP               -c1 sP               cP    |
Values BungeMatrix(const EulerAngles &e)
{
    const double c1 = std::cos(Radians(e.phi1)), s1 = std::sin(Radians(e.phi1));
    const double cP = std::cos(Radians(e.Phi)), sP = std::sin(Radians(e.Phi));
    const double c2 = std::cos(Radians(e.phi2)), s2 = std::sin(Radians(e.phi2));
    return {c1 * c2 - s1 * s2 * cP,
            s1 * c2 + c1 * s2 * cP,
            s2 * sP,
            -c1 * s2 - s1 * c2 * cP,
            -s1 * s2 + c1 * c2 * cP,
            c2 * sP,
            s1 * sP,
            -c1 * sP,
            cP};
}

// The quaternion of Bunge's angles with P = -1 (Rowenhorst et al. 2015, eq. 19):
// (c cos sigma, s cos delta, s sin delta, c sin sigma) with sigma = (phi1 + phi2) / 2,
// delta = (phi1 - phi2) / 2, c = cos(Phi / 2), s = sin(Phi / 2); signed with
// q0 > 0, or for a half turn its first non-zero part positive.
Values BungeQuaternion(const EulerAngles &e)
{
    const double sigma = Radians(e.phi1 + e.phi2) / 2, delta = Radians(e.phi1 - e.phi2) / 2;
    const double c = std::cos(Radians(e.Phi) / 2), s = std::sin(Radians(e.Phi) / 2);
    Values q{c * std::cos(sigma), s * std::cos(delta), s * std::sin(delta), c * std::sin(sigma)};
    for (double part : q)
        if (std::fabs(part) > 1e-12) {
            if (part < 0)
                for (double &p : q)
                    p = -p;
            break;
        }
    return q;
}

// The axis and angle (degrees) of a quaternion so signed: 2 atan2(|v|, q0)
// about v / |v|; no turn is 0° about [0 0 1].
Values AxisAngleOf(const Values &q)
{
    const double length = std::hypot(q[1], q[2], q[3]);
    if (length == 0)
        return {0, 0, 1, 0};
    return {q[1] / length, q[2] / length, q[3] / length, Degrees(2 * std::atan2(length, q[0]))};
}

// The number a field shows (its typographic minus read as a minus), NaN for none.
double Value(const QLineEdit *field)
{
    bool ok = false;
    const double value =
        QString(field->text()).replace(QChar(0x2212), QLatin1Char('-')).toDouble(&ok);
    return ok ? value : std::nan("");
}

QString Describe(const Values &values)
{
    QStringList texts;
    for (double value : values)
        texts << QString::number(value, 'g', 10);
    return QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString Describe(const EulerAngles &e)
{
    return Describe(Values{e.phi1, e.Phi, e.phi2});
}

// Whether two angles are the same direction of turn to `tolerance` degrees.
bool SameAngle(double a, double b, double tolerance)
{
    return std::fabs(std::remainder(a - b, 360.0)) <= tolerance;
}

// Empty when the Euler angles agree to `tolerance` degrees, else what was expected and found.
QString EulerMismatch(const QString &what, const EulerAngles &found, const EulerAngles &expected,
                      double tolerance)
{
    if (SameAngle(found.phi1, expected.phi1, tolerance) &&
        SameAngle(found.Phi, expected.Phi, tolerance) &&
        SameAngle(found.phi2, expected.phi2, tolerance))
        return {};
    return QStringLiteral("%1: expected %2, found %3")
        .arg(what, Describe(expected), Describe(found));
}

// How a typed form is applied: Enter in its last field, or a click on its button.
enum class Apply { Enter, Button };

} // namespace

Q_DECLARE_METATYPE(Apply)

class TestOrientationDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheCheckValuesWhereverTyped_data();
    void showsTheCheckValuesWhereverTyped();
    void showsTheHeldOrientationInEveryForm_data();
    void showsTheHeldOrientationInEveryForm();
    void bringsEulerAnglesIntoTheirRanges_data();
    void bringsEulerAnglesIntoTheirRanges();
    void takesARoundedMatrix_data();
    void takesARoundedMatrix();
    void refusesAMatrixThatIsNoRotation_data();
    void refusesAMatrixThatIsNoRotation();
    void refusesWhatNamesNoTurn_data();
    void refusesWhatNamesNoTurn();
    void normalisesAQuaternion_data();
    void normalisesAQuaternion();
    void leavesTheFormBeingEdited_data();
    void leavesTheFormBeingEdited();
    void worksFromTheKeyboardAlone();
    void showsEveryValueWhole();
    void translatesEveryText();

private:
    QLineEdit *field(const QString &name) const { return Part<QLineEdit>(dialog, name); }
    // Types `texts` into the fields of `form` (replacing what they show) and applies it.
    void type(const QString &form, const QStringList &texts, Apply how = Apply::Enter);
    // The values the fields of `form` show.
    Values shown(const QString &form) const;
    // Empty when `form` shows `expected` to `tolerance`, else what was expected and found.
    QString mismatch(const QString &form, const Values &expected, double tolerance) const;
    // Empty when every form but `except` shows the orientation of `euler` (the
    // Euler angles as `shownEuler`), else what was expected and found.
    QString formsMismatch(const EulerAngles &euler, const EulerAngles &shownEuler,
                          const QString &except = {}) const;
    // The texts the fields of `form` show.
    QStringList texts(const QString &form) const;
    QString message() const { return Part<QLabel>(dialog, "messageLabel")->text(); }

    PoleFigureWindow *figure = nullptr;
    CrystalModel *model = nullptr;
    OrientationDialog *dialog = nullptr;
};

void TestOrientationDialog::init()
{
    programLanguage().setLanguage(Language::English);
    figure = new PoleFigureWindow;
    model = new CrystalModel(figure);
    dialog = new OrientationDialog(figure);
    connect(dialog, &OrientationDialog::orientationChosen, model, &CrystalModel::setEuler);
    connect(model, &CrystalModel::changed, dialog, &OrientationDialog::setCrystal);
    dialog->setCrystal(model->crystal());
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

void TestOrientationDialog::cleanup()
{
    delete figure;
    figure = nullptr;
}

void TestOrientationDialog::type(const QString &form, const QStringList &texts, Apply how)
{
    const QStringList &names = FieldsOf(form);
    QCOMPARE(texts.size(), names.size());
    for (int k = 0; k < names.size(); ++k) {
        QLineEdit *edit = field(names[k]);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        Type(edit, texts[k]);
    }
    if (how == Apply::Enter)
        QTest::keyClick(field(names.last()), Qt::Key_Return);
    else
        QTest::mouseClick(Part<QPushButton>(dialog, form + QStringLiteral("ApplyButton")),
                          Qt::LeftButton);
}

Values TestOrientationDialog::shown(const QString &form) const
{
    Values values;
    for (const QString &name : FieldsOf(form))
        values << Value(field(name));
    return values;
}

QString TestOrientationDialog::mismatch(const QString &form, const Values &expected,
                                        double tolerance) const
{
    const Values found = shown(form);
    for (int k = 0; k < expected.size(); ++k)
        if (!(std::fabs(found[k] - expected[k]) <= tolerance))
            return QStringLiteral("%1 form: expected %2, found %3")
                .arg(form, Describe(expected), Describe(found));
    return {};
}

QString TestOrientationDialog::formsMismatch(const EulerAngles &euler,
                                             const EulerAngles &shownEuler,
                                             const QString &except) const
{
    const Values q = BungeQuaternion(euler);
    const Values axisAngle = AxisAngleOf(q);
    QStringList problems;
    const auto check = [&](const char *form, const Values &expected, double tolerance) {
        if (except != QLatin1String(form))
            problems << mismatch(QLatin1String(form), expected, tolerance);
    };
    check("euler", {shownEuler.phi1, shownEuler.Phi, shownEuler.phi2}, AngleTolerance);
    check("matrix", BungeMatrix(euler), EntryTolerance);
    check("quaternion", q, EntryTolerance);
    check("axisAngle", axisAngle.mid(0, 3), EntryTolerance); // the axis
    if (except != QLatin1String("axisAngle") &&
        !(std::fabs(Value(field("angleEdit")) - axisAngle[3]) <= AngleTolerance))
        problems << QStringLiteral("angle: expected %1, found %2")
                        .arg(axisAngle[3])
                        .arg(field("angleEdit")->text());
    problems.removeAll(QString());
    return problems.join(QStringLiteral("; "));
}

QStringList TestOrientationDialog::texts(const QString &form) const
{
    QStringList all;
    for (const QString &name : FieldsOf(form))
        all << field(name)->text();
    return all;
}

// ---------------------------------------------------------------- every form shows each

void TestOrientationDialog::showsTheCheckValuesWhereverTyped_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Apply>("how");

    QTest::newRow("Euler angles") << "euler" << QStringList{"90", "90", "0"} << Apply::Enter;
    QTest::newRow("Euler angles out of their ranges")
        << "euler" << QStringList{"450", "−270", "360"} << Apply::Button;
    QTest::newRow("matrix") << "matrix" << QStringList{"0", "1", "0", "0", "0", "1", "1", "0", "0"}
                            << Apply::Enter;
    QTest::newRow("axis [1 1 1], 120°")
        << "axisAngle" << QStringList{"1", "1", "1", "120"} << Apply::Button;
    QTest::newRow("axis [−2 −2 −2], −120°")
        << "axisAngle" << QStringList{"-2", "-2", "-2", "-120"} << Apply::Enter;
    QTest::newRow("quaternion") << "quaternion" << QStringList{"0.5", "0.5", "0.5", "0.5"}
                                << Apply::Button;
    QTest::newRow("quaternion of the other sign and length 2")
        << "quaternion" << QStringList{"-1", "-1", "-1", "-1"} << Apply::Enter;
}

// Euler (90, 90, 0) is g with rows (0 1 0; 0 0 1; 1 0 0), 120° about [1 1 1]
// and the quaternion (1/2, 1/2, 1/2, 1/2) (Rowenhorst et al. 2015): typed in
// any form, all four show it.
void TestOrientationDialog::showsTheCheckValuesWhereverTyped()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(Apply, how);
    QSignalSpy chosen(dialog, &OrientationDialog::orientationChosen);

    type(form, typed, how);
    QCOMPARE(chosen.count(), 1);
    const EulerAngles expected{90, 90, 0};
    const QString emitted = EulerMismatch(QStringLiteral("emitted"),
                                          chosen.at(0).at(0).value<EulerAngles>(), expected, 1e-9);
    QVERIFY2(emitted.isEmpty(), qPrintable(emitted));
    const QString held =
        EulerMismatch(QStringLiteral("held"), model->inputs().euler, expected, 1e-9);
    QVERIFY2(held.isEmpty(), qPrintable(held));
    QCOMPARE(message(), QString());

    const double third = 1 / Root3;
    for (const auto &[shownForm, values, tolerance] :
         {std::tuple{"euler", Values{90, 90, 0}, AngleTolerance},
          std::tuple{"matrix", Values{0, 1, 0, 0, 0, 1, 1, 0, 0}, EntryTolerance},
          std::tuple{"axisAngle", Values{third, third, third}, EntryTolerance},
          std::tuple{"quaternion", Values{0.5, 0.5, 0.5, 0.5}, EntryTolerance}}) {
        const QString problem = mismatch(QLatin1String(shownForm), values, tolerance);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QVERIFY2(
        std::fabs(Value(field("angleEdit")) - 120) <= AngleTolerance,
        qPrintable(
            QStringLiteral("expected the angle 120, found %1").arg(field("angleEdit")->text())));
}

void TestOrientationDialog::showsTheHeldOrientationInEveryForm_data()
{
    QTest::addColumn<EulerAngles>("held");
    QTest::addColumn<EulerAngles>("shownEuler");

    QTest::newRow("no turn") << EulerAngles{0, 0, 0} << EulerAngles{0, 0, 0};
    QTest::newRow("90, 45, 0") << EulerAngles{90, 45, 0} << EulerAngles{90, 45, 0};
    QTest::newRow("30, 40, 50") << EulerAngles{30, 40, 50} << EulerAngles{30, 40, 50};
    QTest::newRow("fractions") << EulerAngles{12.3456, 78.9012, 345.6789}
                               << EulerAngles{12.3456, 78.9012, 345.6789};
    // The main window's bars reach beyond 180 for Phi: (phi1 + 180, 360 - Phi, phi2 + 180).
    QTest::newRow("Phi beyond 180") << EulerAngles{30, 200, 20} << EulerAngles{210, 160, 200};
    // Locked gimbals: only phi1 + phi2 (Phi = 0) or phi1 - phi2 (Phi = 180) is
    // determined, shown as phi1 with phi2 = 0.
    QTest::newRow("Phi = 0") << EulerAngles{30, 0, 20} << EulerAngles{50, 0, 0};
    QTest::newRow("Phi = 0, sum beyond 360") << EulerAngles{300, 0, 100} << EulerAngles{40, 0, 0};
    QTest::newRow("Phi = 180") << EulerAngles{30, 180, 20} << EulerAngles{10, 180, 0};
    QTest::newRow("Phi = 180, phi1 < phi2") << EulerAngles{20, 180, 30} << EulerAngles{350, 180, 0};
}

// An orientation the crystal comes to hold from elsewhere (the main window's
// bars) is shown in every form: the matrix by Bunge's formula, the quaternion
// and axis-angle pair with P = -1, the Euler angles in their ranges.
void TestOrientationDialog::showsTheHeldOrientationInEveryForm()
{
    QFETCH(EulerAngles, held);
    QFETCH(EulerAngles, shownEuler);
    QSignalSpy chosen(dialog, &OrientationDialog::orientationChosen);

    model->setEuler(held);
    const QString problem = formsMismatch(held, shownEuler);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(chosen.count(), 0); // shown, not asked for

    // Bunge's matrix at (90, 45, 0), written out.
    if (held == EulerAngles{90, 45, 0}) {
        const double h = Root2 / 2;
        const QString literal =
            mismatch(QStringLiteral("matrix"), {0, 1, 0, -h, 0, h, h, 0, h}, EntryTolerance);
        QVERIFY2(literal.isEmpty(), qPrintable(literal));
    }
}

void TestOrientationDialog::bringsEulerAnglesIntoTheirRanges_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<EulerAngles>("expected");
    QTest::addColumn<bool>("exact"); // taken exactly as typed

    QTest::newRow("in their ranges")
        << QStringList{"30", "40", "50"} << EulerAngles{30, 40, 50} << true;
    QTest::newRow("fractions, a decimal comma")
        << QStringList{"12,5", "0.125", "359.875"} << EulerAngles{12.5, 0.125, 359.875} << true;
    QTest::newRow("phi1 beyond 360")
        << QStringList{"370", "40", "50"} << EulerAngles{10, 40, 50} << false;
    QTest::newRow("negative, a typographic minus")
        << QStringList{"−30", "40", "-50"} << EulerAngles{330, 40, 310} << false;
    QTest::newRow("Phi beyond 180")
        << QStringList{"30", "200", "20"} << EulerAngles{210, 160, 200} << false;
    QTest::newRow("Phi negative") << QStringList{"30", "-40", "50"} << EulerAngles{210, 40, 230}
                                  << false;
    QTest::newRow("Phi = 0") << QStringList{"30", "0", "20"} << EulerAngles{50, 0, 0} << false;
    QTest::newRow("Phi = 180") << QStringList{"30", "180", "20"} << EulerAngles{10, 180, 0}
                               << false;
    QTest::newRow("Phi = 180 with phi2 = 0")
        << QStringList{"30", "180", "0"} << EulerAngles{30, 180, 0} << true;
}

// Euler angles of any values name the rotation they describe, held and shown
// with phi1, phi2 in [0, 360), Phi in [0, 180]; angles already so, as typed.
void TestOrientationDialog::bringsEulerAnglesIntoTheirRanges()
{
    QFETCH(QStringList, typed);
    QFETCH(EulerAngles, expected);
    QFETCH(bool, exact);
    QSignalSpy chosen(dialog, &OrientationDialog::orientationChosen);

    type(QStringLiteral("euler"), typed);
    QCOMPARE(chosen.count(), 1);
    const EulerAngles held = model->inputs().euler;
    if (exact)
        QVERIFY2(held == expected, qPrintable(QStringLiteral("expected exactly %1, found %2")
                                                  .arg(Describe(expected), Describe(held))));
    const QString problem = EulerMismatch(QStringLiteral("held"), held, expected, 1e-9);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(held.phi1 >= 0 && held.phi1 < 360 && held.Phi >= 0 && held.Phi <= 180 &&
                 held.phi2 >= 0 && held.phi2 < 360,
             qPrintable(QStringLiteral("expected the held angles in their ranges, found %1")
                            .arg(Describe(held))));
    const QString forms = formsMismatch(expected, expected);
    QVERIFY2(forms.isEmpty(), qPrintable(forms));
}

// ---------------------------------------------------------------- typed matrices

void TestOrientationDialog::takesARoundedMatrix_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<EulerAngles>("expected");

    QTest::newRow("90, 45, 0 to four decimals")
        << QStringList{"0", "1", "0", "-0.7071", "0", "0.7071", "0.7071", "0", "0.7071"}
        << EulerAngles{90, 45, 0};
    QTest::newRow("30, 40, 50 to four decimals")
        << QStringList{"0.2633", "0.8296", "0.4924",  "-0.9096", "0.0434",
                       "0.4132", "0.3214", "-0.5567", "0.7660"}
        << EulerAngles{30, 40, 50};
    QTest::newRow("90, 45, 0 to three decimals, decimal commas, a typographic minus")
        << QStringList{"0", "1", "0", "−0,707", "0", "0,707", "0,707", "0", "0,707"}
        << EulerAngles{90, 45, 0};
}

// A matrix typed with four decimals (well within 0.005 of a rotation) is taken as
// the nearest rotation, and shown as that rotation.
void TestOrientationDialog::takesARoundedMatrix()
{
    QFETCH(QStringList, typed);
    QFETCH(EulerAngles, expected);
    QSignalSpy chosen(dialog, &OrientationDialog::orientationChosen);

    type(QStringLiteral("matrix"), typed);
    QCOMPARE(message(), QString());
    QCOMPARE(chosen.count(), 1);
    // Four decimals place each axis to about 1e-4 radian.
    const QString held =
        EulerMismatch(QStringLiteral("held"), model->inputs().euler, expected, 0.02);
    QVERIFY2(held.isEmpty(), qPrintable(held));

    // Shown: a rotation (rows orthonormal to the shown decimals) near what was typed.
    const Values g = shown(QStringLiteral("matrix"));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double product =
                g[3 * i] * g[3 * j] + g[3 * i + 1] * g[3 * j + 1] + g[3 * i + 2] * g[3 * j + 2];
            QVERIFY2(std::fabs(product - (i == j ? 1 : 0)) <= 4e-6,
                     qPrintable(QStringLiteral("rows %1 and %2 of the shown matrix: expected a "
                                               "product of %3, found %4")
                                    .arg(i + 1)
                                    .arg(j + 1)
                                    .arg(i == j ? 1 : 0)
                                    .arg(product)));
        }
    const QString near = mismatch(QStringLiteral("matrix"), BungeMatrix(expected), 2e-4);
    QVERIFY2(near.isEmpty(), qPrintable(near));
}

void TestOrientationDialog::refusesAMatrixThatIsNoRotation_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("defect"); // the largest of |g^T g - I| and |det g - 1|

    // g^T g has 0.1 and 1.01 beside the diagonal's ones; det g = 1.
    QTest::newRow("a shear") << QStringList{"1", "0.1", "0", "0", "1", "0", "0", "0", "1"}
                             << "0.1000";
    // g^T g = I, det g = -1.
    QTest::newRow("a reflection") << QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "-1"}
                                  << "2.0000";
    // g^T g = 1.21 I, det g = 1.331.
    QTest::newRow("a rotation scaled by 1.1")
        << QStringList{"0", "1.1", "0", "0", "0", "1.1", "1.1", "0", "0"} << "0.3310";
    // 0.71^2 + 0.71^2 = 1.0082 on the diagonal, and det g the same.
    QTest::newRow("90, 45, 0 to two decimals")
        << QStringList{"0", "1", "0", "-0.71", "0", "0.71", "0.71", "0", "0.71"} << "0.0082";
}

// A matrix further than 0.005 from a rotation is refused with one line;
// nothing is asked for and the typed entries stay to be corrected.
void TestOrientationDialog::refusesAMatrixThatIsNoRotation()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, defect);
    model->setEuler({10, 20, 30});
    QSignalSpy chosen(dialog, &OrientationDialog::orientationChosen);
    QSignalSpy changes(model, &CrystalModel::changed);

    type(QStringLiteral("matrix"), typed);
    QCOMPARE(message(), QStringLiteral("Not a rotation: gᵀg differs from I, or det g from 1, by "
                                       "%1; at most 0.005 is allowed.")
                            .arg(defect));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(texts(QStringLiteral("matrix")), typed);
    const QString others = formsMismatch({10, 20, 30}, {10, 20, 30}, QStringLiteral("matrix"));
    QVERIFY2(others.isEmpty(), qPrintable(others));

    // Corrected, the matrix is taken and the line cleared.
    type(QStringLiteral("matrix"), {"0", "1", "0", "0", "0", "1", "1", "0", "0"});
    QCOMPARE(message(), QString());
    QCOMPARE(chosen.count(), 1);
}

// ---------------------------------------------------------------- other refusals

void TestOrientationDialog::refusesWhatNamesNoTurn_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // the field to correct, where one is named

    QTest::newRow("a zero axis") << "axisAngle" << QStringList{"0", "0", "0", "30"}
                                 << "The axis must not be zero."
                                 << "angleEdit";
    QTest::newRow("a zero quaternion")
        << "quaternion" << QStringList{"0", "−0", "0", "0.0"} << "The quaternion must not be zero."
        << "q3Edit";
    QTest::newRow("a word for an angle")
        << "euler" << QStringList{"90", "ninety", "0"} << "Type a number in every field."
        << "PhiEdit";
    QTest::newRow("an empty entry")
        << "matrix" << QStringList{"0", "1", "0", "0", "0", "1", "1", "0", ""}
        << "Type a number in every field."
        << "g33Edit";
    QTest::newRow("an infinite part")
        << "quaternion" << QStringList{"1", "inf", "0", "0"} << "Type a number in every field."
        << "q1Edit";
}

// A zero axis or quaternion, or a field that holds no number, is refused with
// one line: nothing is asked for; the line goes once a form is taken.
void TestOrientationDialog::refusesWhatNamesNoTurn()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    model->setEuler({10, 20, 30});
    QSignalSpy chosen(dialog, &OrientationDialog::orientationChosen);
    QSignalSpy changes(model, &CrystalModel::changed);

    type(form, typed);
    QCOMPARE(this->message(), message);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(FocusName(), focus);
    QCOMPARE(texts(form), typed); // left to be corrected
    const QString others = formsMismatch({10, 20, 30}, {10, 20, 30}, form);
    QVERIFY2(others.isEmpty(), qPrintable(others));

    type(QStringLiteral("euler"), {"40", "50", "60"}, Apply::Button);
    QCOMPARE(this->message(), QString());
    QCOMPARE(chosen.count(), 1);
}

void TestOrientationDialog::normalisesAQuaternion_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Values>("unit");
    QTest::addColumn<EulerAngles>("euler");

    // 90° about z: sigma = 45°, delta = 0.
    QTest::newRow("length 2 root 2") << QStringList{"2", "0", "0", "2"}
                                     << Values{Root2 / 2, 0, 0, Root2 / 2} << EulerAngles{90, 0, 0};
    // The half turn about y: g = diag(-1, 1, -1), Bunge (180, 180, 0).
    QTest::newRow("length 3, a half turn")
        << QStringList{"0", "0", "3", "0"} << Values{0, 0, 1, 0} << EulerAngles{180, 180, 0};
    // (1, 2, 3, 4) / root 30: sigma = atan2(4, 1), delta = atan2(3, 2),
    // Phi = 2 atan2(root 13, root 17).
    const double r30 = std::sqrt(30.0);
    QTest::newRow("length root 30, negative")
        << QStringList{"-1", "-2", "-3", "-4"} << Values{1 / r30, 2 / r30, 3 / r30, 4 / r30}
        << EulerAngles{132.273689, 82.337744, 19.653824};
}

// A quaternion of any non-zero length is scaled to unit length, with q0 >= 0.
void TestOrientationDialog::normalisesAQuaternion()
{
    QFETCH(QStringList, typed);
    QFETCH(Values, unit);
    QFETCH(EulerAngles, euler);

    type(QStringLiteral("quaternion"), typed, Apply::Button);
    QCOMPARE(message(), QString());
    const QString q = mismatch(QStringLiteral("quaternion"), unit, EntryTolerance);
    QVERIFY2(q.isEmpty(), qPrintable(q));
    const QString held = EulerMismatch(QStringLiteral("held"), model->inputs().euler, euler, 1e-6);
    QVERIFY2(held.isEmpty(), qPrintable(held));
    const QString forms = formsMismatch(euler, euler);
    QVERIFY2(forms.isEmpty(), qPrintable(forms));
}

// ---------------------------------------------------------------- editing while the crystal
// changes

void TestOrientationDialog::leavesTheFormBeingEdited_data()
{
    QTest::addColumn<QString>("focusTo"); // where the focus goes after typing; empty: it stays
    QTest::addColumn<bool>("turned"); // the crystal turned elsewhere, else only its cell changed
    QTest::addColumn<bool>("kept");   // the typed angle still shown

    QTest::newRow("turned while the form has the focus") << QString() << true << true;
    QTest::newRow("turned after the focus left the form") << "g11Edit" << true << false;
    QTest::newRow("the cell changed after the focus left the form") << "g11Edit" << false << true;
}

// A form the user has typed in and still holds the focus keeps what is typed
// when the crystal turns elsewhere, and applies it; a form left is filled
// again, and nothing is filled while the orientation stays.
void TestOrientationDialog::leavesTheFormBeingEdited()
{
    QFETCH(QString, focusTo);
    QFETCH(bool, turned);
    QFETCH(bool, kept);
    QLineEdit *phi1 = field(QStringLiteral("phi1Edit"));
    QTest::mouseClick(phi1, Qt::LeftButton);
    QTest::keyClick(phi1, Qt::Key_A, Qt::ControlModifier);
    Type(phi1, QStringLiteral("450"));
    if (!focusTo.isEmpty())
        QTest::mouseClick(field(focusTo), Qt::LeftButton);

    const EulerAngles turn{10, 20, 30};
    if (turned)
        model->setEuler(turn);
    else
        model->setCell({30, 40, 50, 90, 90, 90});
    const EulerAngles held = turned ? turn : EulerAngles{};
    QCOMPARE(model->inputs().euler, held);

    const QStringList expected = kept ? QStringList{"450", "0.0000", "0.0000"}
                                      : QStringList{"10.0000", "20.0000", "30.0000"};
    QCOMPARE(texts(QStringLiteral("euler")), expected);
    // The other forms follow the crystal.
    const QString matrix = mismatch(QStringLiteral("matrix"), BungeMatrix(held), EntryTolerance);
    QVERIFY2(matrix.isEmpty(), qPrintable(matrix));

    if (focusTo.isEmpty()) { // Enter takes what is typed: (450, 0, 0) is (90, 0, 0).
        Press(Qt::Key_Return);
        const QString now =
            EulerMismatch(QStringLiteral("held"), model->inputs().euler, {90, 0, 0}, 1e-9);
        QVERIFY2(now.isEmpty(), qPrintable(now));
        const QString forms = formsMismatch({90, 0, 0}, {90, 0, 0});
        QVERIFY2(forms.isEmpty(), qPrintable(forms));
    }
}

// ---------------------------------------------------------------- the keyboard

void TestOrientationDialog::worksFromTheKeyboardAlone()
{
    QSignalSpy chosen(dialog, &OrientationDialog::orientationChosen);
    // Tab visits every field and button in reading order, form by form.
    QStringList order = EulerFields;
    order << "eulerApplyButton" << MatrixFields << "matrixApplyButton" << AxisAngleFields
          << "axisAngleApplyButton" << QuaternionFields << "quaternionApplyButton"
          << "closeButton";
    QCOMPARE(FocusName(), order.first());
    QStringList visited{FocusName()};
    for (int k = 1; k < order.size(); ++k) {
        Press(Qt::Key_Tab);
        visited << FocusName();
    }
    QCOMPARE(visited, order);
    Press(Qt::Key_Tab); // round again
    QCOMPARE(FocusName(), order.first());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), order.last());
    Press(Qt::Key_Tab);

    // Fields reached with Tab are selected whole: typing replaces them; Enter applies.
    Type(QApplication::focusWidget(), QStringLiteral("90"));
    Press(Qt::Key_Tab);
    Type(QApplication::focusWidget(), QStringLiteral("90"));
    Press(Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(model->inputs().euler, (EulerAngles{90, 90, 0}));

    // Alt+Q to the quaternion; Space on its button applies it: 180° about z.
    Press(Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("q0Edit"));
    for (const char *part : {"0", "0", "0", "1"}) {
        Type(QApplication::focusWidget(), QLatin1String(part));
        Press(Qt::Key_Tab);
    }
    QCOMPARE(FocusName(), QStringLiteral("quaternionApplyButton"));
    Press(Qt::Key_Space);
    QCOMPARE(chosen.count(), 2);
    QString held = EulerMismatch(QStringLiteral("held"), model->inputs().euler, {180, 0, 0}, 1e-9);
    QVERIFY2(held.isEmpty(), qPrintable(held));

    // Alt+X to the axis; Enter on its button applies it: 90° about z.
    Press(Qt::Key_X, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("axisXEdit"));
    for (const char *part : {"0", "0", "1", "90"}) {
        Type(QApplication::focusWidget(), QLatin1String(part));
        Press(Qt::Key_Tab);
    }
    Press(Qt::Key_Return);
    QCOMPARE(chosen.count(), 3);
    held = EulerMismatch(QStringLiteral("held"), model->inputs().euler, {90, 0, 0}, 1e-9);
    QVERIFY2(held.isEmpty(), qPrintable(held));

    // Alt+R to the matrix; the keypad's Enter applies it.
    Press(Qt::Key_R, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("g11Edit"));
    const QStringList entries{"0", "1", "0", "0", "0", "1", "1", "0", "0"};
    for (int k = 0; k < entries.size(); ++k) {
        if (k > 0)
            Press(Qt::Key_Tab);
        Type(QApplication::focusWidget(), entries[k]);
    }
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(chosen.count(), 4);
    held = EulerMismatch(QStringLiteral("held"), model->inputs().euler, {90, 90, 0}, 1e-9);
    QVERIFY2(held.isEmpty(), qPrintable(held));

    // Alt+E back to the Euler angles, where the focus was left.
    Press(Qt::Key_E, Qt::AltModifier);
    QCOMPARE(FocusName(), QStringLiteral("PhiEdit"));

    Press(Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
}

// ---------------------------------------------------------------- looks and texts

// The dialog fits a 1280 x 720 screen at twice the pixels (640 x 360), and
// each field has room for the widest value it shows.
void TestOrientationDialog::showsEveryValueWhole()
{
    const QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
    QVERIFY2(size.width() <= 640 && size.height() <= 360,
             qPrintable(QStringLiteral("expected the dialog within 640 x 360, found %1 x %2")
                            .arg(size.width())
                            .arg(size.height())));

    QStringList names = EulerFields;
    names << MatrixFields << AxisAngleFields << QuaternionFields;
    for (const QString &name : names) {
        QLineEdit *edit = field(name);
        const QString widest =
            EulerFields.contains(name) ? QStringLiteral("359.9999") : QStringLiteral("−0.000000");
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect contents =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // The line edit keeps two pixels on each side of its text.
        const int room = contents.width() - 4;
        const int needed = edit->fontMetrics().horizontalAdvance(widest);
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: expected room for %2 (%3 px), "
                                                           "found %4 px")
                                                .arg(name, widest)
                                                .arg(needed)
                                                .arg(room)));
    }
}

void TestOrientationDialog::translatesEveryText()
{
    type(QStringLiteral("axisAngle"), {"0", "0", "0", "30"}); // refused: the line speaks
    const auto texts = [this] {
        QStringList all{dialog->windowTitle(), message(),
                        Part<QLabel>(dialog, "conventionsLabel")->text()};
        for (const QGroupBox *box : dialog->findChildren<QGroupBox *>())
            all << box->title() << box->toolTip();
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            all << button->text() << button->accessibleName();
        for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            all << edit->accessibleName();
        all.removeAll(QString());
        return all;
    };
    const QStringList english = texts();
    QVERIFY(english.contains(QStringLiteral("Orientation")));
    QVERIFY(english.contains(QStringLiteral("The axis must not be zero.")));

    MarkingTranslator translator("OrientationDialog");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(translator.unmarked(texts()), QString());
    QCOMPARE(texts().size(), english.size());

    // retranslate() reads the translations anew.
    translator.open = QStringLiteral("«");
    translator.close = QStringLiteral("»");
    dialog->retranslate();
    QCOMPARE(translator.unmarked(texts()), QString());

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(texts(), english);
}

STEREON_TEST(TestOrientationDialog, Program);
#include "tst_orientation_dialog.moc"
