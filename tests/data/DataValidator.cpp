/*
 * Cross-checks the effect catalogue, the effect descriptions, the factory presets, both language
 * files, the pictures they name and the translate calls in the sources, and gathers each mismatch
 * as one line of text. validate builds a Checker over the given folders and returns its list,
 * which is empty when nothing was found. The Checker loads the languages first, then turns the
 * catalogue XML into Entry and Control records, and the description and preset checks compare
 * their own XML with those records. A failed check adds a line and the run goes on, so one run can
 * report many problems. translatedLiterals works on the source folder alone and can also be called
 * by itself.
 */
#include "DataValidator.h"

#include "model/Enums.h"

#include <map>
#include <regex>

namespace data_validation
{
namespace
{
constexpr int kMaxParams = 15;
// Two 7-bit bytes hold 14 bits, so the largest value is 127 * 128 + 127 = 16383. checkRange
// rejects any control whose unit range goes above it.
constexpr int kMaxUnitValue = 16383; // values travel as two 7-bit bytes
// Together with the slot count this gives codes 144 to 153. The numbers are also written out in
// the message in checkCabinets, so change both together.
constexpr int kUserIRFirstCode = 144;
constexpr int kUserIRSlots = 10;
// Page sizes against which checkLayout tests the control bounds. The cabinet page is 9 pixels less
// high than the generic one, so a knob that fits at the bottom of one page may fall off the other.
const juce::Rectangle<int> kGenericPage{0, 0, 448, 266};
const juce::Rectangle<int> kCabPage{0, 0, 448, 257};
// The cabinet page's own components at scale 1: ball area, X/Y/Z fields, microphone picture and selector.
const juce::Rectangle<int> kCabReserved[] = {{33, 15, 205, 205}, {34, 226, 198, 20}, {318, 145, 80, 100}};

// One child element of an effect. The tag is stored in lower case so that is() can compare it
// exactly, whatever case the XML uses; kinds passed to is() must therefore be lower case too.
struct Control
{
    juce::String tag; // lower case
    juce::String name;
    // Not owned: points into an XML tree held in Checker::documents and is valid only as long as
    // that tree.
    const juce::XmlElement* element = nullptr;
    bool is (const char* kind) const { return tag == kind; }
};

// One effect of the catalogue, with the values the checks need most often already read. The other
// attributes are read through element when needed.
struct Entry
{
    juce::String module;
    juce::String name;
    // Zero-based place within the module, counted while reading and not taken from the XML, so
    // that the Index attribute can be checked against it.
    int position = 0;
    // Sum of BaseIndex and ChildIndex. Presets refer to an effect by this number, and checkCodes
    // requires it to be unique within a module.
    int code = 0;
    int type = 0;
    const juce::XmlElement* element = nullptr;
    std::vector<Control> controls;
    // Decided by module and code alone, not by the empty name, so checkEntry can use it to test
    // the name. The same code in another module is an ordinary effect: 144 in CAB is a user IR,
    // 144 elsewhere is not.
    bool isUserIR() const
    {
        return module == "CAB" && code >= kUserIRFirstCode && code < kUserIRFirstCode + kUserIRSlots;
    }
    // "Para EQ" belongs to the EQ module but is treated like an effect of the generic page:
    // checkEntry expects type 1 for it, and checkLayout expects knobs, switches and selectors
    // instead of sliders.
    bool onEqPage() const { return module == "EQ" && name != "Para EQ"; }
    juce::String where() const { return module + " #" + juce::String (position) + " \"" + name + "\""; }
};

using Catalogue = std::map<juce::String, std::vector<Entry>>;

// Holds everything one run needs: the loaded languages, the parsed documents, the catalogue built
// from them and the list of problems. Meant for a single run, because run() only adds to these
// members and never clears them.
class Checker
{
public:
    explicit Checker (const Folders& f)
        : folders (f)
    {
    }

    // The order matters. Loading the languages fills the resource key lists and sets the two
    // pointers that checkResourcePictures and checkTranslations use without a null test. The frame
    // count must be known before the knobs are checked, and the catalogue must be filled before
    // descriptions and presets are compared with it.
    juce::StringArray run()
    {
        english = loadLanguage ("English.lng");
        chinese = loadLanguage ("SimplifiedChinese.lng");
        checkResourcePictures();
        knobFrames = countKnobFrames();
        checkCatalogue();
        checkDescriptions ("English.lng", english.get());
        checkDescriptions ("SimplifiedChinese.lng", chinese.get());
        checkPresets();
        checkTranslations();
        return problems;
    }

private:
    // A reference, not a copy, so the Folders object must outlive the Checker.
    const Folders& folders;
    juce::StringArray problems;
    std::unique_ptr<juce::LocalisedStrings> english, chinese;
    // Keys of the language files' resource sections: their translations name pictures.
    juce::StringArray backgroundKeys, buttonKeys;
    // Keeps each parsed tree alive for the whole run, since the Entry and Control records hold raw
    // pointers into it. The vector may grow without harm: that moves the unique_ptrs, not the
    // elements they own.
    std::vector<std::unique_ptr<juce::XmlElement>> documents;
    // Looked up with operator[], which adds an empty list for an unknown module. A lookup before
    // or after a failed parse therefore yields "no effects" instead of a crash.
    Catalogue catalogue;
    int knobFrames = 0;

    void problem (const juce::String& file, const juce::String& text) { problems.add (file + ": " + text); }

