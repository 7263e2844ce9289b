#include "geoscribe/generation/world_generation.h"

#include "geoscribe/generation/atmosphere_generation.h"
#include "geoscribe/generation/government_religion_law.h"
#include "geoscribe/generation/hydrosphere_generation.h"
#include "geoscribe/generation/population_generation.h"
#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/generation/size_generation.h"
#include "geoscribe/generation/social_profile.h"
#include "geoscribe/generation/technology_profile.h"
#include "geoscribe/generation/temperature_worksheet.h"
#include "standutl/rules/rule_progress.h"

namespace geoscribe {
namespace {

using Step = void (*)(standutl::RuleContext&, WorldRecord&);

// The order matters twice over: later steps read what earlier ones wrote, and the dice of a
// seeded run are drawn in this order.
constexpr Step generation_steps[] = {
    generate_size_related,        // core, density, mass, gravity, orbit, seismic stress
    generate_atmosphere_related,  // composition, tilt, temperature modifiers, life
    generate_hydrosphere_related, // water, tectonics, continents or oceans, volcanoes
    generate_resources,           // resources and weather control, under the same heading
    generate_population_related,  // total population, cities and their ports
    generate_social_profile,      // orbital population, attitudes, customs
    generate_government_religion_law,
    generate_technology_profile,
    generate_temperature_worksheet, // the worksheet and the terraforming list
};

} // namespace

void generate_world(standutl::RuleContext& context, WorldRecord& world) {
    for (const Step step : generation_steps) {
        step(context, world);
    }
}

} // namespace geoscribe
