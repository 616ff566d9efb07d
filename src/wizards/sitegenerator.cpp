#include "wizards/sitegenerator.h"

#include <QLocale>
#include <cmath>

#include "platform/text/errors.h"
#include "platform/text/textfile.h"
#include "wizards/htmlcolor.h"

// Composing only appends, so buffers used before must be emptied before the next compose().
void SiteBuffers::clear() {
    for (QStringList* l : {&Index, &Main, &Otsikot, &Linkit, &Ylaosa, &Oma[0], &Oma[1], &Oma[2]}) l->clear();
}

namespace sitegen {
namespace {

// The locale's long time format without its time zone: the stamp names no zone.
QString timeFormatWithoutZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (QChar ch : format) {
        // Text in quotes is literal in a Qt time format, so a t in it stays. "HH:mm:ss t" becomes
        // "HH:mm:ss", the last space going in trimmed().
        if (ch == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && ch == QLatin1Char('t')) continue;
        out += ch;
    }
    return out.trimmed();
}

class Composer {
public:
    Composer(const SiteChoices& c, const Clock& clock) : m_c(c), m_clock(clock) { computeValues(); }

    void noFrames(QStringList& page) {
        header(page);
        bodyBlock(page);
        headingLines(page);
        styleOpen(page);
        startPictureLines(page);
        textLines(page);
        linkRows(page);
        styleClose(page);
        end(page);
    }

    void frames(SiteBuffers& b) {
        header(b.Index);
        frameset(b.Index);
        // The heads go in before the page methods run, since those start at BODY and only append.
        frameHead(b.Main);
        frameHead(b.Linkit);
        frameHead(b.Otsikot);
        if (m_c.layout == FrameLayout::Frames3) frameHead(b.Ylaosa);
        for (int n = 0; n < 3; ++n)
            if (m_c.ownPages[n].chosen) frameHead(b.Oma[n]);
        mainPage(b.Main);
        linksPage(b.Linkit);
        titlesPage(b.Otsikot);
        if (m_c.layout == FrameLayout::Frames3) upPage(b.Ylaosa);
        for (int n = 0; n < 3; ++n)
            if (m_c.ownPages[n].chosen) ownPage(b.Oma[n], n + 1);
    }

private:
    void computeValues() {
        m_spacing = m_c.framesVisible ? QStringLiteral("1") : QStringLiteral("0");
        m_border = m_c.framesVisible ? QStringLiteral("yes") : QStringLiteral("no");
        m_linkColours = QStringLiteral(" link=\"#%1\" vlink=\"#%2\" alink=\"#%3\">")
                           .arg(ToHtmlColor(convert::colorToRGB(m_c.link)),
                                ToHtmlColor(convert::colorToRGB(m_c.visitedLink)),
                                ToHtmlColor(convert::colorToRGB(m_c.activeLink)));
        m_textColour = m_c.textColour == htmlcolor::clWindowText ? QStringLiteral("000000") : ToHtmlColor(m_c.textColour);
        m_fontAttributes = QStringLiteral(" FONT FACE=\"%1\" FONT SIZE=\"%2").arg(m_c.fontName).arg(fontSize(m_c.fontPoints));
        const bool b = m_c.bold, i = m_c.italic, other = m_c.underline || m_c.strikeOut;
        if (!other && b && !i) m_style = {QStringLiteral("<B>"), QStringLiteral("</B>")};
        if (!other && !b && i) m_style = {QStringLiteral("<I>"), QStringLiteral("</I>")};
        if (!other && b && i) m_style = {QStringLiteral("<B><I>"), QStringLiteral("</B></I>")};
        m_bodyWritten = m_c.backgroundChosen || !m_c.backgroundPicture.isEmpty();
    }

    // The clock is read for each page, so the stamps of one build can differ by a moment.
    void header(QStringList& p) {
        p << QStringLiteral("<HTML>") << QString() << QStringLiteral("<!-- Tuvaro light dokumentti -->")
          << editStamp(m_clock()) << QString() << QStringLiteral("<HEAD>")
          << QStringLiteral("<TITLE>Tuvaro light dokumentti</TITLE>") << QStringLiteral("</HEAD>") << QString();
    }

    void bodyBlock(QStringList& p) {
        if (m_c.backgroundChosen)
            p << QStringLiteral("<BODY BGCOLOR=\"#") + ToHtmlColor(m_c.background) + QLatin1Char('"') + m_linkColours;
        if (!m_c.backgroundPicture.isEmpty())
            p << QStringLiteral("<BODY BACKGROUND=\"") + m_c.backgroundPicture + QLatin1Char('"') + m_linkColours;
        p << QStringLiteral("<FONT COLOR=\"#") + m_textColour + QLatin1Char('"') + m_fontAttributes + QStringLiteral("\">");
        if (!m_bodyWritten) p << QStringLiteral("<BODY") + m_linkColours;
        p << QString();
    }

