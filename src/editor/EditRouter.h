#pragma once

// The one listener of the views' listener interfaces. It turns what the user did in a view into a
// change of the current patch or the library and the user command that tells the unit
// (device/UserCommands.h), then asks the editor screen (its Shell) to show the result or to open
// what the gesture needs. It never writes an address or builds a payload itself.
//
//   event                           model                               unit                  screen
//   tile clicked                    -                                   module's effect again showModule
//   tile switch                     slot switch, modified if new        module switch         -
//   effect picked                   slot rebuilt at defaults, modified  effect type           showEffect
//   IR menu Delete (codes 144-153)  the IR's name emptied               IR delete             refreshEffectList
//   IR menu Rename (codes 144-153)  -                                   -                     openIRNameDialog
//   IR name confirmed (144-153)     the IR's name                       IR rename             refreshEffectList,
//                                                                                             closeAllWindows
//   patch selected                  edit buffer := library patch        bank select, program  showCurrentPatch
//   list menu Copy                  copiedPreset := current             -                     -
//   list menu Paste (user row)      once the unit has stored it:        the copy uploaded     uploadToUserSlot;
//                                   user slot := copy, then selected    into the slot; bank   then as Save
//                                                                       select, program
//   list menu Import/Export/Rename  as the header bar's buttons
//   Save / Rename confirmed (s)     current named, stored as user s,    save, name; bank      refreshPatchList,
//                                   then selected                       select, program       closeAllWindows,
//                                                                                             showCurrentPatch,
//                                                                                             showListSelection
//   header: name edited             user patch of the current ID        (sent by the header)  refreshPatchList
//   header: previous / next         -                                   -                     stepPatchList
//   header: control, save, import,  -                                   -                     the window, dialog
//     export, rename                                                                          or menu; a notice
//                                                                                             for factory rename
//   Save, Rename (buttons, list     -                                   -                     askToWaitForUpload:
//     menu, confirmed) while an                                                               refused, the user
//     upload of patches runs                                                                  asked to wait
//   volume slider (changed value)   volume, modified                    CC 7                  -
//   an edit of the current patch    -                                   -                     showModifiedMark
//
// It listens to the current patch and its CTRL/EXP block whichever patch is current. Message thread.

#include "editor/RenameAndSaveIRListener.h"
#include "editor/RenameAndSaveListener.h"
#include "model/CurrentPresetRegistration.h"
#include "model/PresetManager.h"
#include "views/EffectSelectListener.h"
#include "views/ItemSelectListener.h"
#include "views/PresetControllerViewListener.h"
#include "views/PresetSelectListener.h"

#include <functional>
#include <memory>

class AlgorithmModel;
class DataManager;

class EditRouter : public ItemSelectListener,
                   public EffectSelectListener,
                   public PresetSelectListener,
                   public PresetControllerViewListener,
                   public RenameAndSaveListener,
                   public RenameAndSaveIRListener,
                   public PresetListener
{
public:
    /** Which patch-name dialog to open. */
    enum class NameDialog
    {
        save,
        rename,
    };

    /** What the editor screen (MainView) does for the router: its views show the result, its windows,
        dialogs and menus open. Nothing here sends to the unit. */
    class Shell
    {
    public:
        virtual ~Shell() = default;

        /** The current patch from FX1: tile FX1 selected, captions, chain order, FX1's effect list,
            description and generic page, header bar, volume slider, background. */
        virtual void showCurrentPatch() = 0;
        /** A module selected for editing: its effect list with `entry` selected, the description and
            the page of `entry` (null: the module's effect has no catalogue entry). */
        virtual void showModule (MODULETYPE module, const AlgorithmModel* entry) = 0;
        /** The selected module took `entry`: its tile caption, description and page. */
        virtual void showEffect (const AlgorithmModel& entry) = 0;
        /** The patch list's row of the current patch shows (or drops) its "*". */
        virtual void showModifiedMark (bool modified) = 0;
        /** The patch list's rows again from the library (names changed). */
        virtual void refreshPatchList() = 0;
        /** The patch list marks this patch selected, telling nobody. */
        virtual void showListSelection (PresetsType bank, int id) = 0;
        /** The patch list moves its selection one row (-1 up, +1 down) and reports it as a selection. */
        virtual void stepPatchList (int rows) = 0;
        /** The effect picker's rows again from the catalogue (an IR name changed). */
        virtual void refreshEffectList() = 0;

        virtual void closeAllWindows() = 0;
        virtual void openCtrlExpWindow() = 0;
        virtual void openPatchNameDialog (NameDialog dialog) = 0;
        virtual void openIRNameDialog (const juce::String& currentName, int code) = 0;
        virtual void startImport() = 0;
        virtual void showExportMenu() = 0;
        /** Whether an upload of patches runs now; when one does, the user has been asked to wait
            until it has finished. */
        virtual bool askToWaitForUpload() = 0;
        /** Uploads a patch record into user slot `slot` of the unit; `finished` runs once when the
            upload has ended, with whether the unit stored it. False, and nothing sent, while another
            upload runs (the screen has told the user). */
        virtual bool uploadToUserSlot (int slot, const juce::Array<juce::uint8>& record,
                                       std::function<void (bool stored)> finished) = 0;
        /** A warning notice; the text is not yet translated. */
        virtual void showWarning (const juce::String& text) = 0;
    };

    EditRouter (Shell& shell, PresetManager& library, DataManager& catalogue);

    /** Makes library patch `id` of a bank the current patch, in the editor and on the unit; false,
        and nothing done, when the bank has no such patch. */
    bool select (PresetsType bank, int id);
    /** The volume slider's value, whole numbers. */
    void volumeChanged (int volume);

    /** The copy the list's Copy took; null before the first. */
    const PresetModel* copiedPatch() const { return copiedPreset.get(); }

    void itemSelected (juce::Component* tile) override;
    void itemStateChanged (juce::Component* tile) override;
    void effectSelected (juce::Component* view) override;
    void effectMenuSelected (juce::Component* view, int row, int itemId) override;
    void presetSelected (juce::Component* preset) override;
    void presetMenuSelected (juce::Component* preset, int itemId) override;
    void presetValueChanged() override;
    void saveItem (juce::String name, juce::String slot) override;
    void renameIR (juce::String name, int effectCode) override;
    void presetNameChanged (juce::Component* source, juce::String name) override;
    void previousPresetChoose (juce::Component* source) override;
    void nextPresetChoose (juce::Component* source) override;
    void controlPresetChoose (juce::Component* source) override;
    void renamePresetChoose (juce::Component* source) override;
    void savePresetChoose (juce::Component* source) override;
    void importPresetChoose (juce::Component* source) override;
    void exportPresetChoose (juce::Component* source) override;

private:
    PresetModel& current() const { return *library.currentPreset; }
    void renameUserPatch (int slot, const juce::String& name);
    void paste (int slot);
    /** The unit holds `patch` in user slot `slot`: so does the library, and the slot is selected. */
    void storePasted (const PresetModel& patch, int slot);

    Shell& shell;
    PresetManager& library;
    DataManager& catalogue;
    std::unique_ptr<PresetModel> copiedPreset;
    /** Last: goes first. */
    CurrentPresetRegistration currentPatch;

    JUCE_DECLARE_NON_COPYABLE (EditRouter)
};
