#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one way tests answer the modal dialogs that the code under test opens
// with exec(). Schedule the answers before the code that shows the dialogs;
// they are used in the order they were scheduled, one for each new modal
// dialog that appears. A scheduled answer that finds no dialog within a few
// seconds fails the test. A modal dialog that no answer is for (none waits,
// or the one waiting is for another dialog) fails the test at once, naming
// it with its text, and so does pressing a button that a dialog lacks; the
// dialog is then closed, so the test goes on instead of waiting out its time.
// A wait box without buttons may close itself and fails only when it is
// still up a few seconds later.

// Installed once per test program, by its main().
void failOnUnansweredModals();

// Presses the button of the next modal dialog whose caption (without '&') or
// object name is `button`.
void answerNextModal(const QString& button);

// Runs `action` on the next modal dialog (type text, press several buttons...).
void answerNextModal(std::function<void(QWidget*)> action);

// The same for the next modal dialog that `isFor` accepts; a dialog answered
// earlier that is active again while the one the answer is for has not
// appeared yet is passed over.
void answerNextModal(std::function<bool(const QWidget*)> isFor, std::function<void(QWidget*)> action);

// How many scheduled answers have not found their dialog yet.
int pendingModalAnswers();

// While one lives, the test answers the modal dialogs its own way (a watcher
// of its own): none of them counts as unanswered.
class ModalsHandledByTest {
public:
    ModalsHandledByTest();
    ~ModalsHandledByTest();
    ModalsHandledByTest(const ModalsHandledByTest&) = delete;
    ModalsHandledByTest& operator=(const ModalsHandledByTest&) = delete;
};

// Drops the answers that have not found their dialog; gives how many they were.
int discardModalAnswers();

// Presses a button found by caption or object name inside `parent`; fails the
// test when absent, naming `parent` with its text (closed when it is a modal window).
void pressButton(QWidget* parent, const QString& button);