    // Returns the Modules element, or Presets when there is no Modules, and null after reporting
    // why neither can be had. Callers need only stop on null. The result belongs to the documents
    // list, so callers must not delete it.
    const juce::XmlElement* parse (const juce::String& fileName)
    {
        const auto file = folders.files.getChildFile (fileName);
        juce::XmlDocument document (file);
        auto root = document.getDocumentElement();
        if (root == nullptr)
        {
            problem (fileName,
                     file.existsAsFile() ? "not well-formed XML: " + document.getLastParseError() : "missing");
            return nullptr;
        }
        // The tree must be handed to the list before a pointer into it is returned; otherwise it
        // would be destroyed at the end of this function.
        documents.push_back (std::move (root));
        auto* modules = documents.back()->getChildByName ("Modules");
        auto* presets = documents.back()->getChildByName ("Presets");
        if (modules == nullptr && presets == nullptr)
            problem (fileName, "no Modules or Presets element under the root");
        return modules != nullptr ? modules : presets;
    }

    // The test for an empty path is needed so that a missing attribute counts as a missing
    // picture, without asking for a child file with no name.
    bool pictureExists (const juce::String& relativePath) const
    {
        return relativePath.isNotEmpty() && folders.pictures.getChildFile (relativePath).existsAsFile();
    }

    void requirePicture (const juce::String& file, const juce::String& where, const juce::String& path)
    {
        if (!pictureExists (path))
            problem (file, where + ": missing picture \"" + path + "\"");
    }

    // Takes the strip as square frames stacked from top to bottom, so the count is height divided
    // by width: a strip 60 wide and 6060 high has 101 frames. An unreadable picture gives 0, and
    // then each knob that states another number of frames is reported.
    int countKnobFrames() const
    {
        const auto strip = juce::ImageFileFormat::loadFrom (folders.pictures.getChildFile ("Knob/knob.png"));
        return strip.isValid() && strip.getWidth() > 0 ? strip.getHeight() / strip.getWidth() : 0;
    }

    //==============================================================================
    void checkCatalogue()
    {
        const juce::String file ("algorithm.xml");
        auto* modules = parse (file);
        if (modules == nullptr)
            return;

        juce::StringArray order;
        for (auto* module : modules->getChildIterator())
            order.add (module->getStringAttribute ("Name"));
        // The comparison covers number, order and case of the names, because presets and pedal
        // targets address modules by their place in kModuleNames.
        juce::StringArray expected (kModuleNames, kNumModules);
        if (order != expected)
            problem (file, "modules must be exactly " + expected.joinIntoString (" ") + " in this order, found " +
                               order.joinIntoString (" "));

        for (auto* module : modules->getChildIterator())
        {
            const auto moduleName = module->getStringAttribute ("Name");
            // A reference into the map, so the entries read below go straight into the catalogue.
            // The list size before each insertion is the position of the new entry: the first gets
            // 0, the second 1.
            auto& entries = catalogue[moduleName];
            for (auto* algorithm : module->getChildIterator())
                entries.push_back (readEntry (moduleName, (int)entries.size(), *algorithm));
            if (entries.empty())
                problem (file, moduleName + ": no effects");
            // Run only after the whole module has been read, since duplicates can be found only
            // among all of its entries.
            checkCodes (file, entries);
            for (const auto& entry : entries)
                checkEntry (file, entry);
        }
        // These two look at a module as a whole and so need the complete catalogue. They also run
        // when the module is absent, in which case the missing user IR entries and the missing
        // "Para EQ" are reported.
        checkCabinets (file);
        checkEqs (file);
    }

    static Entry readEntry (const juce::String& module, int position, const juce::XmlElement& algorithm)
    {
        // The values are assigned by position, so their order must match the order of the members
        // of Entry. An attribute that is absent reads as 0: BaseIndex 140 with ChildIndex 4 gives
        // code 144, and BaseIndex 7 alone gives 7.
        Entry entry{module,
                    algorithm.getStringAttribute ("Name"),
                    position,
                    algorithm.getIntAttribute ("BaseIndex") + algorithm.getIntAttribute ("ChildIndex"),
                    algorithm.getIntAttribute ("type"),
                    &algorithm,
                    {}};
        for (auto* child : algorithm.getChildIterator())
            entry.controls.push_back ({child->getTagName().toLowerCase(), child->getStringAttribute ("Name"), child});
        return entry;
    }

    // Codes need to differ only within one module, as the map of seen codes is new for each call.
    // emplace leaves an existing code untouched, so each later duplicate is reported with the name
    // of the first effect that used the code.
    void checkCodes (const juce::String& file, const std::vector<Entry>& entries)
    {
        std::map<int, juce::String> seen;
        for (const auto& entry : entries)
        {
            if (entry.code < 0 || entry.code > 255)
                problem (file, entry.where() + ": effect code " + juce::String (entry.code) + " outside 0..255");
            const auto [it, added] = seen.emplace (entry.code, entry.name);
            if (!added)
                problem (file, entry.where() + ": duplicate effect code " + juce::String (entry.code) + " (also \"" +
                                   it->second + "\")");
        }
    }

