#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

enum class FrameLayout { NoFrames, Frames1, Frames2, Frames3 };

// Everything a build reads from the wizard pages, already in the form the pages are written with.
struct SiteChoices {
    FrameLayout layout = FrameLayout::NoFrames;
    bool framesVisible = true;
    QString folder;
    struct OwnPage {
        bool chosen = false;
        QString name;
    };
    std::array<OwnPage, 3> ownPages;

    QString fontName = QStringLiteral("Arial");
    QString fontPoints = QStringLiteral("8");
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool backgroundChosen = false;
    // Colour values $00BBGGRR, system colours as their own values
    qint32 background = 0;              // the colour dialog's colour
    qint32 textColour = qint32(0x80000008);  // the preview's font colour
    qint32 link = 0xFF0000, visitedLink = 0x800000, activeLink = 0xFFFF00;

    QString backgroundPicture;
    QString startPicture;
    QString heading;
    QString headingLevel = QStringLiteral("2");
    QString text;  // CR LF line breaks
    struct Link {
        QString description, address;
    };
    std::array<Link, 5> links;
};

// The line buffers of one build.
struct SiteBuffers {
    QStringList Index, Main, Otsikot, Linkit, Ylaosa;
    std::array<QStringList, 3> Oma;
    void clear();
};

struct SiteFile {
    QString name;
    const QStringList* lines;
};

namespace sitegen {

using Clock = std::function<QDateTime()>;

// points / 4, halves rounded away from zero; a caption that is no integer counts as 0.
int fontSize(const QString& points);
QString editStamp(const QDateTime& when);
// The folder text, "/" and the file name; a folder ending in "/" gets no second one.
QString joinPath(const QString& folder, const QString& name);

// Composes every page of the chosen layout into the (emptied) buffers.
void compose(const SiteChoices& c, SiteBuffers& b, const Clock& clock);
// The files of a composed build, in the order they are saved.
QList<SiteFile> files(const SiteChoices& c, const SiteBuffers& b);
// Saves them one by one; the first that cannot be created throws and ends the save.
void save(const QString& folder, const QList<SiteFile>& files);

}  // namespace sitegen