    void end(QStringList& p) { p << QStringLiteral("</BODY>") << QString() << QStringLiteral("</HTML>"); }

    void styleOpen(QStringList& p) {
        if (!m_style.first.isEmpty()) p << m_style.first;
    }
    void styleClose(QStringList& p) {
        if (!m_style.second.isEmpty()) p << m_style.second;
    }

    void headingLines(QStringList& p) {
        if (m_c.heading.isEmpty()) return;
        const QString& h = m_c.headingLevel;
        p << QStringLiteral("<CENTER><H") + h + QLatin1Char('>') + m_c.heading + QStringLiteral("</H") + h +
                 QStringLiteral("></CENTER>")
          << QStringLiteral("<BR>");
    }

    void startPictureLines(QStringList& p) {
        if (m_c.startPicture.isEmpty()) return;
        p << QStringLiteral("<CENTER><IMG SRC=\"") + m_c.startPicture + QStringLiteral("\"></CENTER>")
          << QStringLiteral("<BR>") << QString();
    }

    void textLines(QStringList& p) {
        if (m_c.text.isEmpty()) return;
        p << QStringLiteral("<CENTER>") + m_c.text + QStringLiteral("</CENTER>") << QStringLiteral("<BR>") << QString();
    }

    void linkRows(QStringList& p) {
        for (const SiteChoices::Link& l : m_c.links) {
            // A link without a description is left out, even if it has an address.
            if (l.description.isEmpty()) continue;
            // The scheme is written here, so the address is taken without one.
            p << QStringLiteral("<CENTER><A HREF=\"HTTP://") + l.address + QStringLiteral("\">") + l.description +
                     QStringLiteral("</A></CENTER>")
              << QStringLiteral("<BR>") << QString();
        }
    }

    // Writes the rest of the index page after its head. Frames1 sets titles beside main, Frames2
    // sets them above it. Frames3 gives the top 10% to Up.htm and nests a second frameset, 20% and
    // 80% wide, in the other row.
    void frameset(QStringList& p) {
        const QString open = QStringLiteral("<FRAMESET framespacing=\"%1\" frameborder=\"%2\" border=\"1\" ")
                                 .arg(m_spacing, m_border);
        const QString titles = QStringLiteral("   <FRAME SRC=\"Titles.htm\"  name=\"titles\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"10\">");
        const QString main = QStringLiteral("   <FRAME SRC=\"Main.htm\"  name=\"main\" MARGINWIDTH=\"4\" MARGINHEIGHT=\"3\">");
        if (m_c.layout == FrameLayout::Frames3) {
            p << open + QStringLiteral("ROWS=\"10%,90%\">")
              << QStringLiteral("   <FRAME SRC=\"Up.htm\" name=\"up\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"1\">")
              << open + QStringLiteral("COLS=\"20%, 80%\">") << titles << main << QStringLiteral("</FRAMESET>");
        } else {
            const bool cols = m_c.layout == FrameLayout::Frames1;
            p << open + (cols ? QStringLiteral("COLS=\"20%, 80%\">") : QStringLiteral("ROWS=\"20%, 80%\">")) << titles
              << main;
        }
        // Closes the outer frameset and the page itself, since an index with frames has no BODY
        // and never goes through end(). In Frames3 the inner one is already closed above.
        p << QStringLiteral("</FRAMESET>") << QString() << QStringLiteral("</HTML>");
    }

    void frameHead(QStringList& p) { header(p); }

    // Every frame page: the head (already composed), a plain BODY, the body block, its own lines, the end.
    void framePage(QStringList& p, const std::function<void()>& content) {
        p << QStringLiteral("<BODY>") << QString();
        bodyBlock(p);
        content();
        end(p);
    }

    void mainPage(QStringList& p) {
        framePage(p, [&] {
            headingLines(p);
            styleOpen(p);
            startPictureLines(p);
            textLines(p);
            styleClose(p);
        });
    }

    bool styledNavigation() const { return m_c.layout != FrameLayout::Frames3; }
    // Frames2 has its titles across the top, so the links run on in a line; the other layouts list
    // them down a column with two breaks after each.
    bool spacedNavigation() const { return m_c.layout != FrameLayout::Frames2; }

    void linksPage(QStringList& p) {
        framePage(p, [&] {
            if (styledNavigation()) styleOpen(p);
            linkRows(p);
            if (styledNavigation()) styleClose(p);
        });
    }