    void checkEntry (const juce::String& file, const Entry& entry)
    {
        const auto& e = *entry.element;
        const auto where = entry.where();
        if (e.getStringAttribute ("Module") != entry.module)
            problem (file,
                     where + ": attribute Module \"" + e.getStringAttribute ("Module") + "\" differs from its module");
        // The two conditions must agree: a user IR entry has no name, and an entry without a name
        // must be a user IR. Comparing them with != catches both kinds of mismatch in one test.
        if (entry.name.isEmpty() != entry.isUserIR())
            problem (file, where + (entry.isUserIR() ? ": user IR entries have empty names" : ": empty name"));
        // The default of -1 can equal no position, so a missing Index is reported too, even for
        // the first effect, whose position is 0.
        if (e.getIntAttribute ("Index", -1) != entry.position)
            problem (file, where + ": Index " + e.getStringAttribute ("Index") + " is not its position");
        // The type follows from the page that shows the effect: 2 for cabinets, 3 for the fader
        // EQs and 1 for all others, "Para EQ" included.
        const auto expectedType = entry.module == "CAB" ? 2 : (entry.onEqPage() ? 3 : 1);
        if (entry.type != expectedType)
            problem (file, where + ": type " + juce::String (entry.type) + ", expected " + juce::String (expectedType));
        requirePicture (file, where, e.getStringAttribute ("Image"));
        if ((int)entry.controls.size() > kMaxParams)
            problem (file, where + ": more than " + juce::String (kMaxParams) + " parameters");

        juce::StringArray names;
        for (size_t i = 0; i < entry.controls.size(); ++i)
        {
            const auto& control = entry.controls[i];
            const auto at = where + " parameter \"" + control.name + "\"";
            // Names are compared without regard to case because a knob's bind attribute finds its
            // switch the same way; "Sync" and "SYNC" in one effect would make that search
            // ambiguous.
            if (control.name.isEmpty())
                problem (file, at + ": no Name");
            else if (names.contains (control.name, true))
                problem (file, at + ": name used twice");
            names.add (control.name);
            // Parameter IDs in the catalogue count from 1, so the third control must have ID 3.
            // Presets number the same parameters from 0, see checkParams.
            if (control.element->getIntAttribute ("ID") != (int)i + 1)
                problem (file, at + ": ID " + control.element->getStringAttribute ("ID") + ", expected " +
                                   juce::String ((int)i + 1));
            checkControl (file, entry, control, at);
        }
        checkLayout (file, entry);
    }

    // Checks the unit range, which falls back to the display range where Min or Max is absent. A
    // display of -12 to 12 therefore needs its own Min and Max, such as 0 and 240, because the
    // fallback would give a negative minimum. Pass display as false for controls that have no
    // display range.
    void checkRange (const juce::String& file, const juce::String& at, const juce::XmlElement& c, bool display)
    {
        const auto min = c.getDoubleAttribute ("Min", c.getDoubleAttribute ("DisplayMin"));
        const auto max = c.getDoubleAttribute ("Max", c.getDoubleAttribute ("DisplayMax"));
        if (display && !(c.getDoubleAttribute ("DisplayMax") > c.getDoubleAttribute ("DisplayMin")))
            problem (file, at + ": DisplayMax must be above DisplayMin");
        // Written as a negated comparison so that equal limits fail as well, which includes a
        // control that gives no range at all and reads as 0 to 0.
        if (!(max > min) || min < 0 || max > kMaxUnitValue)
            problem (file, at + ": unit range must satisfy 0 <= Min < Max <= " + juce::String (kMaxUnitValue));
        // The default is given in units, not in display values. An absent one reads as 0 and is
        // thus reported when Min is above 0.
        const auto def = c.getDoubleAttribute ("DefaultValue");
        if (def < min || def > max)
            problem (file, at + ": DefaultValue outside Min..Max");
    }

    // Applies the rules for the kind of control, chosen by its tag. Positions are left to
    // checkLayout. A tag that matches no branch is reported at the end, so a new kind of control
    // needs a branch here and, if it is drawn, a rule in boundsOf and checkLayout.
    void checkControl (const juce::String& file, const Entry& entry, const Control& control, const juce::String& at)
    {
        const auto& c = *control.element;
        if (control.is ("knob"))
        {
            checkRange (file, at, c, true);
            if (c.getIntAttribute ("Frames") != knobFrames)
                problem (file, at + ": Frames " + c.getStringAttribute ("Frames") + " but the knob strip has " +
                                   juce::String (knobFrames));
            // A bind attribute must name a switch in the same effect whose SubType is Power. The
            // Power branch below checks the opposite direction, so neither half of such a pair can
            // stand alone.
            if (const auto bind = c.getStringAttribute ("bind"); bind.isNotEmpty())
            {
                const auto power =
                    std::find_if (entry.controls.begin(), entry.controls.end(),
                                  [&] (const Control& s)
                                  {
                                      return s.is ("switch") && s.name.equalsIgnoreCase (bind) &&
                                             s.element->getStringAttribute ("SubType").equalsIgnoreCase ("Power");
                                  });
                if (power == entry.controls.end())
                    problem (file, at + ": bind \"" + bind + "\" names no Power switch of the effect");
                // Note divisions are computed on the display range and stored as they are.
                if (c.getDoubleAttribute ("DisplayMin") !=
                        c.getDoubleAttribute ("Min", c.getDoubleAttribute ("DisplayMin")) ||
                    c.getDoubleAttribute ("DisplayMax") !=
                        c.getDoubleAttribute ("Max", c.getDoubleAttribute ("DisplayMax")))
                    problem (file, at + ": a bound knob needs equal display and unit ranges");
            }
        }
        else if (control.is ("slider"))
            checkRange (file, at, c, true);
        else if (control.is ("texteditor"))
            checkRange (file, at, c, false);
        else if (control.is ("combox"))
        {
            // The default is a zero-based index into the items: with three items it may be 0, 1 or
            // 2. With no items at all, both tests report.
            const auto items = c.getNumChildElements();
            if (items < 2)
                problem (file, at + ": a selector needs at least two items");
            if (c.getIntAttribute ("DefaultValue") < 0 || c.getIntAttribute ("DefaultValue") >= items)
                problem (file, at + ": DefaultValue is not an item index");
            for (auto* item : c.getChildIterator())
            {
                if (item->getStringAttribute ("Name").isEmpty())
                    problem (file, at + ": an item without Name");
                // Pictures are optional for items, but once an item has the attribute the file
                // must exist, even if the attribute is empty.
                if (item->hasAttribute ("Image"))
                    requirePicture (file, at, item->getStringAttribute ("Image"));
            }
        }
        else if (control.is ("switch"))
        {
            requirePicture (file, at, c.getStringAttribute ("On"));
            requirePicture (file, at, c.getStringAttribute ("Off"));
            const juce::StringArray kinds{"Power", "Param", "Channel", "ChannelIndicator"};
            if (!kinds.contains (c.getStringAttribute ("SubType"), true))
                problem (file, at + ": unknown SubType \"" + c.getStringAttribute ("SubType") + "\"");
            if (c.getStringAttribute ("SubType").equalsIgnoreCase ("Power"))
            {
                const auto bound = std::any_of (
                    entry.controls.begin(), entry.controls.end(),
                    [&] (const Control& k) {
                        return k.is ("knob") && k.element->getStringAttribute ("bind").equalsIgnoreCase (control.name);
                    });
                if (!bound)
                    problem (file, at + ": a Power switch without a knob bound to it");
            }
            const auto def = c.getDoubleAttribute ("DefaultValue");
            // An absent default reads as 0 and passes, so a switch without one counts as off.
            if (def != 0.0 && def != 1.0)
                problem (file, at + ": a switch default must be 0 or 1");
        }
        else
            problem (file, at + ": <" + c.getTagName() + "> builds no control");
    }

