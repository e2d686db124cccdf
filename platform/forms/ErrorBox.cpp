// SPDX-License-Identifier: MIT
#include "platform/forms/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/forms/QtText.h"

// Blocks in a nested event loop until the box is dismissed; the active window, if any, is its
// parent.
void ShowErrorBox(const std::string& title, const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
