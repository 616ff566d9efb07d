#pragma once
#include <QString>
#include <functional>
#include <QToolButton>

#include "platform/widgets/controls.h"
#include "platform/editor/memo.h"

class QWidget;
class QBoxLayout;

// What the two tag editors share: the caret's offset from the end, the log, the bottom strip.
namespace tagedit {

// "Kursorin paikka:" and the caret position in decimal.
QString caretText(const TEdit* edit);
// The characters between the caret and the end of the text, in decimal.
QString caretOffset(const TEdit* edit);
// Caret at the integer in position (throws on a text that is not one), nothing selected.
void placeCaret(TEdit* edit, const QString& position);
bool isEnter(int key);
// The log along the bottom: scroll bars both ways, no tab stop.
TMemo* logMemo(QWidget* parent, const QString& name, bool readOnly);
void appendLine(TMemo* log, const QString& text);
// The bottom strip with its picture and the three buttons, at the layout's end.
QWidget* bottomStrip(QWidget* parent, QBoxLayout* layout, QToolButton*& close, QToolButton*& open,
                     QToolButton*& save);
// Sends Enter and every other key pressed in an edit to its KeyDown handler.
void onKeyDown(TEdit* edit, QObject* context, std::function<void(int, Qt::KeyboardModifiers)> f);
void centreOnScreen(QWidget* w);
// Runs f when the form becomes the active window on being shown or on coming back from another
// window of the program, as the platform's forms do; not when a message box or common dialog
// that it raised gives the activation back (an error it reports would otherwise come back
// at once), nor when the user returns from another application.
void onFormActivate(QWidget* form, QObject* context, std::function<void()> f);

// A small face button at a fixed place on a panel's button strip, as the tag panel and the
// tag editors have them.
// A strip button: its glyph, or the face letter where the glyph is missing.
QToolButton* stripButton(QWidget* strip, const char* name, int left, const QString& face, const QString& hint,
                         const char* glyph);

}  // namespace tagedit
