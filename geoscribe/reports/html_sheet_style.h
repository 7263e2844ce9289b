// The style sheet of the world's web page, inside the page itself: on the screen one readable
// column; on paper (A4 or Letter) the same without the backdrop, each section kept on one page
// where it fits (the long temperature section breaks between its picture and tables). Only the
// fonts the reader's own system has.
#pragma once

#include <string_view>

namespace geoscribe {

// A raw string, copied into the page with its CSS comments; its text must not contain the closing
// delimiter. Both media blocks stand last because, at equal specificity, the later rule wins. The
// id rules for the temperatures outrank the general section rule wherever they stand, which is how
// that section may break while others are held together. Print colour adjustment is set to exact
// since browsers may drop backgrounds on paper, and the profile code is white text on a dark one.
// Colours shared by several rules are variables in :root.
inline constexpr std::string_view sheet_style = R"css(
:root {
  --ink: #1c2230; --muted: #5a6375; --rule: #d9dde5; --faint: #eef0f4;
  --accent: #1f5a99; --green: #23703a; --green-tint: #e2f1e5; --survival: #d7eddb;
  --summer: #c4452c; --winter: #2563b8; --present: #2f7d4f; --city: #1f5a99;
}
* { box-sizing: border-box; }
html { background: #e9ecf1; }
body {
  margin: 1.5rem auto; max-width: 62rem; padding: 2rem 2.75rem 2.5rem; background: #fff;
  color: var(--ink); font: 15px/1.45 "DejaVu Sans", "Segoe UI", "Helvetica Neue", Arial, sans-serif;
  box-shadow: 0 1px 4px rgba(0, 0, 0, .12);
}
header.sheet-title { border-bottom: 3px solid var(--ink); padding-bottom: .8rem; }
.kicker {
  margin: 0; color: var(--muted); font-size: .78rem; letter-spacing: .14em;
  text-transform: uppercase;
}
h1 { margin: .15rem 0 .45rem; font-size: 2.2rem; line-height: 1.15; overflow-wrap: anywhere; }
.codes { margin: 0; font-size: 1.05rem; }
.profile-code {
  display: inline-block; margin-right: .8rem; padding: .08rem .55rem; border-radius: 3px;
  background: var(--ink); color: #fff; font: bold 1.3rem/1.3 "DejaVu Sans Mono", Consolas, monospace;
  letter-spacing: .06em;
}
.star { color: var(--muted); }
.star strong { color: var(--ink); }
h2 {
  margin: 1.9rem 0 .6rem; padding-bottom: .2rem; border-bottom: 1px solid var(--rule);
  color: var(--accent); font-size: 1.02rem; letter-spacing: .07em; text-transform: uppercase;
}
h3 { margin: 1.1rem 0 .35rem; font-size: .92rem; }
p { margin: .4rem 0; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
table.facts { width: 100%; }
table.facts th {
  width: 24%; padding: .24rem .8rem .24rem 0; color: var(--muted); font-weight: normal;
  text-align: left; vertical-align: top;
}
table.facts td { width: 26%; padding: .24rem 1.2rem .24rem 0; font-weight: 600; vertical-align: top; }
table.facts tr + tr th, table.facts tr + tr td { border-top: 1px solid var(--faint); }
table.grid th, table.grid td {
  padding: .18rem .6rem; border-bottom: 1px solid var(--faint); text-align: right; white-space: nowrap;
}
table.grid thead th {
  border-bottom: 2px solid var(--ink); color: var(--muted); font-size: .74rem; font-weight: 600;
  letter-spacing: .03em; text-transform: uppercase; white-space: normal; vertical-align: bottom;
}
table.grid tbody th { color: var(--muted); font-weight: normal; }
table.grid.texts th, table.grid.texts td { text-align: left; white-space: normal; }
table.grid tr.survivable th, table.grid tr.survivable td {
  background: var(--green-tint); color: var(--green); font-weight: 600;
}
table.grid td.meaning, .legend thead th:nth-child(2) { text-align: left; }
.legend thead th:nth-child(n+3) { text-align: center; }
table.grid td.digit { font: bold 1rem "DejaVu Sans Mono", Consolas, monospace; text-align: center; }
table.attitudes th { padding: .22rem 1.5rem .22rem 0; font-weight: normal; color: var(--muted); text-align: left; }
table.attitudes td { padding: .22rem 1.5rem .22rem 0; font-weight: 600; }
ul { margin: .3rem 0; padding-left: 1.2rem; }
li { margin: .1rem 0; }
.side-by-side { display: flex; flex-wrap: wrap; gap: .5rem 2.5rem; align-items: flex-start; }
/* A flex item is as wide as its content unless told otherwise: held to the row, its table
   scrolls inside it instead of running past the page. */
.side-by-side > * { min-width: 0; max-width: 100%; }
figure { margin: .7rem 0 1rem; }
figure svg { display: block; width: 100%; height: auto; }
figcaption { margin-top: .2rem; color: var(--muted); font-size: .84rem; }
nav.site { margin: 0 0 .7rem; font-size: .85rem; }
nav.site a, table.grid a { color: var(--accent); }
footer { margin-top: 2.2rem; padding-top: .5rem; border-top: 1px solid var(--rule); color: var(--muted); font-size: .8rem; }
svg text { fill: var(--ink); font-family: inherit; font-size: 12px; }
svg .axis-label { fill: var(--muted); font-size: 11px; }
svg .axis-title { fill: var(--muted); font-size: 11.5px; }
svg .power { font-size: 8px; }
svg .grid { stroke: #e4e7ed; stroke-width: 1; }
svg .grid.zero { stroke: #98a1b1; }
svg .axis { stroke: var(--ink); stroke-width: 1; }
svg .survival-range { fill: var(--survival); }
svg .survivable-band { fill: var(--green); fill-opacity: .07; }
svg .survivable-badge { fill: var(--green); rx: 3px; }
svg .survivable-mark { fill: #fff; font-size: 12px; font-weight: bold; }
svg .series polyline, svg .series line { fill: none; stroke-width: 2.4; stroke-linejoin: round; }
svg .series .marker { stroke-width: 1.6; }
svg .series .marker.hollow { fill: none; }
svg .summer-day, svg .summer-night { stroke: var(--summer); fill: var(--summer); }
svg .winter-day, svg .winter-night { stroke: var(--winter); fill: var(--winter); }
svg .summer-night polyline, svg .summer-night line,
svg .winter-night polyline, svg .winter-night line { stroke-dasharray: 7 4; }
svg .legend-entry text { stroke: none; }
svg .bar-label { font-size: 12px; }
svg .bar-value { fill: var(--muted); font-size: 11px; }
svg .resource.present .bar { fill: var(--present); }
svg .resource.absent .bar { fill: #fff; stroke: #9ba4b4; stroke-dasharray: 3 2; }
svg .resource.absent .bar-label { fill: var(--muted); }
svg .city-group .bar { fill: var(--city); }
svg .port { fill: #fff; stroke: var(--ink); stroke-width: 1.5; }
svg .port-letter { font-size: 12px; font-weight: bold; }
@media screen and (max-width: 40rem) {
  body { margin: 0; padding: 1.2rem 1rem 2rem; box-shadow: none; font-size: 14px; }
  h1 { font-size: 1.7rem; }
  table.facts, table.facts tbody { display: block; }
  table.facts tr { display: grid; grid-template-columns: 45% 55%; }
  table.facts th, table.facts td { width: auto; border-top: 1px solid var(--faint); }
  /* A table wider than the screen scrolls inside its section; shadows at its edges show that
     there is more to either side. */
  table.grid {
    display: block; max-width: 100%; overflow-x: auto; font-size: 13px;
    background:
      linear-gradient(to right, #fff 40%, rgba(255, 255, 255, 0)) 0 0 / 1.5rem 100% no-repeat local,
      linear-gradient(to left, #fff 40%, rgba(255, 255, 255, 0)) 100% 0 / 1.5rem 100% no-repeat local,
      radial-gradient(farthest-side at 0 50%, rgba(0, 0, 0, .16), transparent) 0 0 / .6rem 100% no-repeat scroll,
      radial-gradient(farthest-side at 100% 50%, rgba(0, 0, 0, .16), transparent) 100% 0 / .6rem 100% no-repeat scroll;
  }
  table.grid th, table.grid td { padding: .15rem .3rem; }
  table.attitudes, table.attitudes tbody { display: block; }
  table.attitudes tr { display: grid; grid-template-columns: 1fr 1fr; margin-bottom: .3rem; }
  table.attitudes th { grid-column: 1 / -1; padding-bottom: 0; }
}
@page { margin: 12mm; }
@media print {
  html { background: none; }
  nav.site { display: none; }
  body {
    margin: 0; max-width: none; padding: 0; box-shadow: none; font-size: 8.5pt; line-height: 1.3;
  }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  header.sheet-title { padding-bottom: .4rem; }
  h1 { font-size: 1.7rem; }
  h2 { margin: 1rem 0 .35rem; }
  h3 { margin: .6rem 0 .2rem; }
  table.facts th, table.facts td { padding-top: .1rem; padding-bottom: .1rem; }
  table.grid th, table.grid td { padding: .05rem .45rem; }
  h2, h3 { break-after: avoid; }
  section, figure, table, .worksheet, .legend { break-inside: avoid; }
  #temperatures { break-inside: auto; }
  /* The two worksheets side by side, each as wide as its figures. */
  #temperatures .side-by-side { flex-wrap: nowrap; gap: 1.2rem; }
  #temperatures .side-by-side > * { flex: none; }
  #temperatures table.grid th, #temperatures table.grid td { padding: .05rem .3rem; }
  table.grid thead th { font-size: .66rem; letter-spacing: 0; }
  figure { margin: .4rem 0 .6rem; }
  #temperatures figure svg { max-height: 100mm; }
  #resources figure svg { max-height: 80mm; }
  #population figure svg { max-height: 60mm; }
  /* The footer goes with the last section, never onto a page of its own. */
  .sheet-end { break-inside: avoid; }
  footer { margin-top: 1rem; }
}
)css";

} // namespace geoscribe
