#pragma once
// The framework's colour picker and save dialog.

#include <QString>
#include <memory>

#include "framework/services/Color.h"
#include "framework/services/FileIO.h"

// Lets the user choose a colour, starting from the one in `color`. Returns true and leaves the
// choice in `color` when the user confirms; returns false and leaves `color` alone otherwise.
bool SelectColor(Color& color, const QString& prompt);

// Asks where to save, offering defaultName. The filter ";" (a set with no file types) offers all
// files. Returns nil when the user chose no file.
std::unique_ptr<FolderItem> GetSaveFolderItem(const QString& filter, const QString& defaultName);
