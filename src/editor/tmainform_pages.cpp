#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>

#include "app/windows.h"
#include "dialogs/tesikatselu1.h"
#include "dialogs/tprojekti.h"
#include "editor/tmainform.h"
#include "platform/widgets/busycursor.h"
#include "platform/editor/colormemo.h"
#include "platform/text/errors.h"
#include "platform/text/filebytes.h"
#include "platform/widgets/imageindex.h"
#include "platform/text/textfile.h"
#include "settings/tasetukset.h"
#include "wizards/tsivuvelho_sivu1.h"

namespace {
// False when the file fails while it is read, or holds a NUL byte and so is no text.
bool readAsText(const QString& path, textfile::Document& document) {
    try {
        document = textfile::readDocument(path);
    } catch (const textfile::IoError&) {
        return false;
    }
    return !document.holdsNul;
}

const QString kHtmlSkeleton = QStringLiteral(
    "<HTML>\r\n\r\n<HEAD>\r\n<TITLE>Tuvaro light dokumentti</TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n\r\n</BODY>\r\n\r\n</HTML>\r\n");

TListBox* pathList() { return Projekti->ListBox4; }

// Avoids a doubled slash: the folders "/site" and "/site/" both give "/site/Index.htm".
QString joinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

}  // namespace

// Lowers only A to Z, where the two cases lie 32 apart, and leaves other letters alone: "ÄITI.HTM"
// becomes "Äiti.htm".
QString lowerAZ(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

QString pageCaption(const QString& path) {
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name. "/site/INDEX.HTM"
    // becomes "index.htm" here and "Index.htm" below; names are cut at 20 characters.
    QString name = lowerAZ(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)).left(20);
    if (!name.isEmpty() && name[0] >= QLatin1Char('a') && name[0] <= QLatin1Char('z'))
        name[0] = QChar(name[0].unicode() - 32);
    return name;
}

int TMainForm::currentTab() const { return TabSet1->tabIndex(); }

void TMainForm::setPathLine(int i, const QString& path) { pathList()->setLine(i, path); }

void TMainForm::SetPageName(const QString& path) {
    const int i = currentTab();
    // The path keeps its case: on this file system a lower-cased name is another file.
    Pages[i].FilePath = path;
    TabSet1->setTabText(i, pageCaption(path));
}

void TMainForm::LoadPage(const QString& path) {
    const BusyCursor busy(QFileInfo(path).size());
    const int i = currentTab();
    textfile::Document document;
    if (!readAsText(path, document)) {
        showError(QStringLiteral("Virhe luettaessa tietoa"));
        return;
    }
    Pages[i].Encoding = document.encoding;
    Pages[i].SeparatorStandIn = document.separatorStandIn;
    useEncodingOf(i);
    Pages[i].Modified = false;
    SetPageName(path);
    ColorMemo1->setLfText(document.lfText);
    RichEdit1->takeText(ColorMemo1);
}

bool TMainForm::refusedAsNoText(const QString& path) {
    if (!filebytes::holdsNul(path)) return false;
    showError(QStringLiteral("Virhe luettaessa tietoa"));
    return true;
}

void TMainForm::useEncodingOf(int i) {
    const bool ansi = Pages[i].Encoding == textfile::Encoding::Ansi;
    ColorMemo1->setAnsiOnly(ansi);
    RichEdit1->setAnsiOnly(ansi);
}

void TMainForm::SavePage(int i) {
    const BusyCursor busy(ColorMemo1->document()->characterCount(), BusyCursor::kLongSave);
    RichEdit1->takeText(ColorMemo1);
    setPathLine(currentTab(), SaveDialog.fileName);
    try {
        textfile::writeRawText(Pages[i].FilePath, ColorMemo1->document()->toRawText(), Pages[i].Encoding,
                               Pages[i].SeparatorStandIn);
    } catch (const textfile::IoError&) {
        showError(QStringLiteral("Virhe kirjoitettaessa tietoa"));
        return;
    }
    Pages[i].Modified = false;
}

bool TMainForm::AllPagesSaved() const {
    for (const TPageRec& p : Pages)
        if (p.Modified) return false;
    return true;
}

