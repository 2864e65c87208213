#pragma once

// What the settings pages open and show: the manuals of each model, the MIDI mapping document, the
// maker's pages (build settings) and the release notes. The documents are written at build time
// into the data folder's "File/" folder (tools/docgen takes their names from here).

#include <juce_core/juce_core.h>

#include <optional>

namespace settingsdocs
{
enum class ManualLanguage
{
    english,
    chinese,
};

/** The manual of a model (0 ZR300, 1 ZR30) in a language; none for another model. */
std::optional<juce::String> manualFileName (int modelIndex, ManualLanguage language);

/** A document of the data folder's "File/" folder. */
juce::File documentFile (const juce::String& fileName);

/** The MIDI mapping document's file name in the interface language (translate of "MIDI_V01"). */
juce::String mappingDocumentName();

/** Opens a document of the data folder's "File/" folder through the opener; a missing one opens
    nothing, silently. True when something was started. */
bool openDocument (const juce::String& fileName);

/** The maker's about page: the maker's site (build setting ORVANE_MAKER_SITE_BASE) + "/about?type=1". */
juce::String aboutPageAddress();

/** "mailto:" + the support address (build setting ORVANE_SUPPORT_MAIL). */
juce::String supportMailAddress();

/** Release notes larger than this are not shown (the file is ours; a bigger one is a broken install). */
constexpr juce::int64 kReleaseNotesMaxBytes = 256 * 1024;

/** The release notes' file in the interface language (translate of "Orvane Editor Release Note.txt"). */
juce::File releaseNotesFile();

/** The text the release-notes page shows: the file as UTF-8 (a leading byte-order mark dropped), or a
    short translated notice when the file is missing, not a regular file, unreadable, not UTF-8 text
    (checked over the whole file: a NUL byte, an overlong or surrogate sequence, a cut one) or above
    `maxBytes`. */
juce::String releaseNotesText (const juce::File& file, juce::int64 maxBytes = kReleaseNotesMaxBytes);
} // namespace settingsdocs
