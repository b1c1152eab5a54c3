// SPDX-License-Identifier: MIT
#include "ui/HelpWindow.h"

#include "base/Font.h"
#include "base/Language.h"
#include "ui/Placement.h"

#include <QAction>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{

// Shows the program's keys, controls and options as tables in a scrolling text window. The texts
// stand as constants in Tables; helpHtml() passes them through tr() and joins them into one HTML
// page, and retranslate() puts that page into the text browser. The constructor runs retranslate()
// once and ties it to the language's signal, so a switch of language builds the page anew from the
// same constants. showOver() sizes and places a hidden window, then brings it to the front. Esc
// hides the window without deleting it, ready for the next showing.
constexpr QSize DesignedSize(640, 720);

// One row of a table: what is pressed, clicked or typed, and what it does.
// Keys and options written the same in both languages are not marked for
// translation; they pass through tr() unchanged.
struct Row {
    // UTF-8 source text, by which tr() looks up the translation. A text with no translation comes
    // back as it stands, which is why "Home" or "F2" needs no mark.
    const char *keys;
    // Marked with the context "HelpWindow", which must match the class whose tr() reads it; under
    // another context the lookup would find nothing and the source text would show in both
    // languages.
    const char *what;
};

struct Table {
    const char *title;
    const char *keysHeading;
    // An initializer_list holds no rows itself, it refers to an array made beside it. Tables is
    // initialised in place at namespace scope, so these arrays last as long as the program; a
    // Table filled in a function and returned from it would point to rows already gone.
    std::initializer_list<Row> rows;
};

