/*
 * Writes a run of bytes to a descriptor, looping over partial writes.
 */
#include "standutl/host/descriptor.h"

#include <cerrno>

namespace standutl {

bool write_whole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        // Drops only what was taken: after 3 of 10 bytes, 7 remain.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace standutl