void TMainForm::FileNewClick() {
    int slot = -1;
    for (int i = 0; i < kMaxPages && slot < 0; ++i)
        if (Pages[i].isFree()) slot = i;
    if (slot < 0) return;
    Pages[slot].Content = std::make_unique<PageContent>(ColorMemo1->newDocument());
    Pages[slot].FilePath = kUntitled;
    Pages[slot].Modified = false;
    Pages[slot].Encoding = textfile::Encoding::Ansi;
    Pages[slot].SeparatorStandIn = QChar();
    TabSet1->setTabIndex(TabSet1->addTabCaption(kUntitled));
    setPathLine(slot, kUntitled);
    pathList()->selectLine(slot);
    ColorMemo1->clear();
    RichEdit1->clear();
}

void TMainForm::Uusityhjsivu1Click() { clickIfEnabled(FileNewItem, [this] { FileNewClick(); }); }

void TMainForm::UusiHTMLDokumentti1Click() {
    clickIfEnabled(FileNewItem, [this] { FileNewClick(); });
    // After a successful FileNewClick this is already the current tab; with a full table it moves
    // to the last page, which then receives the skeleton.
    TabSet1->setTabIndex(TabSet1->count() - 1);
    pathList()->selectLine(TabSet1->count() - 1);
    ColorMemo1->setSelStart(ColorMemo1->textLength());
    // The skeleton is appended to whatever the page holds (only a full table leaves text there).
    QString text = ColorMemo1->text();
    if (!text.isEmpty() && !text.endsWith(QLatin1String("\r\n"))) text += QLatin1String("\r\n");
    ColorMemo1->setText(text + kHtmlSkeleton);
    ColorMemo1->setFocus();
    // Puts the caret on the empty line inside BODY. Counting each line break as two characters,
    // what follows it is a break (2), </BODY> (7), two breaks (4), </HTML> (7) and a break (2), 22
    // in all. A change to the end of kHtmlSkeleton changes this number.
    ColorMemo1->setSelStart(ColorMemo1->textLength() - 22);
}

void TMainForm::UusiHTMLdokumentti2Click() {
    clickIfEnabled(UusiHTMLDokumentti1, [this] { UusiHTMLDokumentti1Click(); });
}

void TMainForm::ToolButton1Click() {
    // The image on ToolButton20 is the remembered choice: 0 makes a plain page, 16 an HTML page,
    // and any other image does nothing.
    const int kind = imageIndex(ToolButton20);
    if (kind == 0) clickIfEnabled(Uusityhjsivu1, [this] { Uusityhjsivu1Click(); });
    else if (kind == 16) clickIfEnabled(UusiHTMLDokumentti1, [this] { UusiHTMLDokumentti1Click(); });
}

void TMainForm::Uusityhjdokumentti1Click() {
    setImageIndex(ToolButton1, 0);
    setImageIndex(ToolButton20, 0);
    clickIfEnabled(ToolButton20, [this] { ToolButton1Click(); });
}

void TMainForm::UusiHTMLdokumentti3Click() {
    // The two buttons carry different images for the same choice; ToolButton1Click reads only the
    // one on ToolButton20.
    setImageIndex(ToolButton1, 18);
    setImageIndex(ToolButton20, 16);
    clickIfEnabled(ToolButton20, [this] { ToolButton1Click(); });
}

void TMainForm::FileOpenClick() {
    OpenDialog.fileName.clear();
    if (Pages[currentTab()].Modified) {
        const Answer a = messageBox(QStringLiteral("  Haluatko avata tallentamatta edellistä?"), QStringLiteral("!"),
                                    MsgIcon::None, mbOk | mbCancel);
        if (a != Answer::Ok) {
            // The Save command itself: the File menu's update may have disabled its item on an untitled page.
            FileSaveClick();
            return;
        }
    }
    if (prompts().ask(OpenDialog) != Answer::Ok) return;
    const QString chosen = OpenDialog.fileName;
    if (refusedAsNoText(chosen)) return;
    LoadPage(chosen);  // a file that cannot be opened ends the command with the error report
    setPathLine(currentTab(), chosen);
}

void TMainForm::Avaa2Click() { clickIfEnabled(FileOpenItem, [this] { FileOpenClick(); }); }

