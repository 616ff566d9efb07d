#include "scriptedprompts.h"

#include <gtest/gtest.h>

namespace {
const char* kindName(PromptKind k) {
    switch (k) {
    case PromptKind::Message: return "message";
    case PromptKind::OpenFile: return "open dialog";
    case PromptKind::SaveFile: return "save dialog";
    case PromptKind::OpenPicture: return "picture dialog";
    case PromptKind::Colour: return "colour dialog";
    case PromptKind::Font: return "font dialog";
    case PromptKind::Print: return "print dialog";
    case PromptKind::PrinterSetup: return "printer set-up";
    case PromptKind::Input: return "input";
    case PromptKind::Modal: return "modal window";
    }
    return "?";
}
}  // namespace

ScriptedPrompts::ScriptedPrompts() { setPromptService(this); }

ScriptedPrompts::~ScriptedPrompts() {
    // Clears the service rather than restoring an earlier one, so two of these should not overlap.
    setPromptService(nullptr);
    // The streamed part is evaluated only on failure, that is with a non-empty queue, so first()
    // has an entry to return.
    EXPECT_TRUE(m_queue.isEmpty()) << m_queue.size() << " expected prompt(s) never came, the first: "
                                   << kindName(m_queue.first().kind) << " \"" << m_queue.first().text.toStdString() << "\"";
}

Answer ScriptedPrompts::ask(Prompt& p) {
    // Copied before act runs, so seen holds the prompt as it was asked, without a file name filled
    // in below.
    seen << p;
    if (m_queue.isEmpty()) {
        ADD_FAILURE() << "unexpected " << kindName(p.kind) << ": \"" << p.text.toStdString() << "\" caption \""
                      << p.caption.toStdString() << "\"";
        return Answer::Cancel;
    }
    Expected e = m_queue.takeFirst();
    // One side is a std::string so that the texts are compared, not the pointers.
    EXPECT_EQ(kindName(e.kind), std::string(kindName(p.kind)));
    if (e.kind == PromptKind::Message || e.kind == PromptKind::Input) {
        // Null and empty differ here: a null text skips the check, while "" demands an empty one.
        if (!e.text.isNull()) {
            EXPECT_EQ(e.text.toStdString(), p.text.toStdString());
        }
        if (!e.caption.isNull()) {
            EXPECT_EQ(e.caption.toStdString(), p.caption.toStdString());
        }
        if (e.buttons) {
            EXPECT_EQ(e.buttons, p.buttons) << "buttons of \"" << p.text.toStdString() << "\"";
        }
        if (e.checkIcon) {
            EXPECT_EQ(int(e.icon), int(p.icon)) << "icon of \"" << p.text.toStdString() << "\"";
        }
    }
    // The entry has already left the queue, so a prompt raised from inside act meets the next one.
    if (e.act) e.act(p);
    return e.answer;
}

ScriptedPrompts& ScriptedPrompts::expect(Expected e) {
    m_queue << std::move(e);
    return *this;
}

// Leaves checkIcon false, so the icon is not compared.
ScriptedPrompts& ScriptedPrompts::message(const QString& text, const QString& caption, int buttons, Answer answer) {
    Expected e;
    e.text = text;
    e.caption = caption;
    e.buttons = buttons;
    e.answer = answer;
    return expect(e);
}

ScriptedPrompts& ScriptedPrompts::error(const QString& text) {
    Expected e;
    e.text = text;
    e.caption = QStringLiteral("Error");
    e.buttons = mbOk;
    e.icon = MsgIcon::Error;
    e.checkIcon = true;
    return expect(e);
}

ScriptedPrompts& ScriptedPrompts::info(const QString& text) {
    Expected e;
    e.text = text;
    e.caption = QStringLiteral("Information");
    e.buttons = mbOk;
    e.icon = MsgIcon::Information;
    e.checkIcon = true;
    return expect(e);
}

ScriptedPrompts& ScriptedPrompts::confirm(const QString& text, Answer answer) {
    Expected e;
    e.text = text;
    e.caption = QStringLiteral("Confirm");
    e.buttons = mbYes | mbNo | mbCancel;
    e.icon = MsgIcon::Question;
    e.checkIcon = true;
    e.answer = answer;
    return expect(e);
}

ScriptedPrompts& ScriptedPrompts::openFile(const QString& path) {
    Expected e;
    e.kind = PromptKind::OpenFile;
    e.answer = path.isEmpty() ? Answer::Cancel : Answer::Ok;
    // The path is captured by value because the lambda runs long after this call has returned.
    // With an empty path the file name stays untouched and the answer is Cancel.
    e.act = [path](Prompt& p) { if (!path.isEmpty()) p.fileName = path; };
    return expect(e);
}

ScriptedPrompts& ScriptedPrompts::saveFile(const QString& path) {
    Expected e;
    e.kind = PromptKind::SaveFile;
    e.answer = path.isEmpty() ? Answer::Cancel : Answer::Ok;
    e.act = [path](Prompt& p) { if (!path.isEmpty()) p.fileName = path; };
    return expect(e);
}
