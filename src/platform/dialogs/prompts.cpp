#include "platform/dialogs/prompts.h"

#include "platform/text/convert.h"
#include "platform/text/errors.h"
#include "platform/desktop/filecolumns.h"
#include "platform/dialogs/fontdialog.h"
#include "platform/dialogs/promptowner.h"

#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Qt reads the patterns from the label's last parentheses, separated by blanks; a label that
// names its patterns itself, as the platform's do ("(*.jpg;*.bmp)"), gets them once, as Qt reads them.
QString qtFilter(const FileFilter& f) {
    const QString patterns = QString(f.pattern).replace(QLatin1Char(';'), QLatin1Char(' '));
    QString label = f.label;
    const QString own = QLatin1String(" (") + f.pattern + QLatin1String(")");
    const QString spaced = QLatin1String(" (") + patterns + QLatin1String(")");
    if (label.endsWith(own)) label.chop(own.size());
    else if (label.endsWith(spaced)) label.chop(spaced.size());
    return label + spaced;
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

Answer askMessage(const Prompt& p) {
    OwnedDialog<QMessageBox> box(qtIcon(p.icon), p.caption, p.text);
    box.setTextFormat(Qt::PlainText);  // a file name in the text is no markup
    QList<QPair<int, Answer>> order = {{mbYes, Answer::Yes}, {mbNo, Answer::No},
                                      {mbOk, Answer::Ok}, {mbCancel, Answer::Cancel}};
    QHash<QAbstractButton*, Answer> answers;
    for (auto [flag, answer] : order) {
        if (!(p.buttons & flag)) continue;
        QString label = flag == mbYes ? "&Yes" : flag == mbNo ? "&No" : flag == mbOk ? "OK" : "Cancel";
        auto role = (flag == mbCancel) ? QMessageBox::RejectRole
                    : (flag == mbNo)   ? QMessageBox::NoRole
                                       : QMessageBox::AcceptRole;
        answers.insert(box.addButton(label, role), answer);
    }
    execOwned(box);
    return answers.value(box.clickedButton(), Answer::Cancel);
}

Answer askFile(Prompt& p) {
    OwnedDialog<QFileDialog> dlg(nullptr, p.title);
    dlg.setProxyModel(new FileColumns(&dlg));
    QStringList filters;
    for (const FileFilter& f : p.filters) filters << qtFilter(f);
    dlg.setNameFilters(filters);
    if (p.filterIndex >= 1 && p.filterIndex <= filters.size()) dlg.selectNameFilter(filters[p.filterIndex - 1]);
    dlg.setAcceptMode(p.kind == PromptKind::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(p.kind == PromptKind::SaveFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setDirectory(p.initialDir.isEmpty() ? fileDialogFolder() : p.initialDir);
    if (!p.fileName.isEmpty()) dlg.selectFile(p.fileName);
    if (execOwned(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return Answer::Cancel;
    p.fileName = dlg.selectedFiles().first();
    p.filterIndex = filters.indexOf(dlg.selectedNameFilter()) + 1;
    return Answer::Ok;
}

Answer accepted(QDialog& dlg) { return execOwned(dlg) == QDialog::Accepted ? Answer::Ok : Answer::Cancel; }

Answer askColour(Prompt& p) {
    OwnedDialog<QColorDialog> dlg(convert::toQColor(qint32(p.colour)));
    if (!p.title.isEmpty()) dlg.setWindowTitle(p.title);
    if (accepted(dlg) != Answer::Ok) return Answer::Cancel;
    p.colour = quint32(convert::fromQColor(dlg.selectedColor()));
    return Answer::Ok;
}

// The platform's font dialog chooses a colour with the font; Qt's does not.
Answer askFont(Prompt& p) {
    OwnedDialog<FontColourDialog> dlg(p.font, qint32(p.colour));
    if (!p.title.isEmpty()) dlg.setWindowTitle(p.title);
    if (accepted(dlg) != Answer::Ok) return Answer::Cancel;
    p.font = dlg.selectedFont();
    p.colour = dlg.selectedColour();
    return Answer::Ok;
}

Answer askInput(Prompt& p) {
    OwnedDialog<QInputDialog> dlg;
    dlg.setWindowTitle(p.caption);
    dlg.setLabelText(p.text);
    dlg.setTextValue(p.value);
    if (accepted(dlg) != Answer::Ok) return Answer::Cancel;
    p.value = dlg.textValue();
    return Answer::Ok;
}

class QtPrompts : public PromptService {
public:
    Answer ask(Prompt& p) override {
        switch (p.kind) {
        case PromptKind::Message: return askMessage(p);
        case PromptKind::OpenFile:
        case PromptKind::SaveFile:
        case PromptKind::OpenPicture: return askFile(p);
        case PromptKind::Colour: return askColour(p);
        case PromptKind::Font: return askFont(p);
        case PromptKind::Print: {
            if (!p.printer) return Answer::Cancel;
            OwnedDialog<QPrintDialog> dlg(p.printer);
            return accepted(dlg);
        }
        case PromptKind::PrinterSetup: {
            if (!p.printer) return Answer::Cancel;
            OwnedDialog<QPageSetupDialog> dlg(p.printer);
            return accepted(dlg);
        }
        case PromptKind::Input: return askInput(p);
        case PromptKind::Modal: {
            auto* dlg = qobject_cast<QDialog*>(p.window);
            return dlg ? accepted(*dlg) : Answer::Cancel;
        }
        }
        return Answer::Cancel;
    }
};

PromptService*& current() {
    static QtPrompts qtPrompts;
    static PromptService* service = &qtPrompts;
    return service;
}

}  // namespace

PromptService& prompts() { return *current(); }

void setPromptService(PromptService* service) {
    static QtPrompts qtPrompts;
    current() = service ? service : &qtPrompts;
}

Answer messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons) {
    Prompt p;
    p.text = text;
    p.caption = caption;
    p.icon = icon;
    p.buttons = buttons;
    return prompts().ask(p);
}

void installErrorBox() {
    setErrorReporter([](const QString& message) {
        QString text = message;
        if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
        messageBox(text, appTitle(), MsgIcon::Error, mbOk);
    });
}

void showError(const QString& text) { messageBox(text, QStringLiteral("Error"), MsgIcon::Error, mbOk); }

void showInformation(const QString& text) {
    messageBox(text, QStringLiteral("Information"), MsgIcon::Information, mbOk);
}

Answer confirm(const QString& text, int buttons) {
    return messageBox(text, QStringLiteral("Confirm"), MsgIcon::Question, buttons);
}

Answer execModal(QWidget* window) {
    Prompt p;
    p.kind = PromptKind::Modal;
    p.window = window;
    return prompts().ask(p);
}

namespace {

std::function<QString()>& currentPathSource() {
    static std::function<QString()> source;
    return source;
}

}  // namespace

void setCurrentPathSource(std::function<QString()> currentPath) { currentPathSource() = std::move(currentPath); }

QString fileDialogFolder() {
    const QString path = currentPathSource() ? currentPathSource()() : QString();
    const QFileInfo file(path);
    if (!path.isEmpty() && file.isAbsolute() && file.absoluteDir().exists()) return file.absolutePath();
    return QDir::homePath();
}
