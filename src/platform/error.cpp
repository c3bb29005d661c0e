/*
 * Folds the errno of a failed host call into the few DOS error numbers, with Io for whatever has
 * no case here. Call it before anything else can overwrite errno.
 */
#include "platform/error.h"

#include <cerrno>

namespace orv::platform {

Error last_host_error() {
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return Error::NotFound;
    case ENOEXEC: return Error::NotAProgram;
    case EBADF: return Error::BadHandle;
    case ENOMEM: return Error::OutOfMemory;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return Error::AccessDenied;
    case EEXIST: return Error::Exists;
    case EINVAL: return Error::InvalidArgument;
    case EMFILE:
    case ENFILE: return Error::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Error::DiskFull;
    default: return Error::Io;
  }
}

}  // namespace orv::platform
