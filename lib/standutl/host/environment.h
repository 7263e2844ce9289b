// Reading the process environment through a replaceable function, so that tests can give the
// host layer settings of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace standutl {

using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The real environment: a variable that is unset or empty gives no value.
Environment system_environment();

} // namespace standutl
