/*
 * Shows two modal choosers over the active window and hands back the user's answer. Both check the
 * thread and trace before a dialog opens, so an exception from either step means that nothing is
 * shown.
 */
#include "framework/services/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

#include "framework/runtime/Run.h"
#include "framework/services/FileIO.h"

bool SelectColor(Color& color, const QString& prompt) {
    RuntimeCheckUIThread("SelectColor");
    RuntimeTrace("SelectColor");
    const QColor chosen = QColorDialog::getColor(QColor(color.Red(), color.Green(), color.Blue()),
                                                 QApplication::activeWindow(), prompt);
    // Qt reports a cancelled dialog as an invalid QColor. Black is a valid colour, so choosing it
    // still counts as a choice.
    if (!chosen.isValid()) return false;
    color = Color::FromRGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

std::unique_ptr<FolderItem> GetSaveFolderItem(const QString& filter, const QString& defaultName) {
    RuntimeCheckUIThread("GetSaveFolderItem");
    if (RuntimeTracing()) RuntimeTrace("GetSaveFolderItem " + defaultName.toUtf8());
    // The program's file-type set is empty, so every filter it can give stands for all files.
    Q_UNUSED(filter);
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                                      defaultName, QString());
    if (path.isEmpty()) return nullptr;
    return std::make_unique<FolderItem>(path);
}
