#pragma once
#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Every message box, input prompt, common dialog and modal window goes through one
// replaceable service: Qt's dialogs for users, a scripted service in tests.

enum class PromptKind { Message, OpenFile, SaveFile, OpenPicture, Colour, Font, Print, PrinterSetup, Input, Modal };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum MsgButtons { mbOk = 1, mbCancel = 2, mbYes = 4, mbNo = 8 };
enum class Answer { Ok, Cancel, Yes, No };

struct FileFilter {
    QString label;
    QString pattern;  // "*.htm", "*.*", several separated by ";"
};

struct Prompt {
    PromptKind kind = PromptKind::Message;
    // Message boxes and input prompts
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::None;
    int buttons = mbOk;
    // File dialogs: fileName is the name shown at start and the chosen one after Ok
    QString title;
    QString fileName;
    QString initialDir;
    QList<FileFilter> filters;
    int filterIndex = 1;  // 1-based, as the platform's dialogs count
    // Colour ($00BBGGRR; a font dialog chooses one with its font, and may be given a system colour),
    // font, input value, modal window
    quint32 colour = 0;
    QFont font;
    QString value;
    QWidget* window = nullptr;
    QPrinter* printer = nullptr;  // print and printer set-up dialogs work on it
};

class PromptService {
public:
    virtual ~PromptService() = default;
    // Shows the prompt and returns the answer; Ok/Yes/No for a choice, Cancel when dismissed.
    virtual Answer ask(Prompt& prompt) = 0;
};

PromptService& prompts();
// Installs a service (the caller keeps ownership); nullptr restores Qt's dialogs.
void setPromptService(PromptService* service);

Answer messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons);
// Makes error reports an error box with the message and a full stop, under the application title.
void installErrorBox();
void showError(const QString& text);        // "Error", error icon, OK
void showInformation(const QString& text);  // "Information", information icon, OK
Answer confirm(const QString& text, int buttons);  // "Confirm", question icon
// Runs a window modally; Ok when it was accepted.
Answer execModal(QWidget* window);

// File dialogs start in the folder of the current page's path, else in the user's home folder,
// never in the process's working folder. The main window tells where its current page is.
void setCurrentPathSource(std::function<QString()> currentPath);
QString fileDialogFolder();
