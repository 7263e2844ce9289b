// The vehicle program's writers for the table of file_writers_test.cpp: how the old files of each
// are laid on drive A, and the operation that writes. A save writes the design file, the profile
// and then the description list; a batch puts a whole directory in place at its end, and a batch
// stopped by a failure changes no file of it.
#pragma once

#include "test_host.h"

namespace crash_safety::vehicle {

using testing_support::TestHost;

// A sample design with an older profile and older descriptions beside it.
void lay_jeep(TestHost& host);
// "R" on the menu: the design file, its profile, the description list.
void resave_from_the_menu(TestHost& host);
// The sample design with notes beside it.
void lay_jeep_with_notes(TestHost& host);
// "1" with a new name: the design file, the notes copied from the old name, the profile, the
// description list.
void save_under_a_new_name(TestHost& host);
// The profile step alone, as a save ends.
void write_the_profile(TestHost& host);

// Three sample designs in A:\DESIGNS, laid as lay_jeep lays one.
void lay_designs(TestHost& host);
// "5" over A:\DESIGNS: every design, its profile and the directory's description list.
void batch_over_a_directory(TestHost& host);
// The designs, and old help-source files in A:\HELP with an index of a class no more.
void lay_designs_and_help_sources(TestHost& host);
// "5" building the help-source files in A:\HELP.
void feeder_batch(TestHost& host);

// A DIRS.MOT listing directories without designs.
void lay_directory_list(TestHost& host);
// "%": the list kept as it stands (F10) is written back; its directories hold no designs.
void block_batch(TestHost& host);

void lay_notes(TestHost& host);
// The notes editor's save.
void save_notes(TestHost& host);

// The sample design and an older state file.
void lay_jeep_and_state(TestHost& host);
// The hand-over state, as "Main Menu" writes it.
void write_state(TestHost& host);

} // namespace crash_safety::vehicle
