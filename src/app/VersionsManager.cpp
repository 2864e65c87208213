/*
 * Holds the known editor and firmware releases in two lists, fills them from built-in rows or from
 * XML kept in the settings, and picks the newest entry for the connected model. Field tables tie
 * each stored attribute to a record member, so writing and reading walk the same description and
 * stay in step. Versions are compared as integers built from their dotted parts, not as text.
 * Loading replaces both lists as a whole, so entry pointers handed out earlier do not outlive it.
 */
#include "app/VersionsManager.h"

#include "app/AppConfig.h"
#include "app/WebLinks.h"
#include "model/ConstVar.h"
#include "model/DataFileAttributes.h"
#include "model/ProcessWideInstance.h"

#include <limits>

namespace
{
// Saturates at the int limits, so an oversized version number cannot wrap round to a negative
// value and lose a comparison.
int clampToInt (juce::int64 value)
{
    return (int)juce::jlimit<juce::int64> (std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value);
}

// The model index counts from 0 and product ids from 1, so index 0 selects the rows with
// product_id 1.
int modelProductId()
{
    return ConstVar::getInstance()->modelIndex.load() + 1;
}

// The winning entry of a scan in list order: strictly greater values win, so ties go to the first.
template <typename Model, typename Accepts, typename Value>
Model* bestEntry (const juce::OwnedArray<Model>& list, int startValue, Accepts accepts, Value value)
{
    Model* best = nullptr;
    for (auto* entry : list)
    {
        if (!accepts (*entry))
            continue;
        // startValue doubles as the running maximum. With a start of 10 and values 30, 34, 34 the
        // second entry wins; if nothing exceeds the start, the result stays null.
        const int v = value (entry->version);
        if (v > startValue)
        {
            best = entry;
            startValue = v;
        }
    }
    return best;
}
template <typename Model>
void writeFields (juce::XmlElement& e, const Model& entry, const std::vector<ReleaseField<Model>>& fields)
{
    for (const auto& field : fields)
    {
        // The text pointer decides the kind of field. A table row therefore needs exactly one of
        // its two member pointers set, as the number pointer is used unchecked when text is null.
        if (field.text != nullptr)
            e.setAttribute (field.storedKey, entry.*field.text);
        else
            e.setAttribute (field.storedKey, entry.*field.number);
    }
}

template <typename Model>
void readFields (const juce::XmlElement& e, Model& entry, const std::vector<ReleaseField<Model>>& fields)
{
    for (const auto& field : fields)
    {
        // An absent attribute reads as an empty string, so a text field becomes empty rather than
        // making the load fail.
        const auto value = e.getStringAttribute (field.storedKey);
        if (field.text != nullptr)
            entry.*field.text = value;
        else
            entry.*field.number = dataFile::leadingInteger (value);
    }
}
// Both records start with the same five fields, then list their own.
template <typename M> std::vector<ReleaseField<M>> withCommonFields (std::initializer_list<ReleaseField<M>> own)
{
    // The last two values of a row are the text member and the number member, in that order, with
    // nullptr for the one that does not apply.
    std::vector<ReleaseField<M>> fields{
        {TAG_SETTINGS_DATA_ID, "id", nullptr, &M::id},
        {TAG_SETTINGS_DATA_NAME, "name", &M::name, nullptr},
        {TAG_SETTINGS_DATA_DESCRIPTION, "description", &M::desc, nullptr},
        {TAG_SETTINGS_DATA_SITE_PAGE, "site_page", &M::site_page, nullptr},
        {TAG_SETTINGS_DATA_DOWN_URL, "down_url", &M::down_url, nullptr},
    };
    fields.insert (fields.end(), own);
    return fields;
}
} // namespace

