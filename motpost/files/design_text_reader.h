// A design built from its text form (design_text_schema.h), for `motpost --import`: the text is
// read into a new design (a key left out keeps the value of a new design), which is then loaded
// as its design file would be, so that the design that comes out is the one a load of that file
// gives, its figures settled.
//
// A text that cannot be taken is refused as a whole, with the file and the line: one that is no
// TOML, that lacks one of the tables every design has, that has a table or key the form does not
// know, or a name that neither the catalogue nor the form knows (with the nearest names), a value
// of the wrong kind or out of its range (a negative count or size, a tech level other than 1-32,
// a rotor arrangement other than 1-3, a text longer than its field), or that gives one value twice.
// What is taken but may not be what was meant comes back as warnings: a component of a TL above
// the design's, a choice that names no catalogue entry, a value that the design file does not
// keep as written (a name cut at its comma, a craft's value in a vehicle).
#pragma once

#include "motpost/files/design_text_fields.h"
#include "motpost/model/design_record.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

struct DesignTextError : std::runtime_error {
    DesignTextError(const std::string& message, int line)
        : std::runtime_error(message), line(line) {}
    int line; // the line of the text, from 1; 0 for the text as a whole
};

// Where the text set a field.
struct TextOrigin {
    design_fields::FieldId field;
    int line;
    std::string key;
};

struct DesignFromText {
    DesignRecord design;
    std::vector<std::string> warnings; // each naming the file and the line
    std::vector<TextOrigin> origins;
};

// The design as the text gives it, before any load: the reset's design (keeping the program
// version and the blank template of `start`) with the text's values. `source` names the text in
// the messages. Throws DesignTextError.
DesignFromText read_design_text(std::string_view text, std::string_view source,
                                const Catalogue& catalogue, const DesignRecord& start = {});

// The design of the text loaded as its design file is loaded (the load's warnings added), named
// `design_file`. Throws DesignTextError.
DesignFromText import_design_text(std::string_view text, std::string_view source,
                                  Catalogue& catalogue, const DesignRecord& start = {},
                                  std::string_view design_file = {});

} // namespace motpost