    /** Bounds of a control on its page at scale 1, as the control factory places it. */
    static juce::Rectangle<int> boundsOf (const Control& control)
    {
        // Centre coordinates are turned into a top left corner with integer division. A 60 x 60
        // knob centred on (100, 80) gives x = 100 - 30 = 70, y = 80 - 30 - 10 = 40 and a height of
        // 76, so it covers 40 to 116 from top to bottom. Tags without a branch of their own use X
        // and Y as the corner directly.
        const auto& c = *control.element;
        const auto cx = c.getIntAttribute ("CenterX"), cy = c.getIntAttribute ("CenterY");
        const auto w = c.getIntAttribute ("SizeW"), h = c.getIntAttribute ("SizeH");
        if (control.is ("knob"))
            return {cx - w / 2, cy - h / 2 - 10, w, h + 16};
        if (control.is ("switch"))
            return {cx - w / 2, cy - h / 2, w, h + 10};
        if (control.is ("combox"))
            return {cx - w / 2, cy - h / 2 + 15, w, h};
        return {c.getIntAttribute ("X"), c.getIntAttribute ("Y"), w, h};
    }

    void checkLayout (const juce::String& file, const Entry& entry)
    {
        // What each page shows: the cabinet page its knobs, the EQ page its faders (with their labels),
        // the generic page knobs, switches and selectors.
        std::vector<std::pair<juce::String, juce::Rectangle<int>>> shown;
        for (const auto& control : entry.controls)
        {
            // Only controls that pass this test are measured. A cabinet's selector and text fields
            // are accepted but not measured, because the page places them itself in the areas
            // listed in kCabReserved.
            const auto onPage = entry.module == "CAB" ? control.is ("knob")
                                : entry.onEqPage()
                                    ? control.is ("slider")
                                    : control.is ("knob") || control.is ("switch") || control.is ("combox");
            // Kinds the page cannot show although the catalogue lists them. On the generic page an
            // unknown tag is in neither group, since checkControl has already reported it.
            const auto ignored = entry.module == "CAB"
                                     ? !control.is ("knob") && !control.is ("combox") && !control.is ("texteditor")
                                 : entry.onEqPage() ? !control.is ("slider")
                                                    : control.is ("slider") || control.is ("texteditor");
            if (ignored)
                problem (file, entry.where() + " parameter \"" + control.name +
                                   "\": the page for this effect does not show a <" + control.element->getTagName() +
                                   ">");
            if (!onPage)
                continue;
            auto bounds = boundsOf (control);
            // Room for the labels: withLeft keeps the right edge, so a Volume fader becomes 50
            // wider towards the left, while a band fader becomes 12 higher at the bottom. A fader
            // at x = 60 and 20 wide thus covers 10 to 80 if it is the Volume fader.
            if (control.is ("slider"))
                bounds = control.name.equalsIgnoreCase ("Volume") ? bounds.withLeft (bounds.getX() - 50)
                                                                  : bounds.withHeight (bounds.getHeight() + 12);
            shown.emplace_back (control.name, bounds);
        }
        const auto page = entry.module == "CAB" ? kCabPage : kGenericPage;
        for (size_t i = 0; i < shown.size(); ++i)
        {
            const auto& [name, bounds] = shown[i];
            const auto at = entry.where() + " parameter \"" + name + "\"";
            if (!page.contains (bounds))
                problem (file, at + ": outside the page");
            if (entry.module == "CAB")
                for (const auto& reserved : kCabReserved)
                    if (bounds.intersects (reserved))
                        problem (file, at + ": covers the cabinet page's own controls");
            // Starting at i + 1 compares each pair once and never a control with itself, so an
            // overlap is reported for the earlier of the two.
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (bounds.intersects (shown[j].second))
                    problem (file, at + ": overlaps \"" + shown[j].first + "\"");
        }
    }

