#pragma once

// The release table: the editor and firmware releases the editor knows of, for both unit models.
// It starts from built-in rows; the update check merges the service's rows into it and keeps a copy
// in the settings file under "data", which is read back when the service cannot be asked.
//
// Stored copy (XML, declaration version 1.0 / UTF-8):
//   <Orvane>
//     <software id name desc site_page down_url software_id md5 version fmwr_ver product_id debug/>...
//     <firmware id name desc site_page down_url md5 product_id version debug/>...
//   </Orvane>
// Every attribute is written for every entry; integers as decimal text.

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <vector>

/** This editor's own version, the start value of every "newer than" comparison. */
inline const juce::String kEditorVersion = "1.2.6";

/** One editor release. */
struct SoftwareModel
{
    int id = 0;
    juce::String name;
    juce::String desc;
    juce::String site_page;
    juce::String down_url;
    int software_id = 0;
    juce::String md5;
    juce::String version;
    /** Supported firmware versions, comma-separated in ascending order. */
    juce::String fmwr_ver;
    /** 1 = ZR300, 2 = ZR30. */
    int product_id = 0;
    int debug = 0;
};

/** One firmware release. */
struct FirmwareModel
{
    int id = 0;
    juce::String name;
    juce::String desc;
    juce::String site_page;
    juce::String down_url;
    juce::String md5;
    int product_id = 0;
    juce::String version;
    int debug = 0;
};

/** One field of a release record: its attribute in the stored copy, its key in the service's answer
    and the member it fills (a text or an integer). The tables list the fields in stored-copy order. */
template <typename Model> struct ReleaseField
{
    juce::String storedKey;
    juce::Identifier answerKey;
    juce::String Model::*text;
    int Model::*number;
};

const std::vector<ReleaseField<SoftwareModel>>& softwareFields();
const std::vector<ReleaseField<FirmwareModel>>& firmwareFields();

/** The process-wide release table. It has no lock: the update check writes it on its own thread
    before it reports, and the message thread reads it only after the report. */
class VersionsManager : public juce::DeletedAtShutdown
{
public:
    /** An empty table; the editor uses instance(). */
    VersionsManager();
    ~VersionsManager() override;

    /** The one instance, created with the built-in rows on first use (thread-safe). */
    static VersionsManager* instance();

    /** Empties the table and appends the built-in rows. */
    void initModel();
    /** Deletes every entry of both lists. */
    void reset();
    /** Replaces the table with the stored copy under "data", or with the built-in rows when there
        is no usable copy. */
    void readVersionsFromFile();

    /** The newest editor release for the connected model that is newer than this editor, or null. */
    SoftwareModel* getLatestSoft() const;
    /** getLatestSoft()'s version, or this editor's own version when there is none. */
    juce::String latestSoftVersion() const;
    /** The newest firmware release for the connected model, or null. */
    FirmwareModel* getLatestFirmware() const;

    /** The table as the text of the stored copy. */
    juce::String toStoredCopy() const;
    /** Replaces the table with a stored copy's text; no document element gives the built-in rows. */
    void loadStoredCopy (const juce::String& xmlText);

    juce::OwnedArray<SoftwareModel> softwareList;
    juce::OwnedArray<FirmwareModel> firmwareList;

    static std::atomic<VersionsManager*> manager;

private:
    JUCE_DECLARE_NON_COPYABLE (VersionsManager)
};

/** The pieces of text between separators; an empty text gives none, a trailing separator an empty
    last piece. */
juce::StringArray splitString (const juce::String& text, juce::juce_wchar separator);

/** a.b -> 100a + 10b, a.b.c -> 100a + 10b + c, anything else 0. */
int valueForSoftVersion (const juce::String& version);

/** a.b -> 10a + b, anything else 0. */
int valueForFirmwareVersion (const juce::String& version);
