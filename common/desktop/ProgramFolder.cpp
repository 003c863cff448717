/*
 * Reads the running program's path from the /proc/self/exe link and gives its folder, empty when
 * the link cannot be read.
 */
#include "common/desktop/ProgramFolder.h"

#include <system_error>

std::filesystem::path ProgramFolderPath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

QString ProgramFolder() {
    return QString::fromStdString(ProgramFolderPath().string());
}
