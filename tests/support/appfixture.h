#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "scriptedprompts.h"

// Builds all windows in a fresh configuration folder, with scripted prompts, and checks
// afterwards that no top-level window leaked.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Runs the posted calls (the settings load among them).
    static void processEvents();
    static QByteArray readBytes(const QString& path);
    static void writeBytes(const QString& path, const QByteArray& bytes);
    // The site wizard as a user walks it, from the menu to its last page, the site's folder
    // "site" in the temporary folder.
    void walkSiteWizardToPage5();
    // Its steps: the start page from the menu, going on with the choice that is down; and from
    // page 1 to page 5 with "&Seuraava".
    void startSiteWizardFromMenu();
    void walkSiteWizardFromPage1();

protected:
    QString tempPath(const QString& name) const;
    QString configDir() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    // Set by a test that builds the windows itself.
    bool createWindows = true;
};

// Types text into a widget as key events.
void typeKeys(QWidget* w, const QString& text);
