/*
 * Fetches the release list from the update service, merges it into the shared release table and
 * may then offer the download page. CheckUpdate::startThread starts a thread that runs fetchAnswer
 * and then processAnswer, which either merges and saves the answer or reloads the stored table.
 * The outcome goes through callAsync to the listener on the message thread, which asks the
 * question or goes straight to onFinished. The stop flag, the shared alive token and the cancel
 * signal work together so that destruction ends a running request and drops a late report.
 */
#include "app/CheckUpdate.h"

#include "app/AppConfig.h"
#include "model/DataFileAttributes.h"
#include "platform/MessageBoxes.h"
#include "platform/Opener.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#ifndef ORVANE_UPDATE_SERVICE_BASE
#define ORVANE_UPDATE_SERVICE_BASE ""
#endif

namespace
{
const juce::String kRequestPath = "/software_info/tp5/public/index.php?s=/getAppInfoByVersion/1/" + kEditorVersion;

// Limits of a usable answer, checked before the framework's JSON reader sees the text: that reader
// recurses once per nesting level, accumulates integer literals in 64 bits and exponents in 32 bits
// without an overflow check. Real answers nest four levels and carry small numbers.
constexpr int kMaxAnswerNesting = 32;
// Eighteen nines stay below the signed 64-bit maximum of 9223372036854775807, which has nineteen
// digits, so an accepted run cannot overflow the reader's accumulator. Integer and fraction digits
// count as separate runs.
constexpr int kMaxNumberDigits = 18;
constexpr int kMaxExponentDigits = 4; // a double's exponent never needs more

// Walks the text once, tracking nesting depth, the length of the current digit run and whether
// that run is an exponent. 1e400 passes with three exponent digits, while 1e12345 is refused at
// the fifth. Whether the JSON is well formed is left to the parser.
bool isWithinAnswerLimits (const juce::String& text)
{
    int depth = 0;
    int digits = 0;
    bool inExponent = false;
    juce::juce_wchar previous = 0;
    juce::juce_wchar quote = 0; // the reader takes '...' strings as well as "..."
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (quote != 0)
        {
            if (c == '\\' && !p.isEmpty())
                p.getAndAdvance();
            else if (c == quote)
                quote = 0;
            continue;
        }

        const bool isDigit = c >= '0' && c <= '9';
        const bool previousEndsMantissa = (previous >= '0' && previous <= '9') || previous == '.';
        if ((c == 'e' || c == 'E') && previousEndsMantissa)
            inExponent = true;
        else if (!isDigit && !((c == '+' || c == '-') && (previous == 'e' || previous == 'E')))
            inExponent = false;
        previous = c;

        digits = isDigit ? digits + 1 : 0;
        if (digits > (inExponent ? kMaxExponentDigits : kMaxNumberDigits))
            return false;

        if (c == '"' || c == '\'')
            quote = c;
        else if ((c == '[' || c == '{') && ++depth > kMaxAnswerNesting)
            return false;
        else if (c == ']' || c == '}')
            depth = juce::jmax (0, depth - 1);
    }
    return true;
}

// Text gives its leading integer, a bool 1 or 0, and a number is cut toward zero and clamped to
// the int range: 1e10 becomes 2147483647 and -2.7 becomes -2. A missing key, null, array or object
// gives 0.
int integerValue (const juce::var& value)
{
    if (value.isString())
        return dataFile::leadingInteger (value.toString());
    if (value.isBool())
        return (bool)value ? 1 : 0;
    if (value.isInt() || value.isInt64())
        return (int)juce::jlimit<juce::int64> (std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                               (juce::int64)value);
    if (value.isDouble())
    {
        const double number = value;
        if (std::isnan (number))
            return 0;
        return (int)juce::jlimit<double> (std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                          std::trunc (number));
    }
    return 0;
}

// An array or object counts as true even when empty, so a "data" of [] is a successful answer
// without releases, not CHECK_UPDATE_NO_DATA. Text needs a nonzero leading integer, "true" or
// "yes".
bool isTrue (const juce::var& value)
{
    if (value.isBool())
        return (bool)value;
    if (value.isInt() || value.isInt64() || value.isDouble())
        return (double)value != 0.0;
    if (value.isArray() || value.isObject())
        return true;
    if (value.isString())
    {
        const auto text = value.toString();
        const auto trimmed = text.trim();
        return dataFile::leadingInteger (text) != 0 || trimmed.equalsIgnoreCase ("true") ||
               trimmed.equalsIgnoreCase ("yes");
    }
    return false;
}

juce::String textValue (const juce::var& value)
{
    return value.isVoid() ? juce::String() : value.toString();
}

// Fills a new entry from a field list that pairs each answer key with a pointer to member. A field
// whose text pointer is null must have its number pointer set. Keys missing from the element give
// empty text or 0.
template <typename Model>
std::unique_ptr<Model> releaseFromAnswer (const juce::var& element, const std::vector<ReleaseField<Model>>& fields)
{
    auto entry = std::make_unique<Model>();
    for (const auto& field : fields)
    {
        const auto& value = element[field.answerKey];
        if (field.text != nullptr)
            (*entry).*field.text = textValue (value);
        else
            (*entry).*field.number = integerValue (value);
    }
    return entry;
}

