#pragma once

// The few model values the connection itself needs.

namespace deviceaccess
{
/** The MIDI channel of the global settings, on which the editor sends its channel messages. */
int globalMidiChannel();
} // namespace deviceaccess
