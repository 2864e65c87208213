/*
 * Shows and edits the cabinet effect of a patch: three positions, a microphone type and the
 * effect's knobs. Stored values come in from a whole patch or from a single refreshed parameter
 * and are shown without notifications, so that showing a value is not taken for an edit. User
 * input from the ball, the fields, the knobs and the type box goes the other way, through one edit
 * function into the patch. The three position percents are the shared state: the ball's place, its
 * picture and the crossing lines are all derived from them.
 */
#include "views/CabView.h"

#include "model/DataAttributes.h"
#include "model/DataManager.h"
#include "model/SizeDefine.h"
#include "widgets/CustomTextEditor.h"
#include "widgets/Pictures.h"

using data_attributes::truncToInt;
using namespace parameter_edits;

namespace
{
constexpr int kMicTypeIndex = 0;
/** Where the cabinet square lies (not scaled), its side at scale 1, and the ball's side. */
constexpr int kAreaX = 33, kAreaY = 15;
constexpr float kAreaSide = 205.0f;
constexpr int kBallSide = 50;
constexpr int kMaxPercent = 100;
constexpr int kFieldCharacters = 3;

const char* const kPositionNames[] = {"Position X", "Position Y", "Position Z"};
// Zero-based parameter indexes for X, Y and Z, used when the effect has no text editor of that
// name.
const int kDefaultPositionIndexes[] = {2, 3, 4};

int areaSide()
{
    return scaled (kAreaSide);
}

/** The leading decimal digits of a field's text (none gives 0), held to 0..100. */
int percentFromText (const juce::String& text)
{
    int value = 0;
    // Capping at 101 on each digit keeps a long number from overflowing while still marking it as
    // too large: "999" runs 9, 99, 101 and ends as 100. The first character that is no digit stops
    // the loop.
    for (auto p = text.getCharPointer(); p.isDigit(); ++p)
        value = juce::jmin (10 * value + (int)(*p - '0'), kMaxPercent + 1);
    return juce::jmin (value, kMaxPercent);
}

/** Whether a position field or the ball can show a stored value (a NaN it cannot). */
bool isShowable (float stored)
{
    // Both comparisons are false for a NaN. The test is on the untruncated value, so 100.5 is
    // refused too.
    return stored >= 0.0f && stored <= (float)kMaxPercent;
}

/** The marker in a field; focused, the field selects it, so typing replaces it. */
void showMarker (juce::TextEditor& field)
{
    no_value::showIn (field);
    field.setSelectAllWhenFocused (true);
}
} // namespace

//==============================================================================
int micPictureNumber (int z)
{
    // Bands of five, but 45..54 all show 10 and 70..79 show 15; exactly 80 has its own picture.
    if (z < 45)
        return juce::jmax (0, z) / 5 + 1;
    if (z < 55)
        return 10;
    // Gives 12 for 55..59, 13 for 60..64 and 14 for 65..69; 11 is never returned.
    if (z < 70)
        return z / 5 + 1;
    if (z < 80)
        return 15;
    if (z == 80)
        return 17;
    // Only 81..89 reach this line, since 80 has been taken above.
    if (z < 90)
        return 18;
    if (z < 95)
        return 19;
    return 20;
}

juce::Image getMicImage (int z)
{
    const auto picture = loadPicture ("Cab_mic/" + juce::String (micPictureNumber (z)) + ".png");
    // A picture that did not load gives an empty image instead of being rescaled.
    if (!picture.isValid())
        return {};
    return picture.rescaled (100, 100, juce::Graphics::mediumResamplingQuality);
}

//==============================================================================
CabView::CabView (ReportSource& reports)
    : CabView (reports, DataManager::instance()->getEffectsArray ("CAB")[0])
{
}

