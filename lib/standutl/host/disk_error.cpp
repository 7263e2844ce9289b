#include "standutl/host/disk_error.h"

#include "standutl/format/cp437.h"

#include <cerrno>
#include <cstring>

namespace standutl {

int disk_error::from_errno(int error) {
    switch (error) {
    case ENOENT:
        return file_not_found;
    case ENOTDIR:
        return path_not_found;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return disk_full;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return permission_denied;
    case ENAMETOOLONG:
    case EILSEQ:
        return bad_file_name;
    default:
        return device_error;
    }
}

std::string shown_message(const DiskError& error) {
    return cp437::from_host_text(error.what());
}

void throw_disk_error(int error, const std::string& what) {
    // A file-size limit (ulimit -f) reached is a full disk to the user, and told as one.
    const int told = error == EFBIG ? ENOSPC : error;
    throw DiskError(disk_error::from_errno(error), what + ": " + std::strerror(told));
}

} // namespace standutl
