#include "appfixture.h"
#include "editor/templates.h"
#include "editor/tmainform.h"
#include "platform/editor/colormemo.h"
#include "platform/text/textfile.h"

namespace {

// One template and its expected result. page and n are the arguments of InsertTemplate, with n
// counted from 1. length is the inserted text in UTF-16 units, line breaks counting as two, and
// back is how far the caret moves left from the end of that text. selected is empty when only a
// caret is left.
struct Case {
    int page, n;
    const char* name;
    int length, back;
    const char* selected;  // UTF-8
};

// Lengths and caret moves as the design lists them; the selected text as the user sees it.
const Case kCases[] = {
    {1, 1, "HTML-Runko", 101, 20, ""},
    {1, 2, "Luettelo", 39, 27, ""},
    {1, 3, "Ankkuri", 1436, 829, ""},
    {1, 4, "Sisennys", 102, 89, "Otsikko"},
    {1, 5, "Taulukko 1 (2x2)", 181, 146, "Otsikko"},
    {1, 6, "Taulukko 2 (3x4)", 344, 309, "Otsikko"},
    {1, 9, "Lista 1 (A)", 54, 27, ""},
    {1, 10, "Lista 2 (a)", 54, 27, ""},
    {1, 11, "Lista 3 (I)", 54, 27, ""},
    {1, 12, "Lista 4 (i)", 54, 27, ""},
    {2, 1, "Palautelomake", 320, 294, "mailto:etunimi@palvelin.fi"},
    {2, 2, "Tiedoston lähetys", 266, 160, "mailto:etunimi@palvelin.fi"},
    {2, 3, "Luetteloruutu", 233, 123, "vaihtoehto1"},
    {2, 4, "Valintaruutu", 172, 75, "vaihtoehto1"},
    {2, 5, "Monivalintaruutu", 409, 235, "vaihtoehto1"},
    {2, 6, "Tekstialue", 156, 89, "palaute"},
    {2, 7, "Tekstikenttä", 156, 41, "Matti"},
    {2, 8, "Salasanakenttä", 165, 165, "Sy&ouml;t&auml; salasana (max.8 merkki&auml;)"},
    {2, 9, "Valintanapit", 513, 460, "Valitse vaihtoehto:"},
    {2, 10, "Painikkeet", 107, 0, ""},
    {2, 11, "Tilauskaavake 1", 1148, 1072, "Henkil&ouml;tiedot"},
    {2, 12, "Tilauskaavake 2", 1328, 1272, "Auton tilaus"},
    {3, 1, "Tekstiefekti 1 - varjo1", 199, 30, "Tekstin kova varjostus"},
    {3, 2, "Tekstiefekti 2 - varjo2", 202, 37, "Tekstin pehme&auml; varjostus"},
    {3, 3, "Tekstiefekti 3 - Hehku", 185, 22, "Hehkuva teksti"},
    {3, 4, "Tekstiefekti 4 - Liike", 182, 19, "Nopea liike"},
    {3, 5, "Tekstiefekti 5 - Aalto", 182, 19, "Aaltoefekti"},
    {3, 6, "Tekstin vieritys", 98, 35, "Tekstin vieritys"},
    {3, 7, "Embed - multimedia", 130, 64, "multimediatiedosto.mid"},
    {3, 8, "Inline - kehys", 127, 79, "index.htm"},
    {3, 9, "Ikkuna", 363, 206, "index.htm"},
    {3, 10, "css-kehys 1 - double", 428, 81, "Marginaaliasetuksia muuttava CSS-tyyli, double."},
    {3, 11, "css-kehys 2 - ridge", 426, 80, "Marginaaliasetuksia muuttava CSS-tyyli, ridge."},
    {3, 12, "css-kehys 3 - outset", 428, 81, "Marginaaliasetuksia muuttava CSS-tyyli, outset."},
};

// Compares the characters, not the pointers. Rows that select this word need their caret adjusted
// in the test below.
bool isOtsikko(const Case& c) { return QByteArray(c.selected) == "Otsikko"; }

}  // namespace

class Templates : public AppFixture {
protected:
    TColorMemo* memo() { return MainForm->ColorMemo1; }
    QString pageText(int i) { return textfile::joinLines(MainForm->Pages[i].Content->lines()); }
};

