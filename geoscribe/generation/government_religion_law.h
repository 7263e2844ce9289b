// Government, religion and law: for each nation of the world (one, or four on a balkanized
// world) how its people are represented and who holds its branches; one religious profile; and
// for each nation a law profile.
#pragma once

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

class WorldRecord;

// Prints "GOVERNMENT RELATED", " - Religious profile" and "LAW RELATED", each on its own line,
// before the part they head. Writes the nation government texts (text slots 97-100), on a
// balkanized world the nation governments (number slots 97-100), the religious profile (text
// 101) and the law profiles (text 102-105); one nation uses the first slot of each range.
// Reads the population, government and tech codes and the law code letter.
void generate_government_religion_law(standutl::RuleContext& context, WorldRecord& world);

// The nations of the world: four on a balkanized world (government code 7), else one.
int nation_count(const WorldRecord& world);

} // namespace geoscribe
