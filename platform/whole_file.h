// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A file read or written whole: the bytes with the time and size they had,
// and a safe replacement through QSaveFile that never writes into the file
// itself, so that a failed save leaves the old file as it was. It knows
// nothing of what the bytes mean.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace platform {

// What a file looked like when it was last read or written, to tell later
// whether someone else has changed it since.
struct FileStamp {
    QDateTime modified;
    qint64 size = -1;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct FileRead {
    std::optional<QByteArray> bytes; // none when the file cannot be read
    QString problem;                 // why, in words: "No such file or directory"
    FileStamp stamp;
};

FileRead readWholeFile(const QString& path);

// The file's stamp now; none when it does not exist.
std::optional<FileStamp> fileStampOf(const QString& path);

// Why a file could not be written.
enum class WriteProblem {
    ReadOnly,      // the file exists and its owner may not write it
    FolderRefuses, // no new file can be made beside it, which a safe save needs
    Failed,        // the disk refused the bytes, or the replacement failed
};

struct WriteFailure {
    WriteProblem problem = WriteProblem::Failed;
    QString detail; // the system's words
};

// Writes the bytes to a new file beside `path` and puts it in the file's
// place (through a symbolic link, in its target's place, keeping the
// permission bits). On failure the file is as it was. Returns the new
// stamp, or why nothing was written.
std::variant<FileStamp, WriteFailure> replaceWholeFile(const QString& path, const QByteArray& bytes);

} // namespace platform