// Returns false only on Cancel. After Yes the page can still be modified, when Save As was
// cancelled or the write failed, so the caller has to look at the flag again. FileSaveClick saves
// the current tab, so i must be that tab.
bool TMainForm::askSaveChanges(int i) {
    const Answer a = confirm(QStringLiteral("Tallennetaanko muutokset ") + TabSet1->tabText(i) + QStringLiteral("?"),
                             mbYes | mbNo | mbCancel);
    if (a == Answer::Cancel) return false;
    if (a == Answer::Yes) FileSaveClick();
    else Pages[i].Modified = false;
    return true;
}

void TMainForm::Suljedokumentti1Click() {
    const int i = currentTab();
    if (Pages[i].Modified && !askSaveChanges(i)) return;
    // Still modified after a Yes means the save did not go through, and the page stays open.
    if (Pages[i].Modified) return;
    if (i == TabSet1->count() - 1 && i > 0) closeLastTab(i);
    else clearPage(i);
}

void TMainForm::closeLastTab(int i) {
    TabSet1->deleteLastTab();  // runs only the after-switch steps
    pathList()->removeLine(i);
    pathList()->selectLine(currentTab());
    // The after-switch steps showed the new current page, so the editor holds no pointer to this one.
    Q_ASSERT(ColorMemo1->memoDocument() != Pages[i].Content->document());
    Pages[i].Content.reset();
    Pages[i].FilePath.clear();
    Pages[i].Modified = false;
    Pages[i].Encoding = textfile::Encoding::Ansi;
    Pages[i].SeparatorStandIn = QChar();
}

void TMainForm::clearPage(int i) {
    setPathLine(i, kUntitled);
    Pages[i].Encoding = textfile::Encoding::Ansi;
    Pages[i].SeparatorStandIn = QChar();
    useEncodingOf(i);
    RichEdit1->clear();
    ColorMemo1->clear();
    Pages[i].FilePath = kUntitled;
    TabSet1->setTabText(i, kUntitled);
}

void TMainForm::enableBrowserPreview() {
    ToolButton17->setEnabled(true);
    ToolButton36->setEnabled(true);
    Esikatseleselaimessa1->setEnabled(true);
}

void TMainForm::FileSaveClick() {
    SaveDialog.fileName = pathList()->line(currentTab());
    // An untitled page has no file to write to, so Save turns into Save As.
    if (Pages[currentTab()].FilePath == kUntitled) FileSaveAsClick();
    else SavePage(currentTab());
    UpdateFileMenu();
    // Has to follow UpdateFileMenu, which switches the browser preview off for a page without
    // unsaved changes, such as one just saved.
    enableBrowserPreview();
}

void TMainForm::FileSaveAsClick() {
    SaveDialog.fileName = pathList()->line(currentTab());
    if (prompts().ask(SaveDialog) == Answer::Ok) {
        // The new path goes into the record first, because SavePage writes to Pages[i].FilePath.
        SetPageName(SaveDialog.fileName);
        SavePage(currentTab());
    }
    UpdateFileMenu();
    enableBrowserPreview();
}

void TMainForm::FileExitClick() { close(); }

// The old page's document is its stored text: it leaves the editor in the after-switch steps, and
// giving the editor its text back would change nothing.
void TMainForm::TabSet1Change(int) {
    const int o = currentTab();
    RichEdit1->takeText(ColorMemo1);
    Pagecontrol2->setActivePageIndex(0);
    pathList()->selectLine(o);
}

void TMainForm::TabSet1Click() {
    const int n = currentTab();
    pathList()->selectLine(n);
    const bool closes = n == TabSet1->count() - 1 && TabSet1->count() > 1;
    Suljedokumentti1->setText(closes ? QStringLiteral("Sulje") : QStringLiteral("Tyhjennä"));
    Sulje1->setText(Suljedokumentti1->text());
    setImageIndex(Suljedokumentti1, closes ? 17 : 21);
    useEncodingOf(n);
    showPage(n);
    ColorMemo1->setSelStart(PageCaretPos[n]);
    ColorMemo1->scrollToVisualLine(PageTopLine[n]);
}