    // Checks what holds across the CAB module: the place and codes of the user IR entries, and the
    // parameters that the cabinet page needs in each entry, user IRs included.
    void checkCabinets (const juce::String& file)
    {
        const auto& cabs = catalogue["CAB"];
        int userIRs = 0;
        const juce::XmlElement* firstMic = nullptr;
        for (const auto& entry : cabs)
        {
            if (entry.isUserIR())
            {
                // The counter ties code and position together. With 40 entries the first user IR
                // must be at position 40 - 10 + 0 = 30 with code 144, and the last at 39 with code
                // 153. It also rises after a mismatch, so one wrong entry does not shift what is
                // expected of the following ones.
                if (entry.code != kUserIRFirstCode + userIRs ||
                    entry.position != (int)cabs.size() - kUserIRSlots + userIRs)
                    problem (file, entry.where() + ": user IR entries come last, codes 144 to 153 in order");
                ++userIRs;
            }
            for (const auto& [name, id] :
                 {std::pair<const char*, int>{"Position X", 3}, {"Position Y", 4}, {"Position Z", 5}})
            {
                // The name is copied into the lambda with its own initialiser because C++17 does
                // not allow a structured binding to be captured directly. The comparison is exact,
                // including case.
                const auto found =
                    std::find_if (entry.controls.begin(), entry.controls.end(),
                                  [name = name] (const Control& c) { return c.is ("texteditor") && c.name == name; });
                if (found == entry.controls.end() || found->element->getIntAttribute ("ID") != id)
                    problem (file,
                             entry.where() + ": needs a TextEditor \"" + name + "\" with ID " + juce::String (id));
            }
            const auto mic = std::find_if (entry.controls.begin(), entry.controls.end(),
                                           [] (const Control& c) { return c.is ("combox"); });
            if (mic == entry.controls.end() || mic->name != "Mic Type" || mic->element->getIntAttribute ("ID") != 1)
                problem (file, entry.where() + ": the first parameter must be the selector \"Mic Type\"");
            else if (firstMic == nullptr)
                firstMic = mic->element;
            else if (!sameItems (*firstMic, *mic->element))
                problem (file, entry.where() + ": \"Mic Type\" items differ from the first cabinet's");
        }
        if (userIRs != kUserIRSlots)
            problem (file,
                     "CAB: " + juce::String (userIRs) + " user IR entries, expected " + juce::String (kUserIRSlots));
        if (!cabs.empty() && cabs.front().isUserIR())
            problem (file, "CAB: the first entry must be a cabinet, not a user IR slot");
    }

    // Joins name and picture of each item into one string, so that a difference in either, in the
    // order or in the number of items makes the lists unequal.
    static bool sameItems (const juce::XmlElement& a, const juce::XmlElement& b)
    {
        juce::StringArray left, right;
        for (auto* item : a.getChildIterator())
            left.add (item->getStringAttribute ("Name") + "|" + item->getStringAttribute ("Image"));
        for (auto* item : b.getChildIterator())
            right.add (item->getStringAttribute ("Name") + "|" + item->getStringAttribute ("Image"));
        return left == right;
    }

    // Code 4 and the name "Para EQ" must go together, so both directions are tested. Fader EQs
    // need exactly one Volume slider and at least one more control; that the others are sliders as
    // well is ensured by checkLayout.
    void checkEqs (const juce::String& file)
    {
        bool para = false;
        for (const auto& entry : catalogue["EQ"])
        {
            if (entry.name == "Para EQ")
            {
                para = true;
                if (entry.code != 4)
                    problem (file, entry.where() + ": the parametric EQ has code 4");
            }
            else if (entry.code == 4)
                problem (file, entry.where() + ": code 4 belongs to \"Para EQ\"");
            if (entry.onEqPage())
            {
                const auto volume = std::count_if (entry.controls.begin(), entry.controls.end(),
                                                   [] (const Control& c)
                                                   { return c.is ("slider") && c.name.equalsIgnoreCase ("Volume"); });
                if (volume != 1 || entry.controls.size() < 2)
                    problem (file, entry.where() + ": needs one \"Volume\" fader and at least one band fader");
            }
        }
        if (!para)
            problem (file, "EQ: no \"Para EQ\"");
    }

