#include "platform/desktop/fileoperations.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "platform/text/errors.h"
#include "platform/text/filebytes.h"
#include "platform/text/filenames.h"
#include "platform/dialogs/prompts.h"
#include "platform/desktop/treecopy.h"

namespace {

const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");
const QString kKdeCut = QStringLiteral("application/x-kde-cutselection");

QString nameOf(const QString& path) { return QFileInfo(path).fileName(); }

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason = QString()) {
    throw EError(what.arg(nameOf(path)) + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

// The path with its links resolved, so that a place reached through a linked folder is the same place.
QString resolved(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QFileInfo(path).absoluteFilePath() : real;
}

// Whether path is folder itself or lies somewhere under it.
bool isInside(const QString& path, const QString& folder) {
    const QString p = resolved(path), f = resolved(folder);
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

// By the names' own bytes, so that a name that is not UTF-8 is found and moved too; a link counts
// as there even where it leads nowhere.
bool present(const QString& path) {
    struct stat st {};
    return ::lstat(filenames::encode(path).constData(), &st) == 0;
}

bool renameItem(const QString& from, const QString& to) {
    return ::rename(filenames::encode(from).constData(), filenames::encode(to).constData()) == 0;
}

// The sockets and devices a copy left out, and for a move that the source therefore stays.
void reportSkipped(const QString& item, const QStringList& skipped, bool move) {
    const QString text = move ? QStringLiteral("Kohdetta \"%1\" ei voitu siirtää kokonaan, joten se jäi myös "
                                               "alkuperäiselle paikalleen. Erikoistiedostot jäivät pois:\n%2")
                              : QStringLiteral("Kohdetta \"%1\" ei voitu kopioida kokonaan. "
                                               "Erikoistiedostot jäivät pois:\n%2");
    messageBox(text.arg(nameOf(item), skipped.join(QLatin1Char('\n'))), appTitle(), MsgIcon::Warning, mbOk);
}

void reportSourceLeft(const QString& item) {
    messageBox(QStringLiteral("Kohde \"%1\" kopioitiin, mutta sitä ei voitu poistaa kokonaan alkuperäiseltä "
                              "paikaltaan.").arg(nameOf(item)),
               appTitle(), MsgIcon::Warning, mbOk);
}

// "nimi (kopio).htm", "nimi (kopio 2).htm", ...: the first name not taken in the folder.
QString copyName(const QString& folder, const QString& item) {
    const QFileInfo info(item);
    const QString name = info.fileName();
    const QString base = info.isDir() || name.lastIndexOf(QLatin1Char('.')) <= 0 ? name : info.completeBaseName();
    const QString ext = base == name ? QString() : name.mid(base.size());
    for (int n = 1;; ++n) {
        const QString candidate = base + (n == 1 ? QStringLiteral(" (kopio)") : QStringLiteral(" (kopio %1)").arg(n)) + ext;
        if (!present(folder + QLatin1Char('/') + candidate)) return candidate;
    }
}

enum class Replace { Yes, Skip, Stop };

Replace askReplace(const QString& target) {
    const Answer a = messageBox(QStringLiteral("Kohde \"%1\" on jo olemassa. Korvataanko se?").arg(nameOf(target)),
                                appTitle(), MsgIcon::Question, mbYes | mbNo | mbCancel);
    return a == Answer::Yes ? Replace::Yes : a == Answer::No ? Replace::Skip : Replace::Stop;
}

// The item first comes in under a hidden name beside its target, so that a failure on the way
// leaves the old target untouched; only then does the old one go to the wastebasket.
void placeItem(const QString& item, const QString& target, bool move) {
    const QString staging = filebytes::nameBeside(QFileInfo(target).absoluteFilePath(), QStringLiteral("."),
                                                  QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128).left(8));
    const QString cannot =
        move ? QStringLiteral("Kohdetta \"%1\" ei voi siirtää") : QStringLiteral("Kohdetta \"%1\" ei voi kopioida");
    TreeCopy copy;
    const bool renamed = move && renameItem(item, staging);
    // Only a move to another file system is made as a copy: any other refusal stands.
    if (move && !renamed && errno != EXDEV) fail(cannot, item, qt_error_string(errno));
    if (!renamed && !copy.copy(item, staging)) {
        TreeCopy::remove(staging);
        fail(cannot, item, copy.reason());
    }
    if (copy.skipped().contains(QString())) fail(cannot, item, QStringLiteral("se ei ole tiedosto eikä kansio"));
    const auto takeBack = [&] {
        if (renamed) renameItem(staging, item);
        else TreeCopy::remove(staging);
    };
    QFile old(target);
    if (present(target) && !old.moveToTrash()) {
        takeBack();
        fail(QStringLiteral("Kohdetta \"%1\" ei voi siirtää roskakoriin"), target, old.errorString());
    }
    // The source goes only once the item stands under its own name.
    if (!renameItem(staging, target)) {
        takeBack();
        fail(cannot, item);
    }
    if (!copy.skipped().isEmpty()) reportSkipped(item, copy.skipped(), move);
    else if (move && !renamed && !TreeCopy::remove(item)) reportSourceLeft(item);
}

}  // namespace

namespace fileops {

void putOnClipboard(const QStringList& paths, bool cut) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QByteArray gnome = cut ? "cut" : "copy";
    for (const QString& p : paths) {
        urls << QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath());
        gnome += '\n' + urls.last().toEncoded();
    }
    data->setUrls(urls);
    data->setData(kGnomeFiles, gnome);
    if (cut) data->setData(kKdeCut, "1");
    QApplication::clipboard()->setMimeData(data);
}

