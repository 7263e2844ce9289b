// The style sheet of the vehicle pages (a design's card and the fleet's index), inside each page:
// on the screen a card of two columns that become one on a narrow screen; on paper (A4 or Letter)
// the same in a smaller type, each section kept on one page, so that a card takes one or two
// pages. Only the fonts the reader's own system has. The groups' colours are shared by the
// pictures, the table's swatches and the fleet's chart.
#pragma once

#include <string_view>

namespace motpost {

// Holds the CSS that the card and the fleet index both pass to open_document. Its selectors are a
// contract with the page writers: renaming a class or id there, such as "beyond" or "notes",
// silently loses its styling. Each group colour sets both background and fill, because table
// swatches are HTML boxes while bars and points are SVG shapes. The narrow-screen and print rules
// stand last so that they override equally specific rules above them. Printing asks for exact
// colours, since browsers otherwise tend to drop backgrounds, and with them the swatches and the
// fit label's tint.
inline constexpr std::string_view card_style = R"css(
:root {
  --ink: #1c2230; --muted: #5a6375; --rule: #d9dde5; --faint: #eef0f4; --accent: #7a3b12;
  --fits: #23703a; --fits-tint: #e2f1e5; --over: #b3261e; --over-tint: #fbe3e1;
  --g1: #5b6b82; --g2: #c98a1b; --g3: #2f6fb0; --g4: #6a4fb3; --g5: #b3452f; --g6: #2f8f7a;
  --g7: #a5507f; --g8: #7d8f2f; --g9: #9aa1ad;
}
* { box-sizing: border-box; }
html { background: #e9ecf1; }
body {
  margin: 1.5rem auto; max-width: 62rem; padding: 1.8rem 2.4rem 2rem; background: #fff;
  color: var(--ink); font: 14px/1.4 "DejaVu Sans", "Segoe UI", "Helvetica Neue", Arial, sans-serif;
  box-shadow: 0 1px 4px rgba(0, 0, 0, .12);
}
header.card-title, header.fleet-title { border-bottom: 3px solid var(--ink); padding-bottom: .6rem; }
.kicker {
  margin: 0; color: var(--muted); font-size: .78rem; letter-spacing: .14em; text-transform: uppercase;
}
h1 { margin: .1rem 0 .4rem; font-size: 2rem; line-height: 1.15; overflow-wrap: anywhere; }
.codes { margin: 0; display: flex; flex-wrap: wrap; gap: .4rem .8rem; align-items: baseline; }
.tl, .cost {
  padding: .05rem .5rem; border-radius: 3px; background: var(--ink); color: #fff;
  font: bold 1.1rem/1.35 "DejaVu Sans Mono", Consolas, monospace;
}
.fit { padding: .05rem .5rem; border-radius: 3px; font-weight: 600; }
.fit.fits { background: var(--fits-tint); color: var(--fits); }
.fit.over { background: var(--over-tint); color: var(--over); }
h2 {
  margin: 1.1rem 0 .35rem; padding-bottom: .15rem; border-bottom: 1px solid var(--rule);
  color: var(--accent); font-size: .92rem; letter-spacing: .07em; text-transform: uppercase;
}
h3 { margin: .5rem 0 .15rem; color: var(--muted); font-size: .8rem; font-weight: 600; }
p { margin: .3rem 0; }
p.none { color: var(--muted); }
.card-sections { columns: 2 22rem; column-gap: 2.2rem; }
.card-sections section { break-inside: avoid; }
#weapons, #notes { column-span: all; }
ul.items { margin: .2rem 0; padding: 0; list-style: none; }
ul.items li { padding: .08rem 0; border-bottom: 1px solid var(--faint); white-space: pre-wrap; overflow-wrap: anywhere; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
table.grid { width: 100%; }
table.grid th, table.grid td {
  padding: .15rem .5rem; border-bottom: 1px solid var(--faint); text-align: right; white-space: nowrap;
}
table.grid thead th {
  border-bottom: 2px solid var(--ink); color: var(--muted); font-size: .72rem; font-weight: 600;
  letter-spacing: .03em; text-transform: uppercase; white-space: normal; vertical-align: bottom;
}
table.grid tbody th, table.grid thead th:first-child { text-align: left; }
table.grid tbody th { font-weight: 600; white-space: normal; }
table.weapons tr.accessories td { padding-left: 1.5rem; color: var(--muted); text-align: left; white-space: normal; }
abbr.outside { text-decoration: none; padding: 0 .25rem; border: 1px solid var(--muted); border-radius: 2px; font-size: .75rem; }
.charts { display: grid; grid-template-columns: 1fr 1fr; gap: .2rem 1.6rem; }
figure { margin: .3rem 0 .5rem; break-inside: avoid; }
figure svg { display: block; width: 100%; height: auto; }
figcaption { margin-top: .1rem; color: var(--muted); font-size: .8rem; }
.swatch { display: inline-block; width: .8rem; height: .8rem; margin-right: .4rem; border-radius: 2px; vertical-align: -.1rem; }
footer { margin-top: 1.4rem; padding-top: .4rem; border-top: 1px solid var(--rule); color: var(--muted); font-size: .8rem; }
svg text { fill: var(--ink); font-family: inherit; font-size: 13px; }
svg .axis-label { fill: var(--muted); font-size: 12px; }
svg .axis-title { fill: var(--muted); font-size: 12.5px; }
svg .grid { stroke: #e4e7ed; stroke-width: 1; }
svg .axis { stroke: var(--ink); stroke-width: 1; }
svg .limit-line { stroke: var(--ink); stroke-width: 2.5; }
svg .limit-label { font-size: 12px; font-weight: 600; }
svg .excess { fill: var(--over); fill-opacity: .18; stroke: var(--over); stroke-width: 1; stroke-dasharray: 4 2; }
svg .part.beyond .bar { stroke: var(--over); stroke-width: 2.5; }
svg .bar-label { font-size: 12.5px; }
svg .bar-value { fill: var(--muted); font-size: 12px; }
svg .point { stroke: #fff; stroke-width: 1; }
.group-1, svg .group-1 .bar, svg .point.group-1 { background: var(--g1); fill: var(--g1); }
.group-2, svg .group-2 .bar, svg .point.group-2 { background: var(--g2); fill: var(--g2); }
.group-3, svg .group-3 .bar, svg .point.group-3 { background: var(--g3); fill: var(--g3); }
.group-4, svg .group-4 .bar, svg .point.group-4 { background: var(--g4); fill: var(--g4); }
.group-5, svg .group-5 .bar, svg .point.group-5 { background: var(--g5); fill: var(--g5); }
.group-6, svg .group-6 .bar, svg .point.group-6 { background: var(--g6); fill: var(--g6); }
.group-7, svg .group-7 .bar, svg .point.group-7 { background: var(--g7); fill: var(--g7); }
.group-8, svg .group-8 .bar, svg .point.group-8 { background: var(--g8); fill: var(--g8); }
.group-9, svg .group-9 .bar, svg .point.group-9 { background: var(--g9); fill: var(--g9); }
table.fleet td.fit-over { color: var(--over); font-weight: 600; }
table.fleet td.fit-fits { color: var(--fits); }
table.fleet a { color: var(--ink); }
table.fleet td:last-child { text-align: left; white-space: normal; }
ul.failures li { color: var(--over); }
@media screen and (max-width: 40rem) {
  body { margin: 0; padding: 1.2rem 1rem 2rem; box-shadow: none; font-size: 13.5px; }
  h1 { font-size: 1.6rem; }
  .charts { grid-template-columns: 1fr; }
  table.grid { display: block; max-width: 100%; overflow-x: auto; }
}
@page { margin: 11mm; }
@media print {
  html { background: none; }
  body { margin: 0; max-width: none; padding: 0; box-shadow: none; font-size: 8pt; line-height: 1.25; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  h1 { font-size: 1.5rem; }
  h2 { margin: .6rem 0 .2rem; break-after: avoid; }
  section, figure, table.weapons { break-inside: avoid; }
  table.grid th, table.grid td { padding: .04rem .4rem; }
  .charts { gap: 0 1.2rem; }
  figure svg { max-height: 34mm; }
  figure.cost-shares svg { max-height: 48mm; }
  footer { margin-top: .6rem; }
}
)css";

} // namespace motpost
