// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/sheet_files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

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

} // namespace tinctor