// Every fact the help shows, as README.md's "Using it", "The pole figure" and
// "Command line" say it.
const Table Tables[] = {
    {QT_TRANSLATE_NOOP("HelpWindow", "The 3-D view"),
     QT_TRANSLATE_NOOP("HelpWindow", "Key or mouse"),
     {
         {QT_TRANSLATE_NOOP("HelpWindow", "Arrow keys (held)"),
          QT_TRANSLATE_NOOP("HelpWindow", "Orbit the camera, over the poles too")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Left button, drag"),
          QT_TRANSLATE_NOOP("HelpWindow", "Orbit the camera")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Mouse wheel"),
          QT_TRANSLATE_NOOP("HelpWindow", "Move nearer or further")},
         {"Home", QT_TRANSLATE_NOOP("HelpWindow", "Back to the start view")},
         {"T", QT_TRANSLATE_NOOP(
                   "HelpWindow",
                   "Look from above: down −z, x to the right and y up, as the pole figure lies")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Right button"),
          QT_TRANSLATE_NOOP("HelpWindow", "The view's menu")},
         {"Ctrl+Shift+C",
          QT_TRANSLATE_NOOP("HelpWindow", "Copy the view as a picture, 1000 pixels square")},
         {"Ctrl+Shift+S", QT_TRANSLATE_NOOP("HelpWindow", "Save the view as PNG")},
         {"Ctrl+S, Ctrl+O",
          QT_TRANSLATE_NOOP("HelpWindow", "Save the lecture's state, open a saved one")},
         {"F1", QT_TRANSLATE_NOOP("HelpWindow", "This help")},
         {"F2", QT_TRANSLATE_NOOP("HelpWindow", "Open or close the pole figure")},
         {"F4",
          QT_TRANSLATE_NOOP("HelpWindow", "Open or close the texture pole figure of many grains")},
         {"F11", QT_TRANSLATE_NOOP("HelpWindow", "The presentation: both views full screen")},
     }},
    {QT_TRANSLATE_NOOP("HelpWindow", "The main window's controls"),
     QT_TRANSLATE_NOOP("HelpWindow", "Control"),
     {
         {"A, B, C", QT_TRANSLATE_NOOP("HelpWindow", "The cell's edges, 20 to 60")},
         {"α, β, γ", QT_TRANSLATE_NOOP("HelpWindow", "The cell's angles, 20° to 160°")},
         {"φ1, Φ, φ2",
          QT_TRANSLATE_NOOP("HelpWindow",
                            "The Bunge Euler angles, 0° to 359°: φ1 about z, Φ about the new x, φ2 "
                            "about the new z")},
         {"|<--",
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "Reset the group: the edges to 50, the angles to 90°, the orientation to 0°")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Show {hkl} surfaces"),
          QT_TRANSLATE_NOOP("HelpWindow", "Show the plane with its normal, pole and projection")},
         {QT_TRANSLATE_NOOP("HelpWindow", "{hkl} family, surfaces number"),
          QT_TRANSLATE_NOOP("HelpWindow", "Choose the family and its plane")},
         {"English / Polski", QT_TRANSLATE_NOOP("HelpWindow", "Switch the language")},
         {QT_TRANSLATE_NOOP("HelpWindow", "About"), QT_TRANSLATE_NOOP("HelpWindow", "The credits")},
     }},
    {QT_TRANSLATE_NOOP("HelpWindow", "The 3-D view's menu"),
     QT_TRANSLATE_NOOP("HelpWindow", "Entry"),
     {
         {QT_TRANSLATE_NOOP("HelpWindow", "Pole figure"),
          QT_TRANSLATE_NOOP("HelpWindow", "Open or close the pole figure (F2)")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Texture…"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "The texture pole figure: the density of a family's poles over a "
                            "set of orientations, generated or read from an EBSD file; Ctrl+drag "
                            "turns the crystal over it, a right-click takes a grain's orientation "
                            "(F4)")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Presentation"),
          QT_TRANSLATE_NOOP("HelpWindow", "Both views full screen (F11)")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Reset view"),
          QT_TRANSLATE_NOOP("HelpWindow", "The start view (Home)")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Look from above"),
          QT_TRANSLATE_NOOP("HelpWindow", "Turn the camera to look down −z (T)")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Copy view, Save view as PNG…"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "The view drawn anew, 1000 pixels square, without the key hint")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Save state…, Open state…"),
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "The lecture's state in a JSON file: the cell, the orientation, the families, the "
              "figure's net, the language")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Open crystal…"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "A crystal from a CIF file (Ctrl+Shift+O, also in the figure's menu, "
                            "or drop the file on either window): its cell in ångströms, its "
                            "space group, its name")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Trace of the plane"),
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "The great circle of the plane through the centre, and its projection")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Exact cell"),
          QT_TRANSLATE_NOOP("HelpWindow", "The textbook cell, its angles exactly the ones set")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Light background"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "The view on white with dark lines, for print; its pictures too")},
     }},
    {QT_TRANSLATE_NOOP("HelpWindow", "The pole figure"),
     QT_TRANSLATE_NOOP("HelpWindow", "Key or mouse"),
     {
         {QT_TRANSLATE_NOOP("HelpWindow", "Click"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "Select the pole's plane; again where two poles coincide: the other")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Shift+click"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "Measure the angle to a second pole, with their zone and its axis")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Hover"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "Read the direction under the pointer: θ from +z and the azimuth")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Ctrl+drag"),
          QT_TRANSLATE_NOOP("HelpWindow",
                            "Turn the crystal so that the point under the pointer follows it")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Alt+drag, Ctrl+Shift+drag"),
          QT_TRANSLATE_NOOP("HelpWindow", "Turn the crystal about the figure's centre")},
         {"Ctrl+←, Ctrl+→",
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "Turn the crystal by 1° about the selected pole, anticlockwise or clockwise; with "
              "Shift by 0.1°")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Right button"),
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "The figure's menu: the net, the families, the orientation; over a pole also its "
              "trace and Centre on it")},
         {"F3", QT_TRANSLATE_NOOP("HelpWindow", "Families and symmetry…")},
         {"Ctrl+E",
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "Centre on…: a direction or a plane at the centre, a direction to the right")},
         {"Ctrl+R", QT_TRANSLATE_NOOP(
                        "HelpWindow",
                        "Orientation…: Euler angles, the matrix g, axis and angle, quaternion")},
         {"Esc", QT_TRANSLATE_NOOP("HelpWindow", "Clear the path and the measurement")},
         {"Ctrl+C", QT_TRANSLATE_NOOP("HelpWindow", "Copy the figure")},
         {"Ctrl+S", QT_TRANSLATE_NOOP("HelpWindow", "Save the figure as PNG, SVG or PDF")},
         {"F2", QT_TRANSLATE_NOOP("HelpWindow", "Close the figure")},
     }},
    {QT_TRANSLATE_NOOP("HelpWindow", "The presentation"),
     QT_TRANSLATE_NOOP("HelpWindow", "Key"),
     {
         {"F11, Esc", QT_TRANSLATE_NOOP("HelpWindow", "Leave the presentation")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Ctrl+plus, Ctrl+minus"),
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "Lines, points, marks and labels larger or smaller: 1, 1.5, 2 and 3 times")},
         {"Ctrl+0", QT_TRANSLATE_NOOP("HelpWindow", "Back to the designed size")},
         {QT_TRANSLATE_NOOP("HelpWindow", "Arrow keys, mouse, Home, T"),
          QT_TRANSLATE_NOOP("HelpWindow", "As in the 3-D view and the pole figure")},
     }},
    {QT_TRANSLATE_NOOP("HelpWindow", "The command line"),
     QT_TRANSLATE_NOOP("HelpWindow", "Option"),
     {
         {"--cell A,B,C,ALPHA,BETA,GAMMA",
          QT_TRANSLATE_NOOP("HelpWindow", "The cell: edges 20 to 60, angles 20 to 160")},
         {"--cif FILE",
          QT_TRANSLATE_NOOP("HelpWindow",
                            "The crystal of a CIF file: its cell, space group and name")},
         {"--euler PHI1,PHI,PHI2",
          QT_TRANSLATE_NOOP("HelpWindow", "The Euler angles in degrees, up to 4 decimals")},
         {"--orientation euler:…|matrix:…|axis-angle:…|quaternion:…",
          QT_TRANSLATE_NOOP("HelpWindow", "The orientation in one of four forms")},
         {"--centre U,V,W, --centre-plane H,K,L, --right U,V,W",
          QT_TRANSLATE_NOOP(
              "HelpWindow",
              "A standard projection: a pole at the centre, a direction to the right")},
         {"--family 111|110|100, --plane N, --show-plane",
          QT_TRANSLATE_NOOP("HelpWindow", "The plane shown")},
         {"--hkl H,K,L, --uvw U,V,W, --point-group PG",
          QT_TRANSLATE_NOOP("HelpWindow",
                            "Families of planes and directions added, and their point group")},
         {"--english, --pole-figure, --net wulff|schmidt",
          QT_TRANSLATE_NOOP("HelpWindow", "English texts, the pole figure open, its net")},
         {"--state FILE, --save-state FILE",
          QT_TRANSLATE_NOOP("HelpWindow", "Start from a saved state; write the state and exit")},
         {"--list-poles", QT_TRANSLATE_NOOP("HelpWindow", "Print the poles as CSV and exit")},
         {"--info",
          QT_TRANSLATE_NOOP("HelpWindow", "Print the crystal and its families as JSON and exit")},
         {"--export FILE [--size N] [--caption]",
          QT_TRANSLATE_NOOP("HelpWindow", "Write the pole figure as PNG, SVG or PDF and exit")},
         {"--export-view FILE.png [--size N] [--light]",
          QT_TRANSLATE_NOOP("HelpWindow",
                            "Write the 3-D view as PNG and exit; with --light on white")},
         {"--help", QT_TRANSLATE_NOOP("HelpWindow", "Every option")},
     }},
};

} // namespace