CabView::CabView (ReportSource& reports, AlgorithmModel* entry)
    : unitReports (*this, reports)
{
    addAndMakeVisible (ballArea);
    ballArea.addAndMakeVisible (ball);
    ball.addListener (this);

    addAndMakeVisible (micTypeBox);
    micTypeBox.setLookAndFeel (&comboLookAndFeel);
    micTypeBox.onChange = [this] { micTypeChosen(); };

    const std::pair<juce::Label*, juce::String> labels[] = {{&positionXLabel, juce::translate ("X")},
                                                            {&positionYLabel, juce::translate ("Y")},
                                                            {&positionZLabel, juce::translate ("Z")}};
    for (const auto& [label, text] : labels)
    {
        addAndMakeVisible (*label);
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setText (text, juce::dontSendNotification);
    }
    for (auto* editor : {&positionXEditor, &positionYEditor, &positionZEditor})
    {
        addAndMakeVisible (*editor);
        editor->setInputRestrictions (kFieldCharacters, "0123456789");
        editor->setJustification (juce::Justification::centredLeft);
        editor->addListener (this);
    }
    addAndMakeVisible (micTypeImage);

    // Makes the model's copy, which the type list below is read from, so it has to come first.
    setupUpdate (entry);
    if (algorithmModel != nullptr)
        if (auto* selector = algorithmModel->comboxes[0])
            for (int i = 0; i < selector->items.size(); ++i)
            {
                // Item ids are the index plus one, because a combo box uses id 0 for no selection.
                // The names are kept in the same order, so that id less one finds the name again.
                micTypeBox.addItem (selector->items[i]->Name, i + 1);
                micTypeNames.add (selector->items[i]->Name);
            }
}

CabView::~CabView()
{
    ball.removeListener (this);
    // The box must let go of the look-and-feel before that object is destroyed.
    micTypeBox.setLookAndFeel (nullptr);
    setupUpdate (nullptr);
}

bool CabView::hasEffect() const
{
    return algorithmModel != nullptr && algorithmModel->Name.isNotEmpty();
}

int& CabView::position (Axis axis)
{
    return axis == axisX ? positionX : axis == axisY ? positionY : positionZ;
}

juce::TextEditor& CabView::field (Axis axis)
{
    return axis == axisX ? positionXEditor : axis == axisY ? positionYEditor : positionZEditor;
}

// Looks up the effect's own text editor for the axis and falls back on the default index.
// Parameter ids count from 1 and indexes from 0, so id 3 gives index 2.
int CabView::parameterIndexOf (Axis axis) const
{
    int index = kDefaultPositionIndexes[axis];
    if (algorithmModel != nullptr)
        for (auto* holder : algorithmModel->textEditors)
            if (holder->Name.equalsIgnoreCase (kPositionNames[axis]))
                index = paramIdOf (*holder) - 1;
    return index;
}

// Returns false without touching anything when there is no patch or no effect; the null tests must
// stay ahead of the call that dereferences both.
bool CabView::edit (int index, int value)
{
    auto* patch = getPresetModel();
    return patch != nullptr && algorithmModel != nullptr &&
           editParameter (*patch, MODULE_CAB, algorithmModel->effectCode(), index, value);
}

//==============================================================================
void CabView::setupUpdate (AlgorithmModel* entry)
{
    // The old model's knobs are detached while it is still held; once the pointer is replaced they
    // can no longer be reached from here.
    if (algorithmModel != nullptr)
        for (auto* knob : algorithmModel->knobs)
        {
            knob->removeListener (this);
            knobBoxes.remove (*knob);
            removeChildComponent (knob);
        }
    // The module stays at -1 during the swap and gets its real number as the last step, when the
    // new controls are in place. With a null entry it remains -1.
    unitReports.setModule (-1);
    algorithmModel = privateCopyOf (entry);
    repaint();
    if (algorithmModel == nullptr)
        return;

    for (auto* knob : algorithmModel->knobs)
    {
        addAndMakeVisible (knob);
        knob->addListener (this);
        knobBoxes.add (*knob);
    }
    // Until a patch is shown, the fields and the ball show the effect's defaults.
    for (auto axis : {axisX, axisY, axisZ})
        for (auto* holder : algorithmModel->textEditors)
            if (holder->Name.equalsIgnoreCase (kPositionNames[axis]))
                showPosition (axis, (float)juce::jlimit (0, kMaxPercent, truncToInt (holder->DefaultValue)));
    placeBall();
    unitReports.setModule (moduleNumberOf (algorithmModel->Module));
}

// A null patch, or no effect, leaves the display as it was. Parameters are matched to knobs by
// name, ignoring case, whereas a single refresh matches them by id.
void CabView::updateValue (PresetModel* patch)
{
    if (algorithmModel == nullptr || patch == nullptr)
        return;
    presetModel = patch;
    auto* slot = patch->effects[MODULE_CAB];
    for (auto* param : slot->params)
    {
        for (auto* knob : algorithmModel->knobs)
            if (knob->Name.equalsIgnoreCase (param->name))
                setKnob (*knob, param->value);
        showStored (*param);
    }
    // Placed once after the loop, because several parameters may have changed the position.
    placeBall();
}