// Identity is product_id plus version without regard to case, so V3.4 and v3.4 of one product are
// the same release. The returned pointer stays owned by the list.
template <typename Model> Model* sameRelease (const juce::OwnedArray<Model>& list, const Model& release)
{
    for (auto* entry : list)
        if (entry->product_id == release.product_id && entry->version.equalsIgnoreCase (release.version))
            return entry;
    return nullptr;
}

const juce::Array<juce::var> noElements;

const juce::Array<juce::var>& elementsOf (const juce::var& value)
{
    if (auto* array = value.getArray())
        return *array;
    return noElements;
}

// Firmware nested under the products is added whether or not the editor release is already known.
// Each lookup sees entries added earlier, so a firmware repeated within one answer is stored once.
// A known firmware entry is left as it is, and a known editor release takes over only fmwr_ver.
void mergeRelease (const juce::var& element, VersionsManager& table)
{
    auto software = releaseFromAnswer (element, softwareFields());

    for (const auto& product : elementsOf (element["products"]))
    {
        if (!product.isObject())
            continue;
        for (const auto& firmwareElement : elementsOf (product["firewares"]))
        {
            if (!firmwareElement.isObject())
                continue;
            auto firmware = releaseFromAnswer (firmwareElement, firmwareFields());
            if (sameRelease (table.firmwareList, *firmware) == nullptr)
                table.firmwareList.add (firmware.release());
        }
    }

    if (auto* known = sameRelease (table.softwareList, *software))
    {
        if (!known->fmwr_ver.equalsIgnoreCase (software->fmwr_ver))
            known->fmwr_ver = software->fmwr_ver;
    }
    else
    {
        table.softwareList.add (software.release());
    }
}

void storeTable (const VersionsManager& table)
{
    auto properties = AppConfig::getApplicationProperties();
    if (auto* settings = properties->getUserSettings())
    {
        settings->setValue (TAG_SETTINGS_DATA, table.toStoredCopy());
        settings->save(); // a failed save keeps the merged table for this run only
    }
}

bool newVersionQuestionsSuppressed()
{
    auto properties = AppConfig::getApplicationProperties();
    auto* settings = properties->getUserSettings();
    return settings != nullptr &&
           dataFile::leadingInteger (settings->getValue (APP_PROPERTY_DONOT_SHOW_UPDATE_TIPS, "0")) != 0;
}
} // namespace

//==============================================================================
juce::String UpdateRequestSettings::defaultServiceBase()
{
    return ORVANE_UPDATE_SERVICE_BASE;
}

juce::String updateRequestAddress (const juce::String& serviceBase)
{
    return serviceBase.trimCharactersAtEnd ("/") + kRequestPath;
}

juce::String updateAnswerText (const void* bytes, size_t size)
{
    // The validity check stops at a zero byte, so a body holding one is refused outright: the rest
    // would reach the reader unchecked.
    const auto* text = static_cast<const char*> (bytes);
    // The zero size is tested first because an empty block may have no memory to search, and the
    // upper limit must hold before the casts to int.
    if (size == 0 || size > (size_t)std::numeric_limits<int>::max() || std::memchr (text, 0, size) != nullptr ||
        !juce::CharPointer_UTF8::isValidString (text, (int)size))
        return {};
    return juce::String::fromUTF8 (text, (int)size);
}

// Every refusal returns before the merge loop, so the table changes only after the answer is
// accepted. The limits check must precede the parse it protects. A missing "error" reads as 0,
// which means no error.
UpdateAnswerOutcome mergeUpdateAnswer (const juce::String& answer, VersionsManager& table)
{
    if (answer.isEmpty() || !isWithinAnswerLimits (answer))
        return {CHECK_UPDATE_NO_ANSWER, false};

    juce::var parsed;
    if (juce::JSON::parse (answer, parsed).failed())
        return {CHECK_UPDATE_NO_ANSWER, false};

    if (integerValue (parsed["error"]) != 0)
        return {CHECK_UPDATE_ERROR, false};

    const auto data = parsed["data"];
    if (!isTrue (data))
        return {CHECK_UPDATE_NO_DATA, false};

    for (const auto& element : elementsOf (data))
        mergeRelease (element, table);

    return {CHECK_UPDATE_MERGED, data};
}

//==============================================================================
CheckUpdateThread::CheckUpdateThread (UpdateRequestSettings requestSettings)
    : juce::Thread ({})
    , settings (std::move (requestSettings))
{
}

// The stop flag keeps run() from posting, and the alive token disarms a report already queued. The
// final wait has no time limit, so the cancel must come before it. Destroy this on the message
// thread, where the report also runs, so that the token cannot change between its check and the
// listener call.
CheckUpdateThread::~CheckUpdateThread()
{
    stopRequested = true;
    alive->store (false);
    cancelRequest();
    stopThread (-1); // the cancelled request ends the pass promptly
}