// Qt::Window makes this a window of its own even with a parent, which then still owns and deletes
// it. The browser must exist before retranslate() runs, since that writes into it.
HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    // Leaves this window out of the count by which Qt quits after the last window closes, so help
    // left open does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(programFont(11));
    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setOpenLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    resize(DesignedSize);

    auto *close = new QAction(this);
    close->setObjectName(QStringLiteral("closeHelpAction"));
    close->setShortcut(Qt::Key_Escape);
    // The focus is usually in the text browser, not in the window itself, so the shortcut must
    // hold for the whole window.
    close->setShortcutContext(Qt::WindowShortcut);
    // A QAction's shortcut works only once the action has been added to a widget; without this
    // line Esc would not trigger it.
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    retranslate();
    // With this as the receiver, Qt drops the connection when the window is destroyed. The call
    // above is needed as well, because the signal tells only of later changes.
    connect(&programLanguage(), &ProgramLanguage::changed, this, &HelpWindow::retranslate);
}

// Static, and it changes nothing: it reads Tables and the translations in force at the call, so
// its result is out of date after a language change.
QString HelpWindow::helpHtml()
{
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>").arg(tr("Stereon help"));
    for (const Table &table : Tables) {
        // Escaping comes after translation, so that the source text and its translation may both
        // hold <, > or &. In the rows below, the < of the key "|<--" is written as an entity; left
        // bare, it could be read as the start of a tag.
        html += QStringLiteral("<h3>%1</h3>").arg(tr(table.title).toHtmlEscaped());
        // The % of the width is left alone, as arg() takes as a marker only a % with a number
        // after it. Both headings go in through one arg() call, which fills the markers in a
        // single pass; chained calls would also replace a %2 that came in with the first text.
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                               "width=\"100%\"><tr><th align=\"left\">%1</th>"
                               "<th align=\"left\">%2</th></tr>")
                    .arg(tr(table.keysHeading).toHtmlEscaped(), tr("What it does").toHtmlEscaped());
        for (const Row &row : table.rows)
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(tr(row.keys).toHtmlEscaped(), tr(row.what).toHtmlEscaped());
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}