// The selection XYZ sits at offset 4, after "ab" and a two-unit line break, so both the text
// before it and the text after it must survive.
TEST_F(Templates, EveryTemplateGivesItsTextCaretAndSelectionInPlaceOfTheSelection) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // names() is indexed from 0 while n starts at 1.
        EXPECT_EQ(templates::names(c.page)[c.n - 1], QString::fromUtf8(c.name));
        memo()->setText(QStringLiteral("ab\r\nXYZcd"));
        memo()->setSelStart(4);
        memo()->setSelLength(3);
        // Cleared in each round, so the flag checked at the end can only come from this insertion.
        MainForm->Pages[0].Modified = false;
        MainForm->InsertTemplate(c.page, c.n);
        const QString text = memo()->text();
        // The nine units of the start text lose the three selected ones, which leaves 6 plus the
        // template.
        ASSERT_EQ(text.size(), 6 + c.length);
        EXPECT_TRUE(text.startsWith(QStringLiteral("ab\r\n")) && text.endsWith(QStringLiteral("cd")));
        const QString selected = QString::fromUtf8(c.selected);
        // For most rows the move back ends where the selection starts. For "Otsikko" it ends
        // behind the word, so its 7 letters come off as well: Sisennys gives 4 + 102 - 89 - 7 =
        // 10, and the selection covers 10 to 17.
        const int caret = 4 + c.length - c.back - (isOtsikko(c) ? 7 : 0);
        EXPECT_EQ(memo()->selStart(), caret);
        EXPECT_EQ(memo()->selText(), selected);
        EXPECT_EQ(text.mid(caret, selected.size()), selected);
        EXPECT_TRUE(MainForm->Pages[0].Modified);
    }
}

TEST_F(Templates, CaretLandsWhereTheUserTypesNext) {
    MainForm->InsertTemplate(1, 1);
    // The 8 units before the caret are the tag and its line break, so the caret stands at the
    // start of the empty line inside the body.
    EXPECT_EQ(memo()->text().mid(memo()->selStart() - 8, 10), QStringLiteral("<BODY>\r\n\r\n"));
    memo()->clear();
    MainForm->InsertTemplate(1, 3);
    const QString anchor = memo()->text();
    EXPECT_EQ(memo()->lineFromPos(memo()->selStart()), 29);
    EXPECT_EQ(anchor.count(QStringLiteral("\r\n")), 81);
    EXPECT_TRUE(anchor.contains(QStringLiteral("[<A HREF=\"#Q\">Q</A>]\r\n")));
    EXPECT_TRUE(anchor.endsWith(QStringLiteral("<H2><B><A NAME=\"Z\">Z</B></H2>\r\n\r\n")));
    memo()->clear();
    MainForm->InsertTemplate(1, 2);
    // Four units back is exactly the tag, so typing continues right behind it on the same line.
    EXPECT_EQ(memo()->text().mid(memo()->selStart() - 4, 6), QStringLiteral("<LI>\r\n"));
}

// The untouched first page stays at index 0 and the four files take 1 to 4, the last one becoming
// current.
TEST_F(Templates, FrameSetOpensOneNewModifiedPagePerFile) {
    MainForm->InsertTemplate(1, 8);
    ASSERT_EQ(MainForm->TabSet1->count(), 5);
    EXPECT_EQ(MainForm->currentTab(), 4);
    const int lengths[] = {501, 256, 252, 323};
    const char* comments[] = {"index.htm", "main.htm", "up.htm", "titles.htm"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Page 4 is the one being edited, so its text is taken from the memo.
        const QString text = i == 4 ? memo()->text() : pageText(i);
        EXPECT_EQ(text.size(), lengths[i - 1]);
        EXPECT_TRUE(text.contains(QStringLiteral("nimellä %1 -->").arg(QLatin1String(comments[i - 1]))));
        EXPECT_TRUE(MainForm->Pages[i].Modified);
        EXPECT_EQ(MainForm->Pages[i].FilePath, kUntitled);
    }
    // 323 is the full length of the last file, so the caret is at its end.
    EXPECT_EQ(memo()->selStart(), 323);
    EXPECT_FALSE(MainForm->Pages[0].Modified);
    EXPECT_EQ(pageText(0), QString());
}

TEST_F(Templates, FrameSetWithTwoFreeSlotsPutsTheRestIntoTheLastPage) {
    // One page exists at the start, so 97 more make 98 and leave two slots below the limit of 100.
    for (int i = 1; i < 98; ++i) MainForm->FileNewClick();
    ASSERT_EQ(MainForm->TabSet1->count(), 98);
    MainForm->InsertTemplate(1, 7);
    ASSERT_EQ(MainForm->TabSet1->count(), 100);
    EXPECT_EQ(pageText(98).size(), 342);
    // The first file fills index 98. The second and third share index 99, 256 + 323 = 579 units,
    // in that order.
    EXPECT_EQ(memo()->text().size(), 256 + 323);
    EXPECT_TRUE(memo()->text().startsWith(QStringLiteral("<HTML>\r\n\r\n<!-- Pääkehys -->")));
    // With no slot left, all three files join the current page: 579 + 342 + 256 + 323 = 1500.
    MainForm->InsertTemplate(1, 7);
    EXPECT_EQ(MainForm->TabSet1->count(), 100);
    EXPECT_EQ(memo()->text().size(), 256 + 323 + 342 + 256 + 323);
}
