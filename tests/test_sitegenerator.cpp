#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include "appfixture.h"
#include "platform/text/errors.h"
#include "wizards/htmlcolor.h"
#include "wizards/sitegenerator.h"

namespace {

// A fixed moment in place of the real clock, so composed pages do not change from run to run.
const QDateTime kWhen(QDate(2026, 12, 21), QTime(14, 5, 9));

// The lines after the nine-line head of the single page.
QStringList bodyOf(const SiteChoices& c) {
    SiteBuffers b;
    sitegen::compose(c, b, [] { return kWhen; });
    return b.Index.mid(9);
}

// The smallest choices that put one content block on the page; the other fields keep their
// defaults and add no content lines.
SiteChoices onlyLink1() {
    SiteChoices c;
    c.links[0] = {QStringLiteral("Tässä on esimerkki:"), QStringLiteral("www.example.com")};
    return c;
}

// The font line and the link colours that untouched choices give; tests build their expected lines
// from these.
const QString kFont = QStringLiteral("<FONT COLOR=\"#000000\" FONT FACE=\"Arial\" FONT SIZE=\"2\">");
const QString kLinks = QStringLiteral(" link=\"#0000FF\" vlink=\"#000080\" alink=\"#00FFFF\">");

}  // namespace

// The colour number holds red in its lowest byte and blue in its highest, while HTML writes red
// first. 0x563412 has the bytes 12, 34 and 56 from the low end up and so becomes 123456.
TEST(SiteGenerator, HtmlColourIsRedGreenBlue) {
    const QList<std::pair<quint32, const char*>> cases = {
        {0xFF0000, "0000FF"}, {0x800000, "000080"}, {0xFFFF00, "00FFFF"}, {0x563412, "123456"}, {0, "000000"},
        {0xFFFFFF, "FFFFFF"}};
    for (auto [color, html] : cases) EXPECT_EQ(ToHtmlColor(color).toStdString(), html) << std::hex << color;
}

TEST(SiteGenerator, FontSizeIsPointsByFourHalvesUp) {
    // Points are divided by four and a half goes up, also where rounding to even would go down: 10
    // gives 2.5 and so 3, 18 gives 4.5 and so 5. 1 gives 0.25 and ends as 0, with no lower limit
    // of one.
    const QList<std::pair<const char*, int>> cases = {{"8", 2}, {"10", 3}, {"12", 3}, {"14", 4}, {"18", 5},
                                                      {"42", 11}, {"2", 1}, {"1", 0}, {"6", 2}};
    for (auto [points, size] : cases) EXPECT_EQ(sitegen::fontSize(QString::fromLatin1(points)), size) << points;
}

TEST(SiteGenerator, StampCarriesDateAndTimeButNoTimeZone) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = sitegen::editStamp(now);
    EXPECT_TRUE(stamp.startsWith(QStringLiteral("<!-- Editointi aloitettu (pvm/klo):"))) << stamp.toStdString();
    EXPECT_TRUE(stamp.endsWith(QStringLiteral(" -->")));
    EXPECT_TRUE(stamp.contains(QStringLiteral(" / ")));
    const QString zone = now.timeZoneAbbreviation();
    // Every string contains the empty string, so without a zone name the check below would fail
    // for any stamp.
    if (!zone.isEmpty()) {
        EXPECT_FALSE(stamp.contains(zone)) << stamp.toStdString();
    }
}

TEST(SiteGenerator, BodyLinesFollowBackgroundChoices) {
    struct Case {
        bool colour;
        const char* picture;
        QStringList lines;
    };
    const QString bg = QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\"") + kLinks;
    const QString pic = QStringLiteral("<BODY BACKGROUND=\"/kuvat/tausta.jpg\"") + kLinks;
    // Without a background the font line stands before BODY; with one it comes after. A colour and
    // a picture together give two BODY lines, the colour first. The empty string at the end of
    // each list is the blank line that closes this part.
    const QList<Case> cases = {
        {false, "", {kFont, QStringLiteral("<BODY") + kLinks, QString()}},
        {true, "", {bg, kFont, QString()}},
        {false, "/kuvat/tausta.jpg", {pic, kFont, QString()}},
        {true, "/kuvat/tausta.jpg", {bg, pic, kFont, QString()}},
    };
    for (const Case& k : cases) {
        SiteChoices c;
        c.backgroundChosen = k.colour;
        c.background = 0xFFFFFF;
        c.backgroundPicture = QString::fromLatin1(k.picture);
        // Only as many lines as the case lists are compared, since the end of the page follows
        // them.
        EXPECT_EQ(bodyOf(c).mid(0, k.lines.size()), k.lines) << k.colour << k.picture;
    }
}

