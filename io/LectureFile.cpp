// SPDX-License-Identifier: MIT
#include "io/LectureFile.h"

#include "base/Texts.h"
#include "io/WholeFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace
{

// The text that the top-level "format" key must hold, compared exactly by readVersion.
constexpr char FormatName[] = "stereon-lecture";

// What the file holds where a value was expected, as the messages say it.
QString foundText(const QJsonValue &value)
{
    // QJsonObject::value gives Undefined for an absent key, so a missing field is told apart from
    // one that is there and holds null.
    switch (value.type()) {
    case QJsonValue::Undefined:
        return QStringLiteral("missing");
    case QJsonValue::Null:
        return QStringLiteral("got null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("got true") : QStringLiteral("got false");
    case QJsonValue::Double:
        return QStringLiteral("got ") + QString::number(value.toDouble());
    case QJsonValue::String:
        return QStringLiteral("got the text ") + shownText(value.toString());
    case QJsonValue::Array:
        return QStringLiteral("got an array");
    case QJsonValue::Object:
        return QStringLiteral("got an object");
    }
    return {};
}

// Builds lines such as "slides: got null; it takes an array of one slide or more". The path comes
// first so that the reader of the line can find the field.
QString refusal(const QString &path, const QJsonValue &found, const QString &accepted)
{
    return path + QStringLiteral(": ") + foundText(found) + QStringLiteral("; it takes ") +
           accepted;
}

// The format is tested before the version, so a JSON file of another kind is refused for its
// format even when its version number does not fit either.
bool readVersion(const QJsonObject &top, QString &error)
{
    const QJsonValue format = top.value(QLatin1String("format"));
    if (format != QJsonValue(QLatin1String(FormatName))) {
        error = refusal(QStringLiteral("format"), format,
                        QLatin1Char('"') + QLatin1String(FormatName) + QLatin1Char('"'));
        return false;
    }
    const QJsonValue version = top.value(QLatin1String("version"));
    const double number = version.toDouble();
    // A whole number above LectureVersion gets its own message: 2 is reported as a later version,
    // while 1.5 falls through and is refused as "got 1.5; it takes 1".
    if (version.isDouble() && number > LectureVersion && number == std::floor(number)) {
        error = QStringLiteral("version: %1 is written by a later version of Stereon; this one "
                               "reads version %2")
                    .arg(number)
                    .arg(LectureVersion);
        return false;
    }
    if (version != QJsonValue(LectureVersion)) {
        error = refusal(QStringLiteral("version"), version, QString::number(LectureVersion));
        return false;
    }
    return true;
}

// The state of the slide at `path`: in the lecture ("state") or in a file
// beside it ("file"), one of the two.
std::optional<SavedState> slideState(const QJsonObject &slide, const QString &path,
                                     const QString &folder, QString &error)
{
    const QJsonValue state = slide.value(QLatin1String("state"));
    const QJsonValue file = slide.value(QLatin1String("file"));
    // The two tests agree when both keys are absent or both are present, and either way there is
    // no single source to read. Past this point just one of them is defined.
    if (state.isUndefined() == file.isUndefined()) {
        error = path +
                (state.isUndefined() ? QStringLiteral(": has neither state nor file")
                                     : QStringLiteral(": has both state and file")) +
                QStringLiteral("; it takes one of them");
        return std::nullopt;
    }
    if (!state.isUndefined()) {
        const QString at = path + QStringLiteral(".state");
        if (!state.isObject()) {
            error = refusal(at, state, QStringLiteral("a state object, as a state file holds"));
            return std::nullopt;
        }
        // An embedded state is a complete one, with its own format and version keys, because it is
        // read by the same steps as a state file. The path is passed on so that a refusal deep
        // inside still names the slide.
        return readStateObject(state.toObject(), at, error);
    }
    const QString at = path + QStringLiteral(".file");
    // An empty name is refused here, since joined to the folder it would name the folder itself.
    if (!file.isString() || file.toString().isEmpty()) {
        error = refusal(at, file,
                        QStringLiteral("the name of a state file, relative to the lecture's "
                                       "folder"));
        return std::nullopt;
    }
    // In the folder "talks" the name "a.json" becomes "talks/a.json"; with an empty folder it
    // becomes "./a.json"; a name that starts with a slash is taken as it stands.
    const QString name = file.toString();
    const QString full =
        name.startsWith(QLatin1Char('/'))
            ? name
            : (folder.isEmpty() ? QStringLiteral(".") : folder) + QLatin1Char('/') + name;
    QString why;
    bool missing = false;
    const std::optional<QByteArray> bytes = readWhole(full, why, &missing);
    if (!bytes) {
        error =
            missing
                ? QStringLiteral("%1: no such file %2 beside the lecture").arg(at, shownText(name))
                : QStringLiteral("%1: cannot read %2: %3").arg(at, shownText(name), why);
        return std::nullopt;
    }
    // The state reader's line is put after the slide's path and the file's name, so that a fault
    // in a separate file can be traced from the lecture.
    const std::optional<SavedState> saved = readState(*bytes, why);
    if (!saved)
        error = QStringLiteral("%1: %2: %3").arg(at, shownText(name), why);
    return saved;
}

} // namespace

// Checks run from the outside in: syntax, top level, version, then the slides in order. The first
// fault ends the reading, so error describes the earliest one and no partly filled lecture is
// returned.
std::optional<Lecture> readLecture(const QByteArray &bytes, const QString &folder, QString &error)
{
    error.clear();
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        error = QStringLiteral("not JSON (%1 at byte %2); a lecture is a JSON object")
                    .arg(parsed.errorString())
                    .arg(parsed.offset);
        return std::nullopt;
    }
    // The JSON parser takes an object or an array at the top, so a document that parsed and is no
    // object is an array.
    if (!document.isObject()) {
        error = QStringLiteral("a JSON array, not an object; a lecture is a JSON object");
        return std::nullopt;
    }
    const QJsonObject top = document.object();
    if (!readVersion(top, error))
        return std::nullopt;
    const QJsonValue slides = top.value(QLatin1String("slides"));
    // An empty array has its own text, because foundText would say just "got an array", which is
    // what the field takes.
    if (!slides.isArray() || slides.toArray().isEmpty()) {
        error = slides.isArray()
                    ? QStringLiteral("slides: got an empty array; it takes an array of one "
                                     "slide or more")
                    : refusal(QStringLiteral("slides"), slides,
                              QStringLiteral("an array of one slide or more"));
        return std::nullopt;
    }
    Lecture lecture;
    const QJsonArray array = slides.toArray();
    for (qsizetype k = 0; k < array.size(); ++k) {
        const QString path = QStringLiteral("slides[%1]").arg(k);
        if (!array[k].isObject()) {
            error = refusal(path, array[k],
                            QStringLiteral("an object of an optional title and a state or a "
                                           "file"));
            return std::nullopt;
        }
        const QJsonObject object = array[k].toObject();
        Slide slide;
        const QJsonValue title = object.value(QLatin1String("title"));
        if (!title.isUndefined() && !title.isNull() && !title.isString()) {
            error = refusal(path + QStringLiteral(".title"), title,
                            QStringLiteral("a text, or null for none"));
            return std::nullopt;
        }
        // An absent or null title reads as an empty string, which is how a Slide marks that it has
        // none.
        slide.title = title.toString();
        const std::optional<SavedState> state = slideState(object, path, folder, error);
        if (!state)
            return std::nullopt;
        slide.state = *state;
        lecture.slides.push_back(slide);
    }
    return lecture;
}

// Reading and parsing both leave their reason in why, and one place at the end puts the file's
// name before it. The caller's error stays empty on success.
std::optional<Lecture> loadLecture(const QString &path, QString &error)
{
    error.clear();
    QString why;
    const std::optional<QByteArray> bytes = readWhole(path, why);
    std::optional<Lecture> lecture;
    if (bytes) {
        // "a/b/talk.json" gives "a/b" and "talk.json" gives an empty folder. The root is a case of
        // its own, since left(0) of "/talk.json" would be empty and mean the current folder.
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0    ? QString()
                               : slash == 0 ? QStringLiteral("/")
                                            : path.left(slash);
        lecture = readLecture(*bytes, folder, why);
    }
    if (!lecture)
        error = QStringLiteral("cannot load %1: %2").arg(shownText(path), why);
    return lecture;
}
