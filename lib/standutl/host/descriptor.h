// An open file descriptor of the host, closed when it goes: a file, or a directory that the file
// layer works in by its descriptor. And the writing of bytes whole to a descriptor.
#pragma once

#include <string_view>
#include <unistd.h>
#include <utility>

namespace standutl {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    bool is_open() const { return descriptor_ >= 0; }
    // Closes it now, for the error that close can report.
    int close() { return ::close(std::exchange(descriptor_, -1)); }
    // Gives the descriptor up to a caller that closes it.
    int release() { return std::exchange(descriptor_, -1); }

private:
    void reset() {
        if (descriptor_ >= 0) {
            ::close(std::exchange(descriptor_, -1));
        }
    }

    int descriptor_ = -1;
};

// Writes all the bytes, however many writes that takes (a write cut short by a signal is made
// again). False when a write fails or takes nothing: what follows in the bytes is not written.
bool write_whole(int descriptor, std::string_view bytes);

} // namespace standutl