TEST(SiteGenerator, TextAndLinkColoursComeFromTheirValues) {
    SiteChoices c;
    c.textColour = 0x0000FF;
    c.link = htmlcolor::clWindowText;  // a system colour is written as the colour it shows
    c.visitedLink = 0x563412;
    EXPECT_EQ(bodyOf(c).mid(0, 2),
              (QStringList{QStringLiteral("<FONT COLOR=\"#FF0000\" FONT FACE=\"Arial\" FONT SIZE=\"2\">"),
                           QStringLiteral("<BODY link=\"#000000\" vlink=\"#123456\" alink=\"#00FFFF\">")}));
}

TEST(SiteGenerator, StyleTagsOnlyForExactlyBoldItalicOrBoth) {
    struct Case {
        bool bold, italic, underline, strike;
        // A null pointer means that no tag line is expected around the content.
        const char *open, *close;
    };
    // Underline or strikeout next to bold or italic drops the tags altogether. With both bold and
    // italic the closing tags come in the same order as the opening ones.
    const QList<Case> cases = {{true, false, false, false, "<B>", "</B>"},
                               {false, true, false, false, "<I>", "</I>"},
                               {true, true, false, false, "<B><I>", "</B></I>"},
                               {true, false, true, false, nullptr, nullptr},
                               {false, true, false, true, nullptr, nullptr},
                               {false, false, false, false, nullptr, nullptr}};
    for (const Case& k : cases) {
        SiteChoices c = onlyLink1();
        c.bold = k.bold;
        c.italic = k.italic;
        c.underline = k.underline;
        c.strikeOut = k.strike;
        const QStringList body = bodyOf(c);
        const QString row = QStringLiteral("<CENTER><A HREF=\"HTTP://www.example.com\">Tässä on esimerkki:</A></CENTER>");
        QStringList expected{row, QStringLiteral("<BR>"), QString()};
        if (k.open) expected = QStringList{QString::fromLatin1(k.open)} + expected + QStringList{QString::fromLatin1(k.close)};
        // The first three body lines are the font, BODY and a blank line, so the content starts at
        // index 3.
        EXPECT_EQ(body.mid(3, expected.size()), expected) << k.bold << k.italic << k.underline << k.strike;
        // Three lines lead in and three close the page: with the B tags the content is five lines
        // and the body eleven, without tags three and nine.
        EXPECT_EQ(body.size(), 3 + expected.size() + 3);
    }
}

TEST(SiteGenerator, ContentLinesTakeTheFieldsUnchanged) {
    SiteChoices c;
    c.heading = QStringLiteral("<i>Otsikko</i> & muuta");
    c.headingLevel = QStringLiteral("7");
    c.startPicture = QStringLiteral("/kuvat/alku kuva.png");
    c.text = QStringLiteral("yksi\r\n<b>kaksi</b>\r\nkolme");
    c.links[1] = {QStringLiteral("Ilman osoitetta"), QString()};
    c.links[2] = {QString(), QStringLiteral("www.jaa.fi")};
    // The prefix is added even to an address that already carries one.
    c.links[4] = {QStringLiteral("Oma"), QStringLiteral("http://www.oma.fi")};
    // The text is one list entry although it holds line breaks of its own, so it counts as a
    // single line here.
    const QStringList expected = {
        QStringLiteral("<CENTER><H7><i>Otsikko</i> & muuta</H7></CENTER>"), QStringLiteral("<BR>"),
        QStringLiteral("<CENTER><IMG SRC=\"/kuvat/alku kuva.png\"></CENTER>"), QStringLiteral("<BR>"), QString(),
        QStringLiteral("<CENTER>yksi\r\n<b>kaksi</b>\r\nkolme</CENTER>"), QStringLiteral("<BR>"), QString(),
        QStringLiteral("<CENTER><A HREF=\"HTTP://\">Ilman osoitetta</A></CENTER>"), QStringLiteral("<BR>"), QString(),
        QStringLiteral("<CENTER><A HREF=\"HTTP://http://www.oma.fi\">Oma</A></CENTER>"), QStringLiteral("<BR>"), QString(),
        QStringLiteral("</BODY>"), QString(), QStringLiteral("</HTML>")};
    EXPECT_EQ(bodyOf(c).mid(3), expected);
}

