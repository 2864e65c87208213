#pragma once

#include "ctrlexp/ExpPedalPage.h"

/** The "EXP 2 Settings" page: the targets of expression pedal 2 (EXP items 5-8); no volume row. */
class EXP2Settings : public ExpPedalPage
{
public:
    /** The patch is not used: the page always edits the edit buffer. */
    explicit EXP2Settings (ReportSource& reports, PresetModel* ignored = nullptr)
        : ExpPedalPage (reports, 1, "exp2_bg.png")
    {
        juce::ignoreUnused (ignored);
    }
};
