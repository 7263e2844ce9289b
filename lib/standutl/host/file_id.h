// A file or directory of the host as the host tells it apart: the file system it lies on and its
// inode there, which no other file has while it stands.
#pragma once

#include <sys/types.h>
#include <utility>

namespace standutl {

using FileId = std::pair<dev_t, ino_t>; // device, inode

} // namespace standutl
