// What both of the page's WebAssembly cores (the main screen's, and the
// lab's) do alike at their edge: an event's outcome handed to the page as
// bits (web/page_constants.h), and the texts of the language the page shows.
#pragma once

#include "control/outcome.h"

namespace web {

// The outcome's parts as the page reads them; the front end applies them in
// one function.
int OutcomeBits(const control::Outcome& outcome);

// One text of the page's language, by context and Polish source: every text
// the core composes afterwards uses it.  Null pointers are ignored.
void AddPageTranslation(const char* context, const char* polish, const char* text);
// Back to Polish, the program's own language.
void ClearPageTranslations();

}  // namespace web