    void navigationLink(QStringList& p, const QString& file, const QString& text) {
        // The target is the name given to the main frame in frameset(), so the page opens there
        // and the titles stay.
        p << QStringLiteral("<A HREF=\"") + file + QStringLiteral("\" TARGET=\"main\">") + text + QStringLiteral("</A>");
        if (spacedNavigation()) p << QStringLiteral("<BR>") << QStringLiteral("<BR>");
    }

    void titlesPage(QStringList& p) {
        framePage(p, [&] {
            if (styledNavigation()) {
                styleOpen(p);
                styleClose(p);
            }
            p << QStringLiteral("<CENTER>") << QStringLiteral("<BR>");
            navigationLink(p, QStringLiteral("Main.htm"), QStringLiteral("P&auml;&auml;sivu"));
            navigationLink(p, QStringLiteral("Links.htm"), QStringLiteral("Linkit"));
            for (const SiteChoices::OwnPage& o : m_c.ownPages)
                if (o.chosen) navigationLink(p, o.name + QStringLiteral(".htm"), o.name);
            p << QStringLiteral("</CENTER>") << QStringLiteral("<BR>") << QString();
        });
    }

    void upPage(QStringList& p) {
        framePage(p, [&] { p << QStringLiteral("<CENTER><H2>Minun kotisivuni!</H2></CENTER>"); });
    }

    // n counts from 1 for the reader, while the buffers count from 0: Oma[0] gets the text Oma1.
    void ownPage(QStringList& p, int n) {
        framePage(p, [&] {
            styleOpen(p);
            styleClose(p);
            p << QStringLiteral("Omaa teksti&auml; sivulle Oma%1").arg(n);
        });
    }

    const SiteChoices& m_c;
    const Clock& m_clock;
    QString m_spacing, m_border, m_linkColours, m_textColour, m_fontAttributes;
    std::pair<QString, QString> m_style;
    bool m_bodyWritten = false;
};

// A name the file system cannot take as one file of the folder.
bool isPlainFileName(const QString& name) {
    // True when the name holds no slash and no null character. With a slash the path would lead
    // into another folder than the chosen one.
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

}  // namespace

// A failed toInt() gives 0. Dividing by 4.0 keeps the fraction for rounding: "10" is 2.5 and gives
// 3, "9" is 2.25 and gives 2.
int fontSize(const QString& points) { return int(std::lround(points.trimmed().toInt() / 4.0)); }

QString editStamp(const QDateTime& when) {
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    const QString time = locale.toString(when.time(), timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
    return QStringLiteral("<!-- Editointi aloitettu (pvm/klo):") + date + QStringLiteral(" / ") + time +
           QStringLiteral(" -->");
}

// An empty folder would give "/Index.htm", a path in the root, which is why save() refuses it
// first.
QString joinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

void compose(const SiteChoices& c, SiteBuffers& b, const Clock& clock) {
    Composer composer(c, clock);
    if (c.layout == FrameLayout::NoFrames) composer.noFrames(b.Index);
    else composer.frames(b);
}

// The entries point into b, so b must outlive the list and must not be cleared before save() has
// run. The choices must be those given to compose(), or a buffer may be listed that was never
// filled.
QList<SiteFile> files(const SiteChoices& c, const SiteBuffers& b) {
    QList<SiteFile> out{{QStringLiteral("Index.htm"), &b.Index}};
    if (c.layout == FrameLayout::NoFrames) return out;
    out << SiteFile{QStringLiteral("Main.htm"), &b.Main} << SiteFile{QStringLiteral("Titles.htm"), &b.Otsikot}
        << SiteFile{QStringLiteral("Links.htm"), &b.Linkit};
    if (c.layout == FrameLayout::Frames3) out << SiteFile{QStringLiteral("Up.htm"), &b.Ylaosa};
    for (int n = 0; n < 3; ++n)
        if (c.ownPages[n].chosen) out << SiteFile{c.ownPages[n].name + QStringLiteral(".htm"), &b.Oma[n]};
    return out;
}

void save(const QString& folder, const QList<SiteFile>& files) {
    // An empty folder text names no folder; never write into the root or the working folder.
    if (folder.isEmpty() && !files.isEmpty())
        throw EError(QStringLiteral("Cannot create file \"%1\". No folder is chosen.").arg(files.first().name));
    for (const SiteFile& f : files) {
        const QString path = joinPath(folder, f.name);
        if (!isPlainFileName(f.name))
            throw EError(QStringLiteral("Cannot create file \"%1\". The file name is not valid.").arg(path));
        try {
            textfile::writeLines(path, *f.lines);
        } catch (const textfile::IoError&) {
            throw EError(QStringLiteral("Cannot create file \"%1\". The file could not be written.").arg(path));
        }
    }
}

}  // namespace sitegen
