// SPDX-License-Identifier: MIT
#pragma once
// The picture of a range field on a small form with its popup open.

#include <QString>

// Saves the picture to path; false when it cannot be written.
bool saveRangeEditPicture(const QString& path);
