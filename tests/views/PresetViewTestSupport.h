#pragma once

// What the patch list and header bar tests share: a report source the test speaks for, recording
// listeners of both views, and a library whose names the test chooses.

#include "look/LookTestSupport.h"
#include "device/ReportListener.h"
#include "model/ConstVar.h"
#include "model/PresetManager.h"
#include "views/PresetControllerViewListener.h"
#include "views/PresetSelectListener.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace views_test
{
/** Stands for the editor's report router: the test tells the joined views what the unit reported. */
class FakeReports : public ReportSource
{
public:
    ListenerRegistration joinReports (ReportListener& listener) override { return views.join (listener); }

    template <typename Fn> void tell (Fn&& fn) { views.call (std::forward<Fn> (fn)); }

    int joined() const { return views.size(); }

private:
    RegisteredListeners<ReportListener> views;
};

/** A patch as a listener saw it (the list's copy goes when the call returns). */
struct SeenPatch
{
    PresetsType bank;
    int id;
    bool operator== (const SeenPatch& other) const { return bank == other.bank && id == other.id; }
};

inline std::ostream& operator<< (std::ostream& os, const SeenPatch& p)
{
    return os << (p.bank == PRESETS_USER ? "user " : "factory ") << p.id;
}

inline SeenPatch seen (const juce::Component* preset)
{
    const auto* patch = dynamic_cast<const PresetModel*> (preset);
    return patch == nullptr ? SeenPatch{PRESETS_FACTORY, -1} : SeenPatch{patch->presetsType, patch->ID};
}

class RecordingSelectListener : public PresetSelectListener
{
public:
    void presetSelected (juce::Component* preset) override
    {
        selections.push_back (seen (preset));
        if (onSelected)
            onSelected();
    }
    void presetMenuSelected (juce::Component* preset, int itemId) override
    {
        menuChoices.push_back ({seen (preset), itemId});
    }

    std::vector<SeenPatch> selections;
    std::vector<std::pair<SeenPatch, int>> menuChoices;
    std::function<void()> onSelected;
};

class RecordingHeaderListener : public PresetControllerViewListener
{
public:
    void presetNameChanged (juce::Component*, juce::String name) override { calls.add ("name " + name); }
    void previousPresetChoose (juce::Component*) override { record ("previous"); }
    void nextPresetChoose (juce::Component*) override { record ("next"); }
    void controlPresetChoose (juce::Component*) override { record ("control"); }
    void renamePresetChoose (juce::Component*) override { record ("rename"); }
    void savePresetChoose (juce::Component*) override { record ("save"); }
    void importPresetChoose (juce::Component*) override { record ("import"); }
    void exportPresetChoose (juce::Component*) override { record ("export"); }

    juce::StringArray calls;
    std::function<void()> onCall;

private:
    void record (const juce::String& call)
    {
        calls.add (call);
        if (onCall)
            onCall();
    }
};

/** Names every patch of both banks "Factory n" / "User n" (n = ID + 1), then the given ones. */
inline void nameLibrary (PresetManager& library,
                         std::initializer_list<std::tuple<PresetsType, int, const char*>> names = {})
{
    for (int id = 0; id < PresetManager::patchesPerBank; ++id)
    {
        library.factoryPresets[id]->name = "Factory " + juce::String (id + 1);
        library.userPresets[id]->name = "User " + juce::String (id + 1);
        library.factoryPresets[id]->deleted = library.userPresets[id]->deleted = false;
    }
    for (const auto& [bank, id, name] : names)
        library.bankOf (bank)[id]->name = name;
}

/** The library's current patch, as the unit reported it. */
inline void makeCurrent (PresetManager& library, PresetsType bank, int id)
{
    ASSERT_TRUE (library.setCurrentPreset (bank, id + 1));
}

using looktest::ScopedScale;
} // namespace views_test
