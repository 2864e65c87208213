/*
 * Shows one patch in a bar and turns clicks and typed text into listener calls or unit commands.
 * One table describes the picture buttons, and the constructor, the layout and the click handler
 * all walk it. updateWithPreset fills the labels quietly, so labelTextChanged stands for a user's
 * edit and leads to commitName or commitTempo. Tempo reports replace the held patch with the
 * library's current one before the label is written again. Positions are given for scale 1 and
 * multiplied by the shared UI scale at layout and paint time.
 */
#include "views/PresetControllerView.h"

#include "device/UserCommands.h"
#include "model/ConstVar.h"
#include "model/PatchLabels.h"
#include "model/PatchNames.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

namespace
{
using Operation = void (PresetControllerViewListener::*) (juce::Component*);

/** One picture button of the bar: its member, component name, picture base name (translated),
    the listener operation of a click and its place on the 780 x 37 bar. */
struct ButtonSpec
{
    juce::ImageButton PresetControllerView::*button;
    const char* name;
    const char* picture;
    Operation operation;
    juce::Rectangle<int> bounds;
};

// A row here is all that connects a button member to its picture, its place and its listener
// operation; a button without a row would be neither shown nor heard.
const ButtonSpec buttonSpecs[] = {
    {&PresetControllerView::previousButton,
     "previous",
     "previous",
     &PresetControllerViewListener::previousPresetChoose,
     {192, 3, 32, 32}},
    {&PresetControllerView::nextButton,
     "next",
     "next",
     &PresetControllerViewListener::nextPresetChoose,
     {226, 3, 32, 32}},
    {&PresetControllerView::controlButton,
     "control",
     "CTRL_EXP",
     &PresetControllerViewListener::controlPresetChoose,
     {266, 3, 64, 31}},
    {&PresetControllerView::renameButton,
     "rename",
     "RenameBtn",
     &PresetControllerViewListener::renamePresetChoose,
     {338, 3, 74, 31}},
    {&PresetControllerView::saveButton,
     "save",
     "SaveBtn",
     &PresetControllerViewListener::savePresetChoose,
     {419, 3, 62, 31}},
    {&PresetControllerView::importButton,
     "import",
     "importBtn",
     &PresetControllerViewListener::importPresetChoose,
     {489, 3, 72, 31}},
    {&PresetControllerView::exportButton,
     "export",
     "export",
     &PresetControllerViewListener::exportPresetChoose,
     {569, 3, 72, 31}},
};

const juce::Rectangle<int> numberBounds{10, 1, 50, 34};
const juce::Rectangle<int> nameBounds{63, 5, 123, 27};
const juce::Rectangle<int> tempoBounds{704, 7, 47, 21};
const juce::Rectangle<int> tempoPicture{645, 4, 110, 27};
const juce::Rectangle<int> screenPicture{9, 0, 252, 37};

constexpr float kNumberFont = 15.0f;
constexpr float kNameFont = 14.0f;
constexpr float kTempoFont = 12.0f;

const juce::Colour editingBackground{0xff181817};

juce::Rectangle<int> scaled (juce::Rectangle<int> r)
{
    // Each number is cut to a whole pixel on its own: at scale 1.5 the name field {63, 5, 123, 27}
    // becomes {94, 7, 184, 40}.
    const auto s = ConstVar::getInstance()->scale;
    return {(int)((float)r.getX() * s), (int)((float)r.getY() * s), (int)((float)r.getWidth() * s),
            (int)((float)r.getHeight() * s)};
}

juce::String tempoText (int bpm)
{
    // The text shows the held tempo, which can differ from the one stored in the patch.
    return juce::String (commands::heldTempo (bpm)) + juce::translate ("BPM");
}

void styleLabel (juce::Label& label, juce::Justification justification)
{
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    label.setColour (juce::Label::backgroundWhenEditingColourId, editingBackground);
    label.setColour (juce::Label::outlineWhenEditingColourId, lookColours::gold);
}
} // namespace

PresetControllerView::PresetControllerView (PresetManager& libraryToShow, ReportSource& reports)
    : library (libraryToShow)
{
    numberLabel.setText ("P01-1", juce::dontSendNotification);
    styleLabel (numberLabel, juce::Justification::centred);
    addAndMakeVisible (numberLabel);

    styleLabel (nameLabel, juce::Justification::centredLeft);
    // One click opens the editor, a double click is not needed, and losing the focus keeps the
    // typed text instead of discarding it.
    nameLabel.setEditable (true, false, false);
    nameLabel.addListener (this);
    addAndMakeVisible (nameLabel);

    for (const auto& spec : buttonSpecs)
    {
        auto& button = this->*spec.button;
        button.setName (spec.name);
        setButtonPictures (button, juce::translate (spec.picture));
        button.addListener (this);
        addAndMakeVisible (button);
    }

    styleLabel (tempoLabel, juce::Justification::centred);
    tempoLabel.setEditable (true, false, false);
    tempoLabel.addListener (this);
    addAndMakeVisible (tempoLabel);

    applyFonts();
    // Joined only after the labels are set up, because a tempo report writes to tempoLabel.
    reportRegistration = reports.joinReports (*this);
}

PresetControllerView::~PresetControllerView()
{
    nameLabel.removeListener (this);
    tempoLabel.removeListener (this);
}

ListenerRegistration PresetControllerView::joinListeners (PresetControllerViewListener& listener)
{
    listeners.add (&listener);
    // The registration's callback refers to the listener itself, so the registration has to end
    // before the listener is destroyed.
    return listenersLifetime.registration ([this, &listener] { listeners.remove (&listener); });
}