//==============================================================================
const std::vector<ReleaseField<SoftwareModel>>& softwareFields()
{
    using M = SoftwareModel;
    // Built once on first use and returned by reference, so callers can keep the reference while
    // they loop.
    static const auto fields = withCommonFields<M> ({
        {TAG_SETTINGS_DATA_SOFTWARE_ID, "software_id", nullptr, &M::software_id},
        {TAG_SETTINGS_DATA_MD5, "md5", &M::md5, nullptr},
        {TAG_SETTINGS_DATA_VERSION, "version", &M::version, nullptr},
        {TAG_SETTINGS_DATA_FMWR_VER, "fmwr_ver", &M::fmwr_ver, nullptr},
        {TAG_SETTINGS_DATA_PRODUCT_ID, "product_id", nullptr, &M::product_id},
        {TAG_SETTINGS_DATA_DEBUG, "debug", nullptr, &M::debug},
    });
    return fields;
}

const std::vector<ReleaseField<FirmwareModel>>& firmwareFields()
{
    using M = FirmwareModel;
    static const auto fields = withCommonFields<M> ({
        {TAG_SETTINGS_DATA_MD5, "md5", &M::md5, nullptr},
        {TAG_SETTINGS_DATA_PRODUCT_ID, "product_id", nullptr, &M::product_id},
        {TAG_SETTINGS_DATA_VERSION, "version", &M::version, nullptr},
        {TAG_SETTINGS_DATA_DEBUG, "debug", nullptr, &M::debug},
    });
    return fields;
}

//==============================================================================
juce::StringArray splitString (const juce::String& text, juce::juce_wchar separator)
{
    juce::StringArray pieces;
    if (text.isEmpty())
        return pieces;

    int start = 0;
    for (int i = 0; i < text.length(); ++i)
    {
        if (text[i] == separator)
        {
            // Neighbouring separators give an empty piece between them: "3..4" splits into "3", ""
            // and "4".
            pieces.add (text.substring (start, i));
            start = i + 1;
        }
    }
    // The rest after the last separator is added even when empty, so "3." counts as two pieces and
    // passes a two-part check.
    pieces.add (text.substring (start));
    return pieces;
}

int valueForSoftVersion (const juce::String& version)
{
    const auto pieces = splitString (version, '.');
    if (pieces.size() != 2 && pieces.size() != 3)
        return 0;

    // "1.2.6" gives 100 + 20 + 6 = 126 and "1.3" gives 130. The casts make the products 64-bit, so
    // large parts do not overflow before the clamp.
    juce::int64 value = 100 * (juce::int64)dataFile::leadingInteger (pieces[0]) +
                        10 * (juce::int64)dataFile::leadingInteger (pieces[1]);
    if (pieces.size() == 3)
        value += dataFile::leadingInteger (pieces[2]);
    return clampToInt (value);
}

int valueForFirmwareVersion (const juce::String& version)
{
    const auto pieces = splitString (version, '.');
    if (pieces.size() != 2)
        return 0;
    // "3.4" gives 34. A three-part version counts as 0 here, unlike in the editor rule.
    return clampToInt (10 * (juce::int64)dataFile::leadingInteger (pieces[0]) + dataFile::leadingInteger (pieces[1]));
}

//==============================================================================
std::atomic<VersionsManager*> VersionsManager::manager{nullptr};

VersionsManager::VersionsManager() = default;

VersionsManager::~VersionsManager()
{
    // Clears the shared pointer only if it refers to this object; a table constructed separately
    // leaves the shared one in place.
    VersionsManager* self = this;
    manager.compare_exchange_strong (self, nullptr);
}

VersionsManager* VersionsManager::instance()
{
    return processWideInstance (manager,
                                []
                                {
                                    auto* created = new VersionsManager();
                                    // The rows are added here and not in the constructor, which
                                    // leaves a directly constructed table empty. The factory fills
                                    // the table before handing it over.
                                    created->initModel();
                                    return created;
                                });
}

void VersionsManager::reset()
{
    // The lists own their entries, so this deletes them and invalidates pointers returned by
    // getLatestSoft() and getLatestFirmware().
    softwareList.clear();
    firmwareList.clear();
}

