// Marks a Polish text as one to translate.  KOLIDAR_TEXT(context, text) is
// the text itself; lupdate reads the macro as QT_TRANSLATE_NOOP (see
// scripts/update-translations) and collects every marked text, under its
// context, into the translation files in translations/.  Showing a marked
// text goes through appearance::Translated with the same context.
#pragma once

#define KOLIDAR_TEXT(context, text) text
