#pragma once

namespace orv::platform {

// Why a file or program service failed. The values are the run-time error numbers of DOS programs,
// which the file-error box shows.
enum class [[nodiscard]] Error{
    None = 0,         NotFound = 2,      Io = 5,      NotAProgram = 8,      BadHandle = 9,
    OutOfMemory = 12, AccessDenied = 13, Exists = 17, InvalidArgument = 22, TooManyOpenFiles = 24,
    DiskFull = 28,
};

// The reason why the host's last call failed.
Error last_host_error();

}  // namespace orv::platform
