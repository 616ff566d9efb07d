#pragma once
#include <QList>
#include <functional>

#include "platform/dialogs/prompts.h"

// A prompt service for tests: every prompt must match the next expected one, which gives
// the scripted answer. An unexpected prompt fails the test; none ever blocks.
class ScriptedPrompts : public PromptService {
public:
    struct Expected {
        PromptKind kind = PromptKind::Message;
        QString text;     // null: not checked
        QString caption;  // null: not checked
        int buttons = 0;     // 0: not checked
        MsgIcon icon = MsgIcon::None;
        bool checkIcon = false;
        Answer answer = Answer::Ok;
        std::function<void(Prompt&)> act;  // fills in a dialog's result, or drives a modal window
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    Answer ask(Prompt& prompt) override;

    // A message box with exact text, caption and buttons.
    ScriptedPrompts& message(const QString& text, const QString& caption, int buttons, Answer answer);
    ScriptedPrompts& error(const QString& text);  // "Error" box, OK
    ScriptedPrompts& info(const QString& text);   // "Information" box, OK
    ScriptedPrompts& confirm(const QString& text, Answer answer);  // "Confirm", Yes/No/Cancel
    ScriptedPrompts& openFile(const QString& path);                // "" cancels
    ScriptedPrompts& saveFile(const QString& path);                // "" cancels
    ScriptedPrompts& expect(Expected e);

    int pending() const { return int(m_queue.size()); }
    QList<Prompt> seen;  // every prompt asked, in order

private:
    QList<Expected> m_queue;
};