void HelpWindow::retranslate()
{
    setWindowTitle(tr("Stereon help"));
    // Read before setHtml(), which puts the view back to the top; the reader then stays at about
    // the same place after a language switch.
    const int scrolled = text->verticalScrollBar()->value();
    text->setHtml(helpHtml());
    // The value is a distance, not a row, so translated rows of other heights shift the place a
    // little. The scroll bar limits a value beyond the new page's end to its maximum.
    text->verticalScrollBar()->setValue(scrolled);
}

// A hidden window gets its size and place first and is shown afterwards, so it does not appear in
// one spot and jump to another. A null over is allowed: the window's own screen and the middle of
// its available area are used then.
void HelpWindow::showOver(const QWidget *over)
{
    const QRect available = (over ? over->screen() : screen())->availableGeometry();
    if (!isVisible()) {
        // The window manager's borders as they were at its last showing, or
        // room for them before the first.
        QSize frame = frameGeometry().size() - size();
        // Before the first showing Qt does not know the borders: both sizes are equal and the
        // difference is 0 by 0, so 16 by 40 pixels are set aside.
        if (frame.isNull())
            frame = QSize(16, 40);
        // The frame is taken off first, so that the borders fit too. With 1366 by 728 available
        // and a frame of 16 by 40, 1350 by 688 is left, and 640 by 720 becomes 640 by 688.
        // boundedTo() never enlarges, so a window once made smaller stays so on a larger screen.
        resize(size().boundedTo(available.size() - frame));
        // The rectangle includes the frame because move() places a window by the corner of its
        // frame. In the example above it is 656 by 728, the full available height.
        QRect place(QPoint(), size() + frame);
        place.moveCenter(over ? over->frameGeometry().center() : available.center());
        move(fitInside(place, available));
    }
    // show() changes nothing for a window already visible, so raise() is what brings it above the
    // others, and activateWindow() asks for the keyboard focus, which Esc and scrolling by keys
    // need. Both come after show(), as they act on a shown window.
    show();
    raise();
    activateWindow();
}
