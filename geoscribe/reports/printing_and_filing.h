// The report on paper and in the star-system file: all seven pages in their printed form, sent
// to the printer with a closing form feed, or appended to a .STM file after one empty line, so
// that the file keeps the world's survey beside the layout it came from.
#pragma once

#include "geoscribe/reports/report_sink.h"
#include "geoscribe/world_record.h"
#include "standutl/host/environment.h"

#include <string>
#include <string_view>

namespace standutl {
struct Context;
}

namespace geoscribe {

// Writes pages 1 to 7 in their printed form to the sink (no menu lines, the header on page 1
// only, the generation date at the end).
void write_printed_pages(standutl::Context& context, WorldRecord& world, TextSink& sink);

// The seven pages as the printer gets them, without the closing form feed; lines end in CR LF.
std::string printed_pages_text(standutl::Context& context, WorldRecord& world);

// What filing appends to a star-system file: one empty line, then the seven printed pages.
std::string filing_block(standutl::Context& context, WorldRecord& world);

// The file selector's title for filing: "Give name of file to add survey to (" + name + ")",
// or the name alone when that is longer than 80 characters, cut to 79 when the name is too.
std::string survey_file_title(std::string_view world_name);

// Where the printer puts the report, as the user knows it: "Printed to PRN.TXT", the file of
// PRINTER_FILE, or "Printed with " and the command of PRINTER_COMMAND.
std::string printed_notice(const standutl::Environment& environment);

// Where a filed report went: "Filed in " and the chosen file, without the "A:\\" of drive A.
std::string filed_notice(std::string_view dos_path);

// The printed pages to the printer, with a closing form feed. Returns printed_notice, or nothing
// (after a notice) when the printer cannot be reached.
std::string print_sheet_text(standutl::Context& context, std::string_view pages);

// The filing block to a star-system file chosen in the file selector. Returns filed_notice, or
// nothing when the choice there was empty or (after a notice) the file cannot be written; the
// file then is as it was.
std::string file_sheet_text(standutl::Context& context, std::string_view world_name,
                            std::string_view block);

// choice "P": the whole report to the printer. "A": a star-system file chosen in the file
// selector gets the filing block. Returns where the report went, or nothing when it went nowhere.
std::string print_or_file_report(standutl::Context& context, WorldRecord& world,
                                 std::string_view choice);

} // namespace geoscribe