void VersionsManager::initModel()
{
    // Emptying first keeps a repeated call from adding the built-in rows twice.
    reset();

    const auto page = weblinks::makerFirmwareSupportPage();
    auto* editor = softwareList.add (new SoftwareModel());
    editor->id = 1;
    editor->name = "Orvane Editor " + kEditorVersion;
    editor->site_page = page;
    editor->down_url = page;
    editor->software_id = 1;
    editor->version = kEditorVersion;
    editor->fmwr_ver = "3.4";
    editor->product_id = 1;

    int id = 0;
    for (const char* version : {"3.0", "3.1", "3.2", "3.4"})
    {
        auto* firmware = firmwareList.add (new FirmwareModel());
        firmware->id = ++id;
        firmware->name = "zr300";
        firmware->site_page = page;
        firmware->down_url = page;
        firmware->product_id = 1;
        firmware->version = version;
    }
}

SoftwareModel* VersionsManager::getLatestSoft() const
{
    const int product = modelProductId();
    // The search starts at this editor's own value, 126 for "1.2.6", so the built-in row with the
    // same version never wins and only a higher one is returned.
    return bestEntry (
        softwareList, valueForSoftVersion (kEditorVersion),
        [product] (const SoftwareModel& entry) { return entry.product_id == product; }, valueForSoftVersion);
}

juce::String VersionsManager::latestSoftVersion() const
{
    if (auto* latest = getLatestSoft())
        return latest->version;
    return kEditorVersion;
}

FirmwareModel* VersionsManager::getLatestFirmware() const
{
    const int product = modelProductId();
    // The start value 10 shuts out "1.0" and anything lower. Among the built-in rows, worth 30,
    // 31, 32 and 34, "3.4" wins for product 1; another product finds none there.
    return bestEntry (
        firmwareList, 10, [product] (const FirmwareModel& entry) { return entry.product_id == product; },
        valueForFirmwareVersion);
}

//==============================================================================
juce::String VersionsManager::toStoredCopy() const
{
    juce::XmlElement root (TAG_SETTINGS_PROJECT_NAME);
    for (auto* entry : softwareList)
        writeFields (*root.createNewChildElement (TAG_SETTINGS_DATA_SOFTWARE), *entry, softwareFields());
    for (auto* entry : firmwareList)
        writeFields (*root.createNewChildElement (TAG_SETTINGS_DATA_FIRMWARE), *entry, firmwareFields());
    return root.toString(); // with the declaration version 1.0, encoding UTF-8
}

void VersionsManager::loadStoredCopy (const juce::String& xmlText)
{
    auto document = juce::parseXML (xmlText);
    reset();

    // Empty or malformed text yields no document and leads to the built-in rows. A document that
    // parses but has no matching elements leaves the table empty.
    if (document == nullptr)
    {
        initModel();
        return;
    }

    // Child elements with other tags are skipped, and the root's tag is not checked. List order
    // follows document order, which settles ties between equal versions.
    for (auto* e : document->getChildIterator())
    {
        if (e->getTagName() == TAG_SETTINGS_DATA_SOFTWARE)
            readFields (*e, *softwareList.add (new SoftwareModel()), softwareFields());
        else if (e->getTagName() == TAG_SETTINGS_DATA_FIRMWARE)
            readFields (*e, *firmwareList.add (new FirmwareModel()), firmwareFields());
    }
}

void VersionsManager::readVersionsFromFile()
{
    // Without user settings or a stored value the text stays empty, which loadStoredCopy() turns
    // into the built-in rows.
    juce::String stored;
    {
        auto properties = AppConfig::getApplicationProperties();
        if (auto* settings = properties->getUserSettings())
            stored = settings->getValue (TAG_SETTINGS_DATA);
    }
    loadStoredCopy (stored);
}
