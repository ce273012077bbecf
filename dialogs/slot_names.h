// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A slot's name as its tab in the main window shows it.

#include <QString>

inline QString slotName(int slot)
{
    switch (slot) {
    case 2:
        return QStringLiteral("Text");
    case 3:
        return QStringLiteral("Link");
    }
    return QStringLiteral("Back");
}
