// toml++'s implementation, compiled in this one unit with the settings every other unit sees.
#define TOML_IMPLEMENTATION
#include "standutl/format/toml.h"