void CheckUpdateThread::cancelRequest()
{
    {
        // Setting the flag under the lock keeps the watchdog from missing the signal between its
        // test and its wait. The flag is not cleared again, so a later fetch on this object is
        // cancelled at once.
        std::lock_guard<std::mutex> lock (cancelLock);
        cancelRequested = true;
    }
    cancelSignal.notify_all();
}

juce::String CheckUpdateThread::fetchAnswer()
{
    if (settings.serviceBase.isEmpty())
        return {};

    juce::WebInputStream stream (juce::URL::createWithoutParsing (updateRequestAddress (settings.serviceBase)), false);
    stream.withConnectionTimeout (settings.connectTimeoutMs).withNumRedirectsToFollow (settings.maxRedirects);

    // Cancels the stream when the time cap passes or the owner goes away: the stream's own time-outs
    // cover the connection and a silent server, not one that trickles its answer.
    bool finished = false;
    // Both flags are guarded by cancelLock: whichever side takes the lock first decides, so the
    // stream is not cancelled once finished is set.
    bool cancelled = false;
    std::thread watchdog (
        [&]
        {
            std::unique_lock<std::mutex> lock (cancelLock);
            const auto deadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds (settings.checkTimeLimitMs);
            cancelSignal.wait_until (lock, deadline, [&] { return finished || cancelRequested; });
            if (!finished)
            {
                cancelled = true;
                stream.cancel();
            }
        });

    juce::MemoryBlock body;
    bool usable = stream.connect (nullptr);
    while (usable)
    {
        char buffer[4096];
        const int got = stream.read (buffer, (int)sizeof (buffer));
        // Zero or less ends the loop for a complete body and for a failed read alike; isError()
        // below tells them apart.
        if (got <= 0)
            break;
        body.append (buffer, (size_t)got);
        usable = body.getSize() <= (size_t)settings.maxBodyBytes;
    }

    {
        std::lock_guard<std::mutex> lock (cancelLock);
        finished = true;
        usable = usable && !cancelled && !stream.isError();
    }
    cancelSignal.notify_all();
    // The watchdog refers to locals of this call, so it must be joined before they go away, also
    // when connecting failed.
    watchdog.join();

    return usable ? updateAnswerText (body.getData(), body.getSize()) : juce::String();
}

UpdateAnswerOutcome CheckUpdateThread::processAnswer (const juce::String& answer)
{
    auto* table = VersionsManager::instance();
    const auto outcome = mergeUpdateAnswer (answer, *table);
    if (outcome.result == CHECK_UPDATE_MERGED)
        storeTable (*table);
    else
        table->readVersionsFromFile();
    return outcome;
}

void CheckUpdateThread::run()
{
    const auto outcome = processAnswer (fetchAnswer());
    if (stopRequested)
        return;

    // The lambda holds its own reference to the token and can test it after this object is gone;
    // members are touched only when it still reads true.
    juce::MessageManager::callAsync (
        [this, token = alive, outcome]
        {
            if (token->load() && listener != nullptr)
                listener->checkUpdateFinishedWithResult (outcome.result, outcome.data);
        });
}

//==============================================================================
CheckUpdate::CheckUpdate (UpdateRequestSettings requestSettings)
    : thread (std::move (requestSettings))
{
    thread.listener = this;
}

CheckUpdate::~CheckUpdate()
{
    thread.listener = nullptr;
}

void CheckUpdate::startThread()
{
    thread.startThread();
}

// Without a question onFinished runs directly; otherwise it runs from the box's callback,
// whichever button was pressed, and the early return keeps it from running twice. The callback can
// outlive this component, so it uses a copy of the page and a SafePointer.
void CheckUpdate::checkUpdateFinishedWithResult (int result, juce::var)
{
    auto* table = VersionsManager::instance();
    auto* latest = table->getLatestSoft();

    if (result == CHECK_UPDATE_MERGED && latest != nullptr && !newVersionQuestionsSuppressed())
    {
        platform::QuestionBox box;
        box.icon = juce::MessageBoxIconType::InfoIcon;
        box.message = "Orvane Editor" + TRANS (" has new version, would you want to download the latest Version(") +
                      table->latestSoftVersion() + TRANS (")?");
        box.firstButton = TRANS ("Download");
        box.secondButton = TRANS ("Cancel");

        // The page comes from the network: only a well-formed https address is opened.
        const auto page = latest->site_page;
        platform::messageBoxes().ask (box, this,
                                      [self = SafePointer<CheckUpdate> (this), page, result] (int button)
                                      {
                                          if (button == 1 && platform::isWellFormedHttpsAddress (page))
                                              platform::openUrl (page);
                                          if (self != nullptr && self->onFinished)
                                              self->onFinished (result);
                                      });
        return;
    }

    if (onFinished)
        onFinished (result);
}
