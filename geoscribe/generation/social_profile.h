// The social profile of the world: whether part of its people live in orbit, its six cultural
// attitudes and one to six local customs.
#pragma once

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

class WorldRecord;

// Writes the orbital population (text slot 84), the attitudes (85-90, in the order
// progressiveness attitude and action, aggressiveness attitude and action, global and
// interstellar extensiveness) and the customs (91-96, those after the last custom empty).
// Reads the starport, atmosphere, population, government, law and tech codes, native life and
// the first city line. Prints nothing.
void generate_social_profile(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
