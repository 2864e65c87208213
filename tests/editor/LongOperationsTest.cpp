// The ids that end the editor screen's long operations, in every mode, and the screen acting on them.
#include "EditorTestSupport.h"

#include "editor/LongOperations.h"
#include "editor/MainView.h"
#include "model/CommandIds.h"
#include "platform/MessageBoxes.h"

namespace
{
using M = BusyMode;

std::string describe (const LongOperationStep& s)
{
    std::string text;
    if (s.deleteUpload)
        text += "delete ";
    if (s.stopBulkUpload)
        text += "stop ";
    if (s.completeBulkUpload)
        text += "complete ";
    if (s.notice != nullptr)
        text += std::string ("\"") + s.notice + "\" ";
    text += s.next ? "-> " + std::to_string ((int)*s.next) : "stays";
    return text;
}
} // namespace

TEST (LongOperations, EveryEndingIdActsByTheModeItArrivesIn)
{
    const struct
    {
        int id;
        const char* byMode[6]; // idle, single upload, bulk upload, IR load, single import, export all
    } cases[] = {
        {229, {"-> 0", "delete -> 0", "stop -> 0", "-> 0", "-> 0", "-> 0"}},
        {230, {"-> 0", "-> 0", "stop -> 0", "-> 0", "-> 0", "-> 0"}},
        {242,
         {"stays", "delete \"Update timeout!\" -> 0", "stop \"Update timeout!\" -> 0", "stays",
          "\"Update timeout!\" -> 0", "\"Update timeout!\" -> 0"}},
        // After a single upload's success the screen is idle again.
        {394, {"stays", "delete \"Load success!\" -> 0", "complete -> 0", "stays", "stays", "stays"}},
        {395, {"stays", "delete \"Update error!\" -> 0", "stop -> 0", "stays", "-> 0", "-> 0"}},
        {240, {"stays", "stays", "stays", "stays", "stays", "stays"}}, // a bulk run's end, well or not
    };
    for (const auto& c : cases)
        for (int mode = 0; mode < 6; ++mode)
            EXPECT_EQ (describe (longOperationStep ((BusyMode)mode, c.id, false)), c.byMode[mode])
                << "id " << c.id << " mode " << mode;
}

// Fault pinned: with the Load IR window opened (or opened and closed) during a single upload, or a
// second import reading, the upload's result was ignored: the upload was never deleted and its
// failure never told.
TEST (LongOperations, ASingleUploadInFlightIsEndedByItsOwnResultInEveryMode)
{
    const struct
    {
        int id;
        const char* byMode[6]; // idle, single upload, bulk upload, IR load, single import, export all
    } cases[] = {
        {394,
         {"delete \"Load success!\" stays", "delete \"Load success!\" -> 0", "complete -> 0",
          "delete \"Load success!\" stays", "delete \"Load success!\" stays", "delete \"Load success!\" stays"}},
        {395,
         {"delete \"Update error!\" stays", "delete \"Update error!\" -> 0", "delete \"Update error!\" stays",
          "delete \"Update error!\" stays", "delete \"Update error!\" stays", "delete \"Update error!\" stays"}},
        {242,
         {"delete \"Update timeout!\" stays", "delete \"Update timeout!\" -> 0", "delete \"Update timeout!\" stays",
          "delete \"Update timeout!\" stays", "delete \"Update timeout!\" stays", "delete \"Update timeout!\" stays"}},
        // Another operation's progress window never ends the upload.
        {229, {"-> 0", "stays", "stop -> 0", "-> 0", "-> 0", "-> 0"}},
        {230, {"-> 0", "stays", "stop -> 0", "-> 0", "-> 0", "-> 0"}},
    };
    for (const auto& c : cases)
        for (int mode = 0; mode < 6; ++mode)
            EXPECT_EQ (describe (longOperationStep ((BusyMode)mode, c.id, true)), c.byMode[mode])
                << "id " << c.id << " mode " << mode;
}

class ScreenLongOperations : public editor_test::EditorFixture
{
protected:
    platform::RecordingMessageBoxes boxes;
};

TEST_F (ScreenLongOperations, TheScreenEndsItsSingleUploadAndTellsTheUser)
{
    MainView view;
    view.busyMode = M::singleUpload;
    view.uploadOnePreset = std::make_unique<UploadOnePreset> (&view);
    view.handleCommandMessage (CommandIds::timeout);
    EXPECT_EQ (view.uploadOnePreset, nullptr);
    EXPECT_EQ (view.busyMode, M::idle);
    ASSERT_EQ (boxes.notices.size(), 1u);
    EXPECT_EQ (boxes.notices[0].text, "Update timeout!");
    EXPECT_EQ (boxes.notices[0].icon, platform::NoticeIcon::information);

    // Idle, the same id is nobody's: no notice.
    view.handleCommandMessage (CommandIds::timeout);
    EXPECT_EQ (boxes.notices.size(), 1u);
}

TEST_F (ScreenLongOperations, ABulkUploadsSuccessPlaysTheUnitsCurrentPatchFromTheNewLibrary)
{
    MainView view;
    library().globalParam.currentBank = 1;
    library().globalParam.currentPatch = 12;
    library().userPresets[12]->name = "Uploaded";
    view.busyMode = M::bulkUpload;
    const auto sentBytes = sentBy ([&] { view.handleCommandMessage (CommandIds::presetUploaded); });
    EXPECT_EQ (sentBytes, (std::vector<editor_test::Bytes>{editor_test::control (0, 1), {0xC2, 12}}));
    EXPECT_EQ (current().name, "Uploaded");
    EXPECT_EQ (view.presetView->selectedPatch().presetsType, PRESETS_USER);
    EXPECT_EQ (view.presetView->selectedPatch().ID, 12);
    EXPECT_EQ (view.presetControllerView->nameLabel.getText(), "Uploaded");
    EXPECT_EQ (view.busyMode, M::idle);
    EXPECT_TRUE (boxes.notices.empty()); // the upload shows its own
}
