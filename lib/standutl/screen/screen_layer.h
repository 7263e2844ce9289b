// Included by every header of the screen and the dialogues. A part that must build without them
// (the rules of the programs) is compiled with STANDUTL_NO_SCREEN, so that reaching for the
// screen there, however indirectly, stops the build.
#pragma once

#ifdef STANDUTL_NO_SCREEN
#error "this part builds without the screen: tell and ask through standutl::RuleProgress"
#endif
