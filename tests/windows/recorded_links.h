// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Puts a recorder in place of the desktop's opener for as long as it lives.

#include "platform/open_link.h"

#include <QStringList>

struct RecordedLinks {
    QStringList opened;

    RecordedLinks()
    {
        platform::setLinkOpener([this](const QUrl& url) {
            opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
    }
    ~RecordedLinks() { platform::setLinkOpener({}); }
    RecordedLinks(const RecordedLinks&) = delete;
    RecordedLinks& operator=(const RecordedLinks&) = delete;
};