QStringList clipboardFiles(bool* cut) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QStringList out;
    if (cut) *cut = false;
    if (!data || !data->hasUrls()) return out;
    for (const QUrl& u : data->urls())
        if (u.isLocalFile()) out << u.toLocalFile();
    if (cut) *cut = data->data(kGnomeFiles).startsWith("cut") || data->data(kKdeCut) == "1";
    return out;
}

void clearClipboardFiles() { QApplication::clipboard()->clear(); }

QStringList pasteInto(const QString& folder, const QStringList& items, bool move) {
    QStringList made;
    for (const QString& item : items) {
        if (!present(item))
            fail(QStringLiteral("Kohdetta \"%1\" ei enää ole"), item);
        if (QFileInfo(item).isDir() && !QFileInfo(item).isSymLink() && isInside(folder, item))
            fail(QStringLiteral("Kansiota \"%1\" ei voi siirtää tai kopioida itsensä sisään"), item);
        QString target = QDir(folder).filePath(nameOf(item));
        if (resolved(folder) == resolved(QFileInfo(item).absolutePath())) {
            if (move) continue;  // already there
            target = QDir(folder).filePath(copyName(folder, item));
        } else if (present(target)) {
            const Replace r = askReplace(target);
            if (r == Replace::Stop) break;
            if (r == Replace::Skip) continue;
        }
        placeItem(item, target, move);
        made << target;
    }
    return made;
}

QStringList pasteClipboard(const QString& folder) {
    bool cut = false;
    const QStringList items = clipboardFiles(&cut);
    const QStringList made = pasteInto(folder, items, cut);
    if (cut && made.size() == items.size()) clearClipboardFiles();
    return made;
}

void moveToTrash(const QString& path) {
    QFile f(path);
    if (!f.moveToTrash()) fail(QStringLiteral("Kohdetta \"%1\" ei voi siirtää roskakoriin"), path, f.errorString());
}

QString makeFolder(const QString& parent, const QString& name) {
    const QString path = QDir(parent).filePath(name);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..") ||
        QFileInfo::exists(path) || !QDir(parent).mkdir(name))
        throw EError(QStringLiteral("Kansiota ei voi luoda."));
    return path;
}

}  // namespace fileops
