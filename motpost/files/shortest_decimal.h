// A 32-bit real as the double that files and JSON write for it: the double of the float's
// shortest decimal text (0.1f as 0.1, not as 0.10000000149011612), so that the text reads back
// to the same float and shows the figure a person would write.
#pragma once

namespace motpost {

// The shortest decimal of the value as a double; converted back to float it gives the value
// again. Values that are not finite come back as they are.
double shortest_decimal(float value);

} // namespace motpost
