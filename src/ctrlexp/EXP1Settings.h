#pragma once

#include "ctrlexp/ExpPedalPage.h"

/** The "EXP 1 Settings" page: the targets of expression pedal 1 (EXP items 1-4) and its volume row. */
class EXP1Settings : public ExpPedalPage
{
public:
    /** The patch is not used: the page always edits the edit buffer. */
    explicit EXP1Settings (ReportSource& reports, PresetModel* ignored = nullptr)
        : ExpPedalPage (reports, 0, "exp1_bg.png")
    {
        juce::ignoreUnused (ignored);
    }
};
