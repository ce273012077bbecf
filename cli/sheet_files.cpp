// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/sheet_files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tinctor {

namespace {

SheetFileRead readAll(std::FILE* file)
{
    std::string bytes;
    std::array<char, 65536> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        bytes.append(buffer.data(), count);
    if (std::ferror(file))
        return {std::nullopt, std::strerror(errno)};
    return {std::move(bytes), {}};
}

} // namespace

SheetFileRead readSheetFile(const std::string& path)
{
    if (path == "-")
        return readAll(stdin);
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return {std::nullopt, "is a folder, not a file"};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return {std::nullopt, std::strerror(errno)};
    return readAll(file.get());
}

std::optional<std::string> replaceSheetFile(const std::string& path, const std::string& bytes)
{
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error)
        return error.message();
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return std::strerror(errno);
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".tinctor-XXXXXX")).string();
    const int file = ::mkstemp(temporary.data());
    if (file < 0)
        return "cannot create a new file in its folder (" + std::string(std::strerror(errno)) + ")";
    const auto giveUp = [&](const char* what) {
        const std::string why = std::string(what) + " (" + std::strerror(errno) + ")";
        ::close(file);
        ::unlink(temporary.c_str());
        return why;
    };
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return giveUp("cannot write the new file");
        }
        written += static_cast<std::size_t>(count);
    }
    if (::fchmod(file, old.st_mode & 07777) != 0 || ::fsync(file) != 0)
        return giveUp("cannot finish the new file");
    if (::close(file) != 0) {
        const std::string why = std::string("cannot finish the new file (") + std::strerror(errno) + ")";
        ::unlink(temporary.c_str());
        return why;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string why = std::string("cannot replace the file (") + std::strerror(errno) + ")";
        ::unlink(temporary.c_str());
        return why;
    }
    return std::nullopt;
}

} // namespace tinctor
