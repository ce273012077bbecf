// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// A stamp pairs the last modification time with the size in bytes.
FileStamp stampOf(const QFileInfo& info)
{
    return {info.lastModified(), info.size()};
}

} // namespace

FileRead readWholeFile(const QString& path)
{
    FileRead read;
    QFile file(path);
    // A folder is refused before any attempt to open it, with its own message.
    if (QFileInfo(path).isDir()) {
        read.problem = QStringLiteral("it is a folder");
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = file.errorString();
        return read;
    }
    QByteArray bytes = file.readAll();
    // A read error after a successful open discards whatever was read and gives the file's error
    // string.
    if (file.error() != QFileDevice::NoError) {
        read.problem = file.errorString();
        return read;
    }
    read.bytes = std::move(bytes);
    // The stamp comes from a fresh QFileInfo taken after reading, so it describes the file as it
    // is now.
    read.stamp = stampOf(QFileInfo(path));
    return read;
}

std::optional<FileStamp> fileStampOf(const QString& path)
{
    const QFileInfo info(path);
    // A missing file has no stamp at all.
    if (!info.exists())
        return std::nullopt;
    return stampOf(info);
}

std::variant<FileStamp, WriteFailure> replaceWholeFile(const QString& path, const QByteArray& bytes)
{
    // The owner's write bit, not access(): a safe save replaces a read-only
    // file as easily as any other, and the owner may be the superuser.
    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return WriteFailure{WriteProblem::ReadOnly, QStringLiteral("the file is read-only")};
    QSaveFile file(path);
    // With no direct-write fallback, a folder where no temporary file can be made fails the open
    // as FolderRefuses, instead of the file being written over in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailure{WriteProblem::FolderRefuses, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString detail = file.errorString();
        // cancelWriting discards the temporary file, so the original file is left untouched.
        file.cancelWriting();
        return WriteFailure{WriteProblem::Failed, detail};
    }
    // A failed commit also leaves the original as it was.
    if (!file.commit())
        return WriteFailure{WriteProblem::Failed, file.errorString()};
    // The returned stamp describes the newly written file, for later comparison with fileStampOf.
    return stampOf(QFileInfo(path));
}

} // namespace platform
