/*
 * Looks variables up with std::getenv, behind a replaceable function.
 */
#include "standutl/host/environment.h"

#include <cstdlib>

namespace standutl {

Environment system_environment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    };
}

} // namespace standutl
