// File and drive errors, with the classic numbers the programs show ("Disk error (76)").
#pragma once

#include <stdexcept>
#include <string>

namespace standutl {

namespace disk_error {
// Out of memory: a file far larger than any the programs read.
inline constexpr int too_large = 7;
inline constexpr int file_not_found = 53;
inline constexpr int in_use = 55; // a directory that another run is writing ("File already open")
inline constexpr int device_error = 57;
inline constexpr int disk_full = 61;
inline constexpr int bad_file_name = 64; // a name the host refuses (too long, not its letters)
inline constexpr int permission_denied = 70;
inline constexpr int drive_not_ready = 71; // a drive that is not mapped
inline constexpr int not_a_file = 75;      // a device, a FIFO or a socket given as a file
inline constexpr int path_not_found = 76;

// The number of a system error code (errno).
int from_errno(int error);
} // namespace disk_error

struct DiskError : std::runtime_error {
    DiskError(int number, const std::string& message)
        : std::runtime_error(message), number(number) {}
    int number;
};

// The message for the screen, in the program's characters: a host path in it is spelt as the
// host holds it (UTF-8), and is shown as the names of a listing are.
std::string shown_message(const DiskError& error);

// Throws the DiskError of errno, naming what failed.
[[noreturn]] void throw_disk_error(int error, const std::string& what);

} // namespace standutl