// The editor shows page n's document in place of the one it showed, which is stored as lines
// would store it; the twin takes the text shown.
void TMainForm::showPage(int n) {
    MemoDocument* old = ColorMemo1->memoDocument();
    Pages[n].Content->endWithLineBreak();
    ColorMemo1->showDocument(Pages[n].Content->document());
    for (TPageRec& p : Pages)
        if (p.Content && p.Content->document() == old) p.Content->endWithLineBreak();
    RichEdit1->takeText(ColorMemo1);
}

void TMainForm::Seuraava1Click() {
    if (!Seuraava1->isEnabled()) return;
    // Stops at the last tab instead of going round to the first.
    if (currentTab() < TabSet1->count() - 1) TabSet1->setTabIndex(currentTab() + 1);
}

void TMainForm::Edellinen1Click() {
    if (!Edellinen1->isEnabled()) return;
    if (currentTab() > 0) TabSet1->setTabIndex(currentTab() - 1);
}

void TMainForm::Ensimminen1Click() {
    if (Ensimminen1->isEnabled()) TabSet1->setTabIndex(0);
}

void TMainForm::Viimeinen1Click() {
    if (Viimeinen1->isEnabled()) TabSet1->setTabIndex(TabSet1->count() - 1);
}

void TMainForm::PopupMenu2Popup() {
    const bool several = TabSet1->count() >= 2;
    for (QAction* a : {Seuraava1, Edellinen1, Ensimminen1, Viimeinen1}) a->setEnabled(several);
}

void TMainForm::Button1Click() {
    const QString index = joinPath(Sivuvelho_sivu1->Edit1->text(), QStringLiteral("Index.htm"));
    if (refusedAsNoText(index)) return;
    if (Pages[kMaxPages - 1].Content) {
        // No page can be made: never read the site over a page's unsaved text.
        showInformation(QStringLiteral("Kaikki 100 sivua ovat käytössä."));
        return;
    }
    clickIfEnabled(FileNewItem, [this] { FileNewClick(); });
    LoadPage(index);
    UpdateFileMenu();
    Esikatselu1->hide();
    setPathLine(currentTab(), index);
    OpenDialog.fileName = index;
    SaveDialog.fileName = index;
    ColorMemo1->setText(RichEdit1->text());
    clickIfEnabled(Projekti->SpeedButton1, [] { Projekti->SpeedButton1Click(); });
    Panel9->show();
    Pagecontrol2->setActivePageIndex(1);
    showInPreview(index);
}

void TMainForm::FileMenuClick() { UpdateFileMenu(); }

void TMainForm::UpdateFileMenu() {
    for (QAction* a : Tiedosto1->actions()) a->setEnabled(true);
    ToolButton4->setEnabled(true);
    ToolButton23->setEnabled(true);
    const TPageRec& p = Pages[currentTab()];
    // Saving by menu or button is offered only for a changed page that already has a file. The
    // preview controls are left as they were on this path and switched off below it.
    if (p.Modified && p.FilePath != kUntitled) return;
    FileSaveItem->setEnabled(false);
    ToolButton4->setEnabled(false);
    ToolButton23->setEnabled(false);
    ToolButton17->setEnabled(false);
    ToolButton36->setEnabled(false);
    Esikatseleselaimessa1->setEnabled(false);
}

bool TMainForm::FormCloseQuery() {
    bool mayClose = true;
    for (int i = 0; i < kMaxPages; ++i) {
        if (!Pages[i].Modified) continue;
        const Answer a = confirm(QStringLiteral("Tallennetaanko muutokset ") + TabSet1->tabText(i) + QStringLiteral("?"),
                                 mbYes | mbNo | mbCancel);
        if (a == Answer::Cancel) return false;
        if (a == Answer::Yes) {
            TabSet1->setTabIndex(i);
            // A page that cannot be written is reported and stays modified; the others are still asked about.
            runGuarded([this] { FileSaveClick(); });
        } else {
            Pages[i].Modified = false;
        }
    }
    mayClose = AllPagesSaved();
    Pagecontrol2->setActivePageIndex(0);
    clickIfEnabled(Asetukset->BitBtn3, [] { Asetukset->BitBtn3Click(); });
    return mayClose;
}