void CabView::setKnob (ZKKnob& knob, float stored)
{
    const auto shown = displayValueOf (knob, stored);
    // Without a notification, so a stored value does not return through sliderValueChanged as a
    // user's edit.
    knob.setValue (shown, juce::dontSendNotification);
    knobBoxes.show (knob, canShow (knob, shown));
    knob.repaint();
}

void CabView::showStored (const PresetParamModel& param)
{
    for (auto axis : {axisX, axisY, axisZ})
        if (param.name.equalsIgnoreCase (kPositionNames[axis]))
            showPosition (axis, param.value);
    if (param.name.equalsIgnoreCase ("Mic Type"))
        showMicType (param.value);
}

// Shows one axis in its field and readies the ball, but leaves moving it to placeBall. A stored
// 130 is held to 100 and the field gets the marker; the ball's flag for that axis is cleared, so
// its next release reports the axis even if it did not move. A stored 42.7 shows as 42.
void CabView::showPosition (Axis axis, float stored)
{
    const bool shown = isShowable (stored);
    const int percent = juce::jlimit (0, kMaxPercent, truncToInt (stored));
    position (axis) = percent;
    auto& f = field (axis);
    if (shown)
    {
        f.setText (juce::String (percent), false);
        // Undoes what the marker set, so focusing a real number no longer selects it.
        f.setSelectAllWhenFocused (false);
    }
    else
    {
        showMarker (f);
    }
    (axis == axisX ? ball.showsX : axis == axisY ? ball.showsY : ball.showsZ) = shown;
    // The wheel counts on from the Z shown, not from where it last left off.
    if (axis == axisZ)
        ball.wheelValue = percent;
    // The ball is marked as a whole: one axis it cannot show is enough.
    markShown (ball, ball.showsX && ball.showsY && ball.showsZ);
}

void CabView::showMicType (float stored)
{
    // A value that is none of the items selects none and shows no microphone.
    const bool shown = stored >= 0.0f && stored < (float)micTypeNames.size();
    const int item = shown ? truncToInt (stored) : -1;
    // A stored 2 selects id 3; an unusable value becomes -1 and so id 0, which clears the
    // selection.
    micTypeBox.setSelectedId (item + 1, juce::dontSendNotification);
    showMicTypePicture();
}

void CabView::showBallPicture()
{
    // Until picturesShown has run no picture is loaded; positionZ keeps the value for a later
    // call.
    if (picturesShown.hasRun())
        ball.setImage (getMicImage (positionZ));
}

void CabView::showMicTypePicture()
{
    if (!picturesShown.hasRun())
        return;
    const int item = micTypeBox.getSelectedId() - 1;
    micTypeImage.setImage (item >= 0 ? loadPicture ("MIC/" + micTypeNames[item] + ".png") : juce::Image());
}

//==============================================================================
void CabView::resized()
{
    const int side = areaSide();
    // The square's origin is not scaled, only its side; paint uses the same figures, so the
    // background and the ball's area coincide.
    ballArea.setBounds (kAreaX, kAreaY, side, side);
    // Each caption ends where its field starts.
    const std::tuple<juce::Label*, juce::TextEditor*, float, float> rows[] = {
        {&positionXLabel, &positionXEditor, 34.0f, 49.0f},
        {&positionYLabel, &positionYEditor, 102.0f, 117.0f},
        {&positionZLabel, &positionZEditor, 173.0f, 187.0f}};
    // The limits keep the font height positive and bounded whatever the scale is.
    const auto font = juce::Font (juce::jlimit (0.1f, 10000.0f, 13.0f * uiScale()));
    for (const auto& [label, editor, labelX, fieldX] : rows)
    {
        label->setFont (font);
        label->setBounds (scaled (labelX), scaled (226), scaled (fieldX) - scaled (labelX), scaled (20));
        editor->setFont (font);
        // Setting the font affects only text added later; this restyles what the field already
        // holds.
        editor->applyFontToAllText (font);
        editor->setBounds (scaled (fieldX), scaled (226), scaled (45), scaled (20));
    }
    micTypeImage.setBounds (scaled (318), scaled (145), scaled (80), scaled (80));
    micTypeBox.setBounds (scaled (318), scaled (225), scaled (80), scaled (20));
    // The ball's travel depends on the side, so a new size needs a new place.
    placeBall();
}

void CabView::placeBall()
{
    const float travel = (float)areaSide() - (float)kBallSide;
    // The coordinates are relative to ballArea and truncated to pixels. With a side of 205 the
    // travel is 155, so 50 percent lands on pixel 77, which reads back as 49: the percents, not
    // the ball's bounds, are the values to keep.
    ball.setBounds (truncToInt (travel * (float)positionX / 100.0f), truncToInt (travel * (float)positionY / 100.0f),
                    kBallSide, kBallSide);
    showBallPicture();
    repaint();
}

