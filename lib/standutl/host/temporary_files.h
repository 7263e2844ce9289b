// The temporary files of the file layer: a file made new is first written whole to one beside
// it. Every temporary file is named by one short fixed prefix and random letters, the same
// length whatever the name of the file it becomes, so that a file whose name is as long as the
// directory takes can be made new too, and every clean-up knows a temporary file by its name
// alone. The name begins with ".", so that no listing shows it.
//
// A temporary file is locked (flock) while it is open; writers create them only while they hold
// their directory's lock (directory_lock.h). So a temporary file found under that lock whose own
// lock can be had was left by a writer that was killed, and goes.
#pragma once

#include "standutl/host/descriptor.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace standutl {

inline constexpr std::string_view temporary_prefix = ".~tg";
inline constexpr std::size_t temporary_name_length = 12;

bool is_temporary_name(std::string_view name);

// Creates a new temporary file in the directory (a descriptor of it), open for writing and
// locked, readable and writable by the user alone until its mode is set; its name goes into
// `name`. Returns a closed descriptor, errno set, when it cannot be made.
Descriptor create_temporary(int directory, std::string& name);

// Removes the directory's temporary files that no running program writes. Called with the
// directory's lock held.
void remove_stale_temporaries_in(int directory);

} // namespace standutl
