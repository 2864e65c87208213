#pragma once

// Conversion of a WAV file to the unit's impulse-response format: 44100 Hz, one channel (the file's
// first), 24-bit PCM, at most 1024 samples.
//
// The source is checked before the framework's WAV reader sees it: every chunk must lie inside the
// RIFF form and the form inside the file (odd sizes with their pad byte, which the form's last chunk
// may lack; a form size of 0 or 0xFFFFFFFF, left by streaming writers, runs to the end of the file,
// and so does a "data" chunk in such a form whose size is 0xFFFFFFFF or too large), the first "fmt " chunk must
// describe integer PCM of 8, 16, 24 or 32 bits or 32-bit float in at most 128 channels, at a rate
// from 1000 Hz to 1 MHz. Only the first non-empty "data" chunk is used, and only as many of its
// frames are read as the 1024 output samples depend on, so a long file is not read whole. The result
// is always a complete WAV file (the framework's writer), held in memory or written over a file.
// The IR loader takes the samples alone (irSamplesOf): from the file itself when it is already in
// the unit's format, else from its conversion in memory.

#include <juce_core/juce_core.h>

inline constexpr int kIRSampleRate = 44100;
inline constexpr int kIRMaxSamples = 1024;
inline constexpr int kIRBitsPerSample = 24;

/** Converts the WAV data read from source (from its start) into destination, replacing what it held.
    False, with destination left as it was, when source is not a WAV file that can be converted. */
bool startRecordingWithOutput (juce::InputStream& source, juce::MemoryBlock& destination);

/** The same from a file, which is only read; false for anything but a regular file (opening a FIFO
    named like a WAV file would wait for a writer). */
bool startRecordingWithOutput (const juce::File& source, juce::MemoryBlock& destination);

/** The same into a file: an existing destination file is replaced as a whole, through a temporary
    file beside it. False when source cannot be converted (destination is not touched) or destination
    cannot be written. */
bool startRecordingWithOutput (const juce::File& source, const juce::File& destination);

/** The samples the unit takes from a WAV file: at most 1024 of them as 24-bit little-endian bytes,
    3 each. A file already in the unit's format (plain PCM, 44100 Hz, mono, 24-bit) gives the start
    of its first non-empty "data" chunk as it stands, found by the same checked walk of its chunks;
    any other file gives its conversion's. Empty when the file cannot be converted or yields no
    whole sample. */
juce::MemoryBlock irSamplesOf (juce::InputStream& source);

/** The same from a file, which is only read; empty for anything but a regular file. */
juce::MemoryBlock irSamplesOf (const juce::File& source);