void CabView::paint (juce::Graphics& g)
{
    const int side = areaSide();
    drawPictureStretched (g, "Background/CabBackGround.png", {kAreaX, kAreaY, side, side});

    const float travel = (float)side - (float)kBallSide;
    // The lines cross at the ball's centre, computed from the percents in this view's coordinates,
    // hence the area's origin and half a ball are added: with a side of 205, X at 50 gives 77.5 +
    // 33 + 25 = 135.5.
    const float x = travel * (float)positionX / 100.0f + (float)kAreaX + kBallSide / 2.0f;
    const float y = travel * (float)positionY / 100.0f + (float)kAreaY + kBallSide / 2.0f;
    g.setColour (juce::Colour (0xffd9b776));
    g.drawLine (x, (float)kAreaY, x, (float)(kAreaY + side), 1.0f);
    g.drawLine ((float)kAreaX, y, (float)(kAreaX + side), y, 1.0f);
}

//==============================================================================
void CabView::positionEdited (Axis axis, int percent)
{
    // The percent comes from the ball or a field, both held to 0..100, so this also removes a
    // marker and restores the axis's flag before the value is stored.
    showPosition (axis, (float)percent);
    edit (parameterIndexOf (axis), percent);
}

// The ball reports where the user put it: it stays there (the lines follow), only its picture changes.
void CabView::locationXChanged (int percent)
{
    positionEdited (axisX, percent);
    repaint();
}

void CabView::locationYChanged (int percent)
{
    positionEdited (axisY, percent);
    repaint();
}

void CabView::locationZChanged (int percent)
{
    positionEdited (axisZ, percent);
    // Z does not move the ball, but it selects the picture, so positionZ must be updated first.
    showBallPicture();
    repaint();
}

void CabView::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    fieldEntered (editor);
}

// Return and leaving the field both enter the text, so one number can be entered twice.
void CabView::textEditorFocusLost (juce::TextEditor& editor)
{
    fieldEntered (editor);
}

void CabView::fieldEntered (juce::TextEditor& editor)
{
    if (!hasEffect())
        return;
    // The marker is shown, not typed (the field takes digits only): there is nothing to take.
    if (no_value::isShownIn (editor))
        return;
    for (auto axis : {axisX, axisY, axisZ})
        if (&editor == &field (axis))
        {
            // An emptied field counts as 0 and "150" as 100; the field is rewritten with the
            // number taken.
            positionEdited (axis, percentFromText (editor.getText()));
            // Unlike a drag, typing has not moved the ball, so it is placed here.
            placeBall();
        }
}

void CabView::knobEdited (ZKKnob& knob)
{
    // The order matters: the edit is made first, and only when it returns true is a dimmed knob
    // shown as normal again.
    if (hasEffect() && edit (paramIdOf (knob) - 1, unitValueOf (knob, knob.getValue())) && isDimmed (knob))
        knobBoxes.show (knob, true);
}

void CabView::sliderValueChanged (juce::Slider* slider)
{
    if (auto* knob = dynamic_cast<ZKKnob*> (slider))
        knobEdited (*knob);
}

// A gesture that left the knob where it stood (at the end nearest a value it cannot show) changed
// nothing: its end is compared with the stored value.
void CabView::sliderDragEnded (juce::Slider* slider)
{
    if (auto* knob = dynamic_cast<ZKKnob*> (slider))
        knobEdited (*knob);
}

void CabView::micTypeChosen()
{
    const int item = micTypeBox.getSelectedId() - 1;
    auto* patch = getPresetModel();
    if (item < 0 || patch == nullptr)
        return;
    edit (kMicTypeIndex, item);
    // Reads the parameter back, so the box and the picture follow what the patch holds rather than
    // what was clicked.
    if (auto* param = parameterAt (*patch, MODULE_CAB, kMicTypeIndex))
        showMicType (param->value);
}

//==============================================================================
void CabView::handleCommandMessage (int commandId)
{
    // A command that yields no parameter to refresh ends here.
    auto* param = unitReports.parameterToRefresh (commandId, getPresetModel());
    if (param == nullptr || algorithmModel == nullptr)
        return;
    const int index = indexOfRefreshId (commandId);
    for (auto* knob : algorithmModel->knobs)
        if (paramIdOf (*knob) == index + 1)
            setKnob (*knob, param->value);
    showStored (*param);
    placeBall();
}
