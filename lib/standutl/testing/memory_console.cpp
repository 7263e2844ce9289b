/*
 * Plays a queue of scripted events as the input of a console. The script methods append to the
 * back of script_, while await_key, poll_key and read_line look at the front and take an event off
 * once it is used. A plain key goes out in two steps that share waiting_key_released_: await_key
 * sets the flag and leaves the key queued, then poll_key takes the key and clears the flag.
 * stop_if_asked works apart from the queue, on the number in stop_signal_.
 */
#include "standutl/testing/memory_console.h"

#include "standutl/program_flow.h"

#include <string>
#include <utility>

namespace standutl {

MemoryConsole& MemoryConsole::key(const std::string& key) {
    script_.push_back({Kind::key, key});
    return *this;
}

MemoryConsole& MemoryConsole::keys(std::string_view characters) {
    for (const char c : characters) {
        key(std::string(1, c));
    }
    return *this;
}

MemoryConsole& MemoryConsole::key_ahead(const std::string& key) {
    script_.push_back({Kind::key_ahead, key});
    return *this;
}

MemoryConsole& MemoryConsole::line(std::string_view text) {
    script_.push_back({Kind::line, std::string(text)});
    return *this;
}

MemoryConsole& MemoryConsole::pause() {
    script_.push_back({Kind::pause, {}});
    return *this;
}

MemoryConsole& MemoryConsole::stop_signal(int number) {
    // An event carries only text, so the number travels as a string until
    // throw_if_stop_signal_next turns it back.
    script_.push_back({Kind::stop_signal, std::to_string(number)});
    return *this;
}

void MemoryConsole::throw_if_stop_signal_next() {
    if (!script_.empty() && script_.front().kind == Kind::stop_signal) {
        const int number = std::stoi(script_.front().text);
        // Taken off before the throw, so that a caller that catches the signal and waits again
        // meets the next event.
        script_.pop_front();
        throw TerminalSignal{number};
    }
}

void MemoryConsole::tone(int, int) {
    ++tones_;
}

void MemoryConsole::stop_if_asked() {
    if (stop_signal_ != 0) {
        // The exchange clears the request as it throws, so one request stops the work once; 0
        // stands for no request.
        throw TerminalSignal{std::exchange(stop_signal_, 0)};
    }
}

const char* MemoryConsole::name_of(Kind kind) {
    switch (kind) {
    case Kind::key:
    case Kind::key_ahead:
        return "a key";
    case Kind::line:
        return "a typed line";
    case Kind::pause:
        return "a pause";
    case Kind::stop_signal:
        return "a stop signal";
    }
    return "?";
}

std::string MemoryConsole::poll_key() {
    if (script_.empty()) {
        return {};
    }
    const Event& next = script_.front();
    // With a plain key "a" in front, a first poll returns nothing; after await_key has returned
    // true the next poll returns "a", and a plain key behind it needs a wait of its own. A key
    // pressed ahead skips the wait.
    const bool pressed =
        next.kind == Kind::key_ahead || (next.kind == Kind::key && waiting_key_released_);
    if (!pressed) {
        return {};
    }
    std::string key = next.text;
    script_.pop_front();
    waiting_key_released_ = false;
    return key;
}

bool MemoryConsole::await_key(std::optional<std::chrono::milliseconds> timeout) {
    throw_if_stop_signal_next();
    if (script_.empty()) {
        if (timeout) {
            return false; // the time passes; nobody presses a key
        }
        throw ScriptExhausted();
    }
    const Event& next = script_.front();
    switch (next.kind) {
    case Kind::key:
    case Kind::key_ahead:
        // The key stays in the script, so waiting again before a poll returns true again and loses
        // nothing.
        waiting_key_released_ = true;
        return true;
    case Kind::pause:
        // A pause uses up one timed wait; a wait without a timeout could never end on it, so that
        // is a mismatch.
        if (timeout) {
            script_.pop_front();
            return false;
        }
        throw ScriptMismatch("the program waits for a key without a timeout, the script pauses");
    case Kind::line:
    case Kind::stop_signal:
        break;
    }
    throw ScriptMismatch(std::string("the program waits for a key, the script has ") +
                         name_of(next.kind) + ": \"" + next.text + "\"");
}

std::string MemoryConsole::read_line() {
    throw_if_stop_signal_next();
    if (script_.empty() || script_.front().kind != Kind::line) {
        // Keys typed at the prompt go through the console's own line editing.
        return Console::read_line();
    }
    const Event next = script_.front();
    script_.pop_front();
    waiting_key_released_ = false;
    grid_.write(next.text);
    grid_.newline();
    return next.text;
}

} // namespace standutl
