#include <QAbstractButton>
#include <QApplication>
#include <QToolButton>

#include "appfixture.h"
#include "editor/imagelists.h"
#include "editor/tmainform.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/imageindex.h"
#include "platform/widgets/tabset.h"
#include "settings/tasetukset.h"

namespace {

QImage look(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

}  // namespace

using Pictures = AppFixture;

TEST_F(Pictures, EveryImageListEntryIsFoundInTheThemeOrOurOwnFiles) {
    const struct {
        const char* list;
        const TImageList& images;
    } lists[] = {{"main", mainImages()},         {"large", largeImages()},     {"format", formatImages()},
                 {"file manager", fileManagerImages()}, {"preview", previewImages()}};
    for (const auto& l : lists)
        for (int i = 0; i < l.images.count(); ++i)
            EXPECT_FALSE(look(l.images.icon(i)).isNull()) << l.list << " " << i << " " << l.images.name(i).toStdString();
    for (const char* own : {"layout-noframes", "layout-frames1", "layout-frames2", "layout-frames3", "tuvaro"})
        EXPECT_FALSE(look(picture(QLatin1String(own))).isNull()) << own;
}

TEST_F(Pictures, SwitchedIndicesShowTheirPictures) {
    const auto shows = [](QObject* o, const TImageList& list, int index) {
        const QIcon icon = qobject_cast<QToolButton*>(o) ? qobject_cast<QToolButton*>(o)->icon()
                                                         : qobject_cast<QAction*>(o)->icon();
        EXPECT_EQ(imageIndex(o), index) << o->objectName().toStdString();
        EXPECT_EQ(look(icon), look(list.icon(index))) << o->objectName().toStdString();
    };
    MainForm->UusiHTMLdokumentti3Click();
    shows(MainForm->ToolButton1, largeImages(), 18);
    shows(MainForm->ToolButton20, mainImages(), 16);
    shows(MainForm->Suljedokumentti1, mainImages(), 17);  // the new page is the last of two
    MainForm->TabSet1->setTabIndex(0);
    processEvents();
    shows(MainForm->Suljedokumentti1, mainImages(), 21);
    MainForm->Uusityhjdokumentti1Click();
    shows(MainForm->ToolButton1, largeImages(), 0);
    shows(MainForm->ToolButton20, mainImages(), 0);
    MainForm->NetscapeNavigator1->trigger();
    shows(MainForm->Esikatseleselaimessa1, mainImages(), 19);
    shows(MainForm->ToolButton36, mainImages(), 19);
    shows(MainForm->ToolButton17, largeImages(), 15);
    MainForm->InternetExplorer1->trigger();
    shows(MainForm->ToolButton36, mainImages(), 4);
    shows(MainForm->ToolButton17, largeImages(), 9);
    EXPECT_NE(look(mainImages().icon(4)), look(mainImages().icon(19)));
}

TEST_F(Pictures, SettingsSpeedButtonsShowAPictureWithoutThePointerOverThem) {
    for (QToolButton* b : Asetukset->TabSheet1->findChildren<QToolButton*>())
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    EXPECT_EQ(Asetukset->TabSheet1->findChildren<QToolButton*>().size(), 12);
}

TEST_F(Pictures, EveryWindowHasTheProgramIcon) {
    const QImage program = look(programIcon());
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isWindow() && !w->objectName().isEmpty()) {
            EXPECT_EQ(look(w->windowIcon()), program) << w->objectName().toStdString();
        }
    }
}