TEST(SiteGenerator, EmptyHeadingWritesNeitherHeadingNorItsBreak) {
    SiteChoices c;
    EXPECT_EQ(bodyOf(c).mid(3), (QStringList{QStringLiteral("</BODY>"), QString(), QStringLiteral("</HTML>")}));
}

class SiteSave : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SiteBuffers buffers;
    SiteChoices choices;
    // Call this after the choices are set: it puts the folder in last, so a test may replace the
    // whole choices object first. It also overwrites any folder set earlier.
    void compose() {
        choices.folder = dir.path();
        sitegen::compose(choices, buffers, [] { return kWhen; });
    }
};

TEST_F(SiteSave, WritesCrLfWindows1252WithoutBom) {
    choices = onlyLink1();
    compose();
    sitegen::save(choices.folder, sitegen::files(choices, buffers));
    QFile f(dir.path() + "/Index.htm");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The very first byte belongs to the HTML tag, which rules out a byte order mark.
    EXPECT_TRUE(bytes.startsWith("<HTML>\r\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("</BODY>\r\n\r\n</HTML>\r\n"));
    // In Windows-1252 the letter ä is the single byte E4.
    EXPECT_TRUE(bytes.contains("T\xE4ss\xE4 on esimerkki:"));
    // Each line ends in CR LF: nine of the head, three before the content, three for the link and
    // three at the end make 18.
    EXPECT_EQ(bytes.count("\r\n"), 18);
}

// An own page's name becomes a file name: a name with a path separator would write outside the folder.
TEST_F(SiteSave, OwnPageNameWithSeparatorIsRefusedAfterTheFixedPages) {
    choices.layout = FrameLayout::Frames1;
    // The subfolder exists, so a missing directory cannot be the reason why the second own page is
    // not written.
    QDir(dir.path()).mkpath(QStringLiteral("site/sub"));
    choices.ownPages[0] = {true, QStringLiteral("../ulos")};
    choices.ownPages[1] = {true, QStringLiteral("sub/sisaan")};
    compose();
    // compose has just set the folder to the temporary directory itself; the save has to go one
    // level deeper, so that ../ulos would land in a place the test can look at.
    choices.folder = dir.path() + "/site";
    try {
        sitegen::save(choices.folder, sitegen::files(choices, buffers));
        FAIL() << "no error";
    } catch (const EError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file \"%1/site/../ulos.htm\". The file name is not valid.").arg(dir.path()));
    }
    // The fixed pages are written before the own ones and stay on disk when the error ends the
    // save.
    EXPECT_EQ(QDir(dir.path() + "/site").entryList(QDir::Files, QDir::Name),
              (QStringList{"Index.htm", "Links.htm", "Main.htm", "Titles.htm"}));
    EXPECT_FALSE(QFile::exists(dir.path() + "/ulos.htm"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/site/sub/sisaan.htm"));
}

TEST_F(SiteSave, EmptyFolderWritesNothing) {
    compose();
    EXPECT_THROW(sitegen::save(QString(), sitegen::files(choices, buffers)), EError);
}

TEST_F(SiteSave, SameOwnNameTwiceKeepsTheLaterPage) {
    choices.layout = FrameLayout::Frames2;
    choices.ownPages[0] = {true, QStringLiteral("Sama")};
    choices.ownPages[2] = {true, QStringLiteral("Sama")};
    compose();
    sitegen::save(choices.folder, sitegen::files(choices, buffers));
    QFile f(dir.path() + "/Sama.htm");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Both pages go to Sama.htm. The one at index 2 carries the text for Oma3 and is written last,
    // so its content is what remains.
    EXPECT_TRUE(f.readAll().contains("sivulle Oma3\r\n"));
}
