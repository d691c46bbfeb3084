#pragma once

#include <QString>

#include <functional>

class QWidget;

// Answers modal dialogs that a test is about to open with exec().
// Call before the code that shows the dialog; answers are used in the order
// they were scheduled, one for each new modal dialog that appears.
// A scheduled answer that finds no dialog within a few seconds fails the test.

// Presses the button of the next modal dialog whose caption (without '&') or
// object name is `button`.
void answerNextModal(const QString& button);

// Runs `action` on the next modal dialog (type text, press several buttons...).
void answerNextModal(std::function<void(QWidget*)> action);

// How many scheduled answers have not found their dialog yet.
int pendingModalAnswers();

// Presses a button found by caption or object name inside `parent`; fails the test when absent.
void pressButton(QWidget* parent, const QString& button);