    //==============================================================================
    std::unique_ptr<juce::LocalisedStrings> loadLanguage (const juce::String& fileName)
    {
        const auto file = folders.files.getChildFile (fileName);
        if (!file.existsAsFile())
        {
            problem (fileName, "missing");
            // The second argument makes the lookup of keys case-sensitive, as it does for a loaded
            // file below.
            return std::make_unique<juce::LocalisedStrings> (juce::String(), false);
        }
        const auto text = file.loadFileAsString();
        if (!text.startsWith ("language:"))
            problem (fileName, "must start with a \"language:\" line");
        // Every line is blank, a comment, a header or one "key" = "text" pair.
        const auto pair = std::regex (R"re(^"((?:[^"\\]|\\.)+)"\s*=\s*"(?:[^"\\]|\\.)+"$)re");
        auto lines = juce::StringArray::fromLines (text);
        juce::StringArray* section = nullptr;
        for (int i = 0; i < lines.size(); ++i)
        {
            const auto line = lines[i].trim();
            // Each comment line decides the section anew. The two resource headings select a key
            // list, and any other comment ends the section, so a plain comment in the middle of
            // the picture entries would leave the keys after it unchecked.
            if (line.startsWith ("//"))
                section = line.startsWith ("// Resources: background pictures") ? &backgroundKeys
                          : line.startsWith ("// Resources: button picture")    ? &buttonKeys
                                                                                : nullptr;
            if (line.isEmpty() || line.startsWith ("//") || line.startsWith ("language:") ||
                line.startsWith ("countries:"))
                continue;
            std::smatch match;
            // The match keeps iterators into this string, so it needs a name and must live until
            // match[1] has been read below.
            const auto s = line.toStdString();
            if (!std::regex_match (s, match, pair))
                problem (fileName, "line " + juce::String (i + 1) + " is not a \"key\" = \"text\" pair: " + line);
            else if (section != nullptr)
                section->addIfNotAlreadyThere (juce::String::fromUTF8 (match[1].str().c_str()));
        }
        return std::make_unique<juce::LocalisedStrings> (text, false);
    }

    /** Every picture a resource key names in either language exists; a key's two pictures are equally
        large, since the screens lay their controls out over them. */
    void checkResourcePictures()
    {
        const std::pair<const char*, const juce::LocalisedStrings*> languages[] = {
            {"English.lng", english.get()}, {"SimplifiedChinese.lng", chinese.get()}};
        // The address of the list tells the two kinds apart. A background translation is a file
        // name complete with its ending; a button translation is only a stem, so "Save" needs
        // Save.png, Save_hovering.png and Save_click.png.
        for (const auto* keys : {&backgroundKeys, &buttonKeys})
            for (const auto& key : *keys)
            {
                juce::String firstPath;
                for (const auto& [fileName, language] : languages)
                {
                    const auto name = language->translate (key);
                    const auto path = keys == &backgroundKeys ? "Background/" + name : "ButtonImage/" + name + ".png";
                    requirePicture (fileName, "resource \"" + key + "\"", path);
                    if (keys == &buttonKeys)
                        for (const auto* ending : {"_hovering.png", "_click.png"})
                            requirePicture (fileName, "resource \"" + key + "\"", "ButtonImage/" + name + ending);
                    // The first language supplies the picture to compare with, and the second is
                    // measured against it. Sizes are compared only if both files exist, as a
                    // missing one has already been reported. For buttons this covers the plain
                    // picture, not the other two.
                    if (firstPath.isEmpty())
                        firstPath = path;
                    else if (pictureExists (firstPath) && pictureExists (path) && pngSize (firstPath) != pngSize (path))
                        problem (fileName, "resource \"" + key + "\": \"" + path + "\" is " +
                                               describe (pngSize (path)) + ", \"" + firstPath + "\" " +
                                               describe (pngSize (firstPath)));
                }
            }
    }

    /** Width and height from a PNG file's header, without decoding it; (0, 0) when it is no PNG. */
    juce::Point<int> pngSize (const juce::String& relativePath) const
    {
        // A PNG file begins with 8 signature bytes, then 4 bytes of length and 4 of chunk type, so
        // the width stands at offset 16 and the height at 20, both with the high byte first. The
        // 24 bytes read here end just after the height.
        juce::FileInputStream in (folders.pictures.getChildFile (relativePath));
        juce::uint8 header[24] = {};
        if (!in.openedOk() || in.read (header, 24) != 24 || header[1] != 'P' || header[2] != 'N' || header[3] != 'G')
            return {};
        return {(int)juce::ByteOrder::bigEndianInt (header + 16), (int)juce::ByteOrder::bigEndianInt (header + 20)};
    }

    static juce::String describe (juce::Point<int> size)
    {
        return juce::String (size.x) + " x " + juce::String (size.y);
    }

    void checkDescriptions (const juce::String& languageFile, const juce::LocalisedStrings* language)
    {
        if (language == nullptr)
            return;
        // The language file itself names the description file for its language. Without such an
        // entry translate returns the key, so description.xml is read.
        const auto fileName = language->translate ("description.xml");
        auto* modules = parse (fileName);
        if (modules == nullptr)
            return;
        std::map<juce::String, int> seen;
        for (auto* module : modules->getChildIterator())
        {
            const auto moduleName = module->getStringAttribute ("Name");
            // Effects and descriptions are matched by position, not by name. For a module the
            // catalogue does not know, the list is empty and its descriptions are reported through
            // the count below.
            const auto& entries = catalogue[moduleName];
            if (seen[moduleName]++ > 0)
                problem (fileName, moduleName + ": listed twice");
            if (module->getNumChildElements() != (int)entries.size())
                problem (fileName, moduleName + ": " + juce::String (module->getNumChildElements()) +
                                       " descriptions for " + juce::String ((int)entries.size()) + " effects");
            int position = 0;
            for (auto* item : module->getChildIterator())
            {
                const auto name = item->getStringAttribute ("Name");
                const auto where = moduleName + " #" + juce::String (position) + " \"" + name + "\"";
                // Surplus descriptions have no effect to be compared with, but their ID, text and
                // picture are still checked.
                if (position < (int)entries.size())
                {
                    const auto& entry = entries[(size_t)position];
                    const auto expected = entry.isUserIR() ? juce::String ("User IR") : entry.name;
                    if (name != expected)
                        problem (fileName, where + ": describes \"" + expected + "\" at this position");
                }
                if (item->getIntAttribute ("ID", -1) != position)
                    problem (fileName, where + ": ID is not its position");
                if (item->getStringAttribute ("description").trim().isEmpty())
                    problem (fileName, where + ": empty description");
                // The picture is found through the name in the description, so all user IR entries
                // share Image/CAB/User IR.png.
                requirePicture (fileName, where, "Image/" + moduleName + "/" + name + ".png");
                ++position;
            }
        }
        for (const auto* module : kModuleNames)
            if (seen[module] == 0)
                problem (fileName, juce::String (module) + ": no descriptions (named by " + languageFile + ")");
    }

    //==============================================================================
    const Entry* findEntry (const juce::String& module, int code)
    {
        for (const auto& entry : catalogue[module])
            if (entry.code == code)
                return &entry;
        return nullptr;
    }

    void checkPresets()
    {
        const juce::String file ("preset.xml");
        auto* presets = parse (file);
        if (presets == nullptr)
            return;
        int factoryGroups = 0;
        juce::StringArray names;
        for (auto* group : presets->getChildIterator())
        {
            if (group->getStringAttribute ("TypeName") != "Factory Preset")
                continue;
            ++factoryGroups;
            int number = 0;
            for (auto* preset : group->getChildIterator())
            {
                const auto name = preset->getStringAttribute ("Name");
                const auto where = "patch " + juce::String (number) + " \"" + name + "\"";
                if (name.isEmpty() || name.length() > 16 || !name.containsOnly (asciiPrintable()))
                    problem (file, where + ": names are 1 to 16 printable ASCII characters");
                // Compared with regard to case, unlike parameter names, so "Lead" and "LEAD" may
                // both be used.
                if (names.contains (name))
                    problem (file, where + ": name used twice");
                names.add (name);
                if (preset->getIntAttribute ("ID", -1) != number)
                    problem (file, where + ": ID is not its position");
                for (const auto* attribute : {"Name", "ID", "volume", "delteted"})
                    if (!preset->hasAttribute (attribute))
                        problem (file, where + ": attribute " + attribute + " missing");
                checkPreset (file, where, *preset);
                ++number;
            }
        }
        if (factoryGroups != 1)
            problem (file, "needs exactly one group with TypeName \"Factory Preset\"");
    }

    static juce::String asciiPrintable()
    {
        juce::String chars;
        for (char c = 0x20; c < 0x7e; ++c)
            chars << juce::String::charToString (c);
        return chars;
    }

    void checkPreset (const juce::String& file, const juce::String& where, const juce::XmlElement& preset)
    {
        // The ControlAndEXP block is taken out first, so it may stand anywhere among the children
        // without shifting the module slots, whose order is what counts.
        std::vector<const juce::XmlElement*> slots;
        const juce::XmlElement* block = nullptr;
        for (auto* child : preset.getChildIterator())
        {
            if (child->getStringAttribute ("Module") == "ControlAndEXP")
                block = child;
            else
                slots.push_back (child);
        }
        // Collects the effects found so far for checkBlock, whose pedal targets must refer to
        // them. A slot that is rejected below is not entered, so a pedal aimed at its module is
        // reported as well.
        std::map<juce::String, const Entry*> loaded;
        if (slots.size() != (size_t)kNumModules)
            problem (file, where + ": needs nine module slots");
        for (size_t m = 0; m < slots.size() && m < (size_t)kNumModules; ++m)
        {
            const auto& slot = *slots[m];
            const auto module = slot.getStringAttribute ("Module");
            const auto at = where + " " + module;
            if (module != kModuleNames[m])
            {
                problem (file, at + ": slot " + juce::String ((int)m) + " must be " + kModuleNames[m]);
                continue;
            }
            const auto* entry = findEntry (module, slot.getIntAttribute ("code"));
            // A factory preset may not select a user IR: CAB with code 144 is refused although the
            // catalogue has such an entry.
            if (entry == nullptr || entry->isUserIR())
            {
                problem (file, at + ": code " + slot.getStringAttribute ("code") + " is no effect of the catalogue");
                continue;
            }
            loaded[module] = entry;
            if (slot.getStringAttribute ("Name") != entry->name || slot.getIntAttribute ("type") != entry->type)
                problem (file, at + ": Name and type must be those of catalogue entry \"" + entry->name + "\"");
            if (!slot.hasAttribute ("switch"))
                problem (file, at + ": attribute switch missing");
            checkParams (file, at, slot, *entry);
        }
        if (block == nullptr)
            problem (file, where + ": no ControlAndEXP block");
        else
            checkBlock (file, where, *block, loaded);
    }

    // Goes through the slot's parameters and the effect's controls side by side. Surplus
    // parameters are covered by the count alone, as there is no control to check them against.
    void checkParams (const juce::String& file, const juce::String& at, const juce::XmlElement& slot,
                      const Entry& entry)
    {
        if (slot.getNumChildElements() != (int)entry.controls.size())
            problem (file, at + ": " + juce::String (slot.getNumChildElements()) + " parameters, the effect has " +
                               juce::String ((int)entry.controls.size()));
        int index = 0;
        for (auto* param : slot.getChildIterator())
        {
            if (index < (int)entry.controls.size())
            {
                const auto& control = entry.controls[(size_t)index];
                const auto& c = *control.element;
                // A value must be a whole number in the unit range that checkRange uses, with
                // fixed limits for two kinds: 0 to 1 for a switch and the item index for a
                // selector, so four items allow 0 to 3. With a range of 0 to 100, 63 passes and
                // 63.5 does not.
                const auto value = param->getDoubleAttribute ("value", -1.0);
                double min = c.getDoubleAttribute ("Min", c.getDoubleAttribute ("DisplayMin"));
                double max = c.getDoubleAttribute ("Max", c.getDoubleAttribute ("DisplayMax"));
                if (control.is ("switch"))
                    min = 0, max = 1;
                else if (control.is ("combox"))
                    min = 0, max = c.getNumChildElements() - 1;
                // IDs count from 0 here, so the control with ID 1 in the catalogue must have ID 0
                // in the preset.
                if (param->getStringAttribute ("Name") != control.name || param->getIntAttribute ("ID", -1) != index)
                    problem (file, at + " parameter " + juce::String (index) + ": must be \"" + control.name +
                                       "\" with ID " + juce::String (index));
                if (!param->hasAttribute ("value") || value < min || value > max || value != std::floor (value))
                    problem (file, at + " parameter \"" + control.name + "\": value " +
                                       param->getStringAttribute ("value") + " is no whole number in " +
                                       juce::String (min) + ".." + juce::String (max));
            }
            ++index;
        }
    }

    // The map is passed without const because looking up a module that was not loaded adds a null
    // pointer to it, which the target check then reports.
    void checkBlock (const juce::String& file, const juce::String& where, const juce::XmlElement& block,
                     std::map<juce::String, const Entry*>& loaded)
    {
        auto* target = block.getChildByName ("Target");
        juce::StringArray required (kModuleNames, kNumModules);
        // Besides one attribute per module, Target must have these four. Without a Target element
        // each name is reported as missing.
        required.addArray ({"EXP1", "VolumeMin", "VolumeMax", "VolumeCurve"});
        for (const auto& attribute : required)
            if (target == nullptr || !target->hasAttribute (attribute))
                problem (file, where + ": Target attribute " + attribute + " missing");
        for (const auto* pedal : {"EXP1Target", "EXP2Target"})
            for (int i = 1; i <= 4; ++i)
            {
                const auto tag = pedal + juce::String (i);
                auto* item = block.getChildByName (tag);
                const auto at = where + " " + tag;
                if (item == nullptr)
                {
                    problem (file, at + ": missing");
                    continue;
                }
                for (const auto* attribute :
                     {"moduleID", "effectIndex", "targetIndex", "minValue", "maxValue", "curve"})
                    if (!item->hasAttribute (attribute))
                        problem (file, at + ": attribute " + attribute + " missing");
                const auto moduleID = item->getIntAttribute ("moduleID");
                // A moduleID of 0 means that the pedal slot has no target, so its effect and
                // parameter are not looked at. Other numbers count from 1: 3 stands for
                // kModuleNames[2]. targetIndex counts from 0, so an effect with five controls
                // allows 0 to 4.
                if (moduleID < 0 || moduleID > kNumModules)
                    problem (file, at + ": moduleID outside 0..9");
                else if (moduleID > 0)
                {
                    const auto* entry = loaded[kModuleNames[moduleID - 1]];
                    if (entry == nullptr || entry->code != item->getIntAttribute ("effectIndex") ||
                        item->getIntAttribute ("targetIndex") < 0 ||
                        item->getIntAttribute ("targetIndex") >= (int)entry->controls.size())
                        problem (file, at + ": must name the loaded effect and one of its parameters");
                }
                // Checked for unused pedal slots too. Equal limits are allowed, reversed ones are
                // not: 40 to 40 passes, 60 to 40 fails.
                const auto lo = item->getIntAttribute ("minValue"), hi = item->getIntAttribute ("maxValue");
                if (lo < 0 || hi > 100 || lo > hi || item->getIntAttribute ("curve") < 0 ||
                    item->getIntAttribute ("curve") > 2)
                    problem (file, at + ": range 0..100 and curve 0..2");
            }
    }

    //==============================================================================
    void checkTranslations()
    {
        const auto englishKeys = english->getMappings().getAllKeys();
        const auto chineseKeys = chinese->getMappings().getAllKeys();
        for (const auto& key : englishKeys)
            if (!chineseKeys.contains (key))
                problem ("SimplifiedChinese.lng", "no entry for \"" + key + "\" (English.lng has one)");
        for (const auto& key : chineseKeys)
            if (!englishKeys.contains (key))
                problem ("English.lng", "no entry for \"" + key + "\" (SimplifiedChinese.lng has one)");
        for (const auto& literal : translatedLiterals (folders.sources))
        {
            if (!englishKeys.contains (literal))
                problem ("English.lng", "no entry for translate(\"" + literal + "\")");
            if (!chineseKeys.contains (literal))
                problem ("SimplifiedChinese.lng", "no entry for translate(\"" + literal + "\")");
        }
    }
};

// Turns a literal as written in the source into the text it stands for at run time, because that
// text is what the language file's keys are compared with. A source text of A\"B becomes A"B.
juce::String unescapeCpp (const juce::String& s)
{
    juce::String out;
    for (auto p = s.getCharPointer(); !p.isEmpty(); ++p)
    {
        auto c = *p;
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c == '\\' && !(p + 1).isEmpty())
        {
            ++p;
            switch (*p)
            {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                // Covers the escaped quote and the escaped backslash, which stand for the
                // character itself.
                default:
                    c = *p;
                    break;
            }
        }
        out << juce::String::charToString (c);
    }
    return out;
}
} // namespace

juce::StringArray translatedLiterals (const juce::File& sources)
{
    juce::StringArray literals;
    // Captures a literal that directly follows the opening parenthesis, with escaped quotes kept
    // inside it. A call that passes a variable does not match, so its key is not checked here.
    const std::regex call (R"re(\b(?:translate|TRANS)\s*\(\s*"((?:[^"\\]|\\.)*)")re");
    for (const auto& entry : juce::RangedDirectoryIterator (sources, true, "*.cpp;*.h", juce::File::findFiles))
    {
        // The text needs a name of its own, since the regex iterators below point into it during
        // the whole loop.
        const auto text = entry.getFile().loadFileAsString().toStdString();
        for (auto it = std::sregex_iterator (text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
            literals.addIfNotAlreadyThere (unescapeCpp (juce::String::fromUTF8 ((*it)[1].str().c_str())));
    }
    // An empty literal needs no entry in the language files, so it is dropped before the caller
    // looks the keys up.
    literals.removeEmptyStrings();
    return literals;
}

juce::StringArray validate (const Folders& folders)
{
    return Checker (folders).run();
}
} // namespace data_validation
