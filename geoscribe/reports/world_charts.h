// The pictures of the world's web page, drawn as inline SVG from the same figures as the report
// pages: the temperature worksheet across the eleven latitude hex rows, the resources by their
// targets, and the city groups of the population by their size with their port classes.
//
// The drawn figures are marked for a reader that is not a person: each line of the temperature
// chart carries data-series (summer-day, summer-night, winter-day, winter-night) and each grid
// line of its temperature axis data-value, so that a point's position reads back as its figure.
#pragma once

#include "geoscribe/world_record.h"
#include "standutl/web/html_writer.h"

#include <string>

namespace geoscribe {

// Eleven latitude hex rows across, the temperature axis up in degrees Celsius; the summer and
// winter figures of day and night as four lines, each with points of its own shape, over the
// human survival range, shaded; the rows a human survives in all year shaded down their bands
// and marked "L", as the printed summary marks them. The legend names every line (a night
// without a line of its own, being its day's, says so) and both shadings.
void write_temperature_chart(standutl::MarkupWriter& writer, const WorldRecord& world);

// Where two lines of the chart lie on each other, for the words under it: "summer day and
// winter day at hex rows 1-2; ..."; empty where none do.
std::string temperature_overlaps(const WorldRecord& world);

// One bar per resource, as long as the world's target for it (a 2D6 not above the target gives
// the resource); filled where the world has the resource.
void write_resource_chart(standutl::MarkupWriter& writer, const WorldRecord& world);

// One bar per city group, as long as its cities times 10 to the power of their population level
// on a logarithmic axis of people (one group would dwarf the others on a linear one), labelled at
// each power of ten, with the class of their port beside it. Writes nothing when the city lines
// hold no group.
void write_city_chart(standutl::MarkupWriter& writer, const WorldRecord& world);

} // namespace geoscribe