//==============================================================================
void PresetControllerView::updateWithPreset (std::shared_ptr<PresetModel> preset)
{
    // A null patch leaves the bar as it was, still holding and editing the previous one.
    if (preset == nullptr)
        return;
    // Taking a share keeps the patch alive for as long as the bar edits it, even if the library
    // moves on to another.
    currentPreset = std::move (preset);
    const auto& patch = *currentPreset;

    tempoLabel.setText (tempoText (patch.tempo), juce::dontSendNotification);
    // The unit already has this tempo with the patch, so the command only brings the editor's own
    // state into line.
    commands::followPatchTempo (library, patch.tempo);
    numberLabel.setText (patchLabel (patch.presetsType, patch.ID), juce::dontSendNotification);
    // An unnamed patch shows no name: the field must not offer the previous patch's.
    nameLabel.setText (patch.name, juce::dontSendNotification);

    // Renaming needs a user patch that is not deleted, importing only a user patch, exporting any
    // patch that is not deleted. A deleted user patch can therefore still be imported over.
    const bool user = patch.presetsType != PRESETS_FACTORY;
    nameLabel.setEditable (user && !patch.deleted, false, false);
    renameButton.setEnabled (user && !patch.deleted);
    importButton.setEnabled (user);
    exportButton.setEnabled (!patch.deleted);
}

void PresetControllerView::showTempoOfEditBuffer()
{
    // Later edits go to this patch too, not just the tempo text. The label, the name and the
    // enabled buttons stay as updateWithPreset left them. The library must have a current patch
    // here, as it is read at once.
    currentPreset = library.currentPreset;
    tempoLabel.setText (tempoText (currentPreset->tempo), juce::dontSendNotification);
}

void PresetControllerView::patchTempoChanged()
{
    showTempoOfEditBuffer();
}

void PresetControllerView::globalChanged (GlobalParamType type)
{
    if (type == GLOBAL_TEMPO)
        showTempoOfEditBuffer();
}

//==============================================================================
void PresetControllerView::editorShown (juce::Label* label, juce::TextEditor& editor)
{
    // A label makes a new text editor for each edit, so the restrictions have to be set every time
    // one opens.
    if (label == &nameLabel)
        editor.setInputRestrictions (patch_names::kMaxLength, patch_names::nameCharacters());
}

void PresetControllerView::labelTextChanged (juce::Label* label)
{
    // The fields can be opened before the first patch has arrived; there is nothing to edit then.
    if (currentPreset == nullptr)
        return;
    if (label == &nameLabel)
        commitName();
    else if (label == &tempoLabel)
        commitTempo();
}

void PresetControllerView::commitName()
{
    auto& patch = *currentPreset;
    const auto name = patch_names::typedName (nameLabel.getText());
    const bool renamable = patch.presetsType != PRESETS_FACTORY && !patch.deleted;
    // The refusal callback is asked last, so it runs only for a name that would otherwise really
    // be stored and sent.
    if (name.isEmpty() || name == patch.name || !renamable || (renameRefused && renameRefused()))
    {
        nameLabel.setText (patch.name, juce::dontSendNotification);
        return;
    }
    // typedName may have changed what was typed, so the field is rewritten to match what the patch
    // is about to hold.
    nameLabel.setText (name, juce::dontSendNotification);
    patch.name = name;
    commands::renamePatch (patch.ID, name);

    // A listener may delete the bar. The checker then ends the round, and nothing after the call
    // touches a member.
    juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker,
                           [this, &name] (PresetControllerViewListener& l) { l.presetNameChanged (this, name); });
}

void PresetControllerView::commitTempo()
{
    const int bpm = commands::tempoFromText (tempoLabel.getText());
    // Written back even when the tempo is unchanged, so the field returns to number and unit:
    // typing 300 shows 250 followed by the unit text.
    tempoLabel.setText (tempoText (bpm), juce::dontSendNotification);
    // Compared with the stored tempo, not the displayed one. A patch storing 20 shows 40, and
    // committing that 40 counts as a change and is sent.
    if (bpm != currentPreset->tempo)
        commands::setPatchTempo (library, bpm);
}

void PresetControllerView::buttonClicked (juce::Button* button)
{
    for (const auto& spec : buttonSpecs)
    {
        if (button != &(this->*spec.button))
            continue;
        juce::Component::BailOutChecker checker (this);
        listeners.callChecked (checker,
                               [this, &spec] (PresetControllerViewListener& l) { (l.*spec.operation) (this); });
        // The bar may be gone once the listeners have run, so the loop must not go on to the next
        // row, which would read a member.
        return;
    }
}

//==============================================================================
void PresetControllerView::applyFonts()
{
    numberLabel.setFont (scaledFont (kNumberFont));
    nameLabel.setFont (scaledFont (kNameFont));
    tempoLabel.setFont (scaledFont (kTempoFont));
}

void PresetControllerView::handleCommandMessage (int id)
{
    // Other ids are ignored. The scale can change without the bar's own bounds changing, in which
    // case resized would not run.
    if (id == kRelayoutCommand)
        applyFonts();
}

void PresetControllerView::paint (juce::Graphics& g)
{
    // The tempo picture contains wording, so its file name goes through the translation; the
    // screen picture has one file for all languages.
    pictures.draw (g, "Background/" + juce::translate ("tempo.png"), scaled (tempoPicture));
    pictures.draw (g, "Background/preset_screen.png", scaled (screenPicture));
}

void PresetControllerView::resized()
{
    numberLabel.setBounds (scaled (numberBounds));
    nameLabel.setBounds (scaled (nameBounds));
    for (const auto& spec : buttonSpecs)
        (this->*spec.button).setBounds (scaled (spec.bounds));
    tempoLabel.setBounds (scaled (tempoBounds));
    // The editor posts its relayout id after every layout; a bar laid out alone takes its fonts here.
    applyFonts();
}
