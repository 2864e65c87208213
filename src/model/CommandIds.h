#pragma once

// Command ids that pass from one class to another through postCommandMessage. An id means
// something only to its receiver; receivers ignore the ids they do not handle. Ids a class posts
// only to itself are defined with that class.
namespace CommandIds
{
constexpr int layoutAgain = 11; // MainView -> PresetControllerView; settings contents -> GeneralSettings
// FirmwareUpdate -> MainComponent (handled by the firmware-update driver)
constexpr int firmwareAllSectionsSent = 226;
constexpr int firmwareChallengeReceived = 227;
constexpr int firmwareAnswerAccepted = 228;
constexpr int progressClosed = 229;    // progress window closed after its work ended normally
constexpr int progressCancelled = 230; // progress window cancelled, or a patch-list read stopped
constexpr int refreshPresetRow = 233;  // MainView -> PresetView
constexpr int allDone = 240;           // every item read / update finished / all user patches uploaded
constexpr int error = 241;             // FirmwareUpdate -> MainComponent
constexpr int timeout = 242;           // time-out after the retries
constexpr int deviceMissing = 243;     // the unit's ports are not open
constexpr int resetProgress = 244;     // FirmwareUpdate -> MainComponent
constexpr int firmwareSectionSelectAccepted = 245;
constexpr int nextStep = 246;      // show progress and request the next item / firmware step
constexpr int resetCounters = 248; // reset the counters of the running transfer
constexpr int firmwareSectionEnded = 249;
constexpr int firmwareFileRefused = 252;
constexpr int exportAllPresets = 370;           // export menu -> MainView
constexpr int globalBlockArrived = 372;         // RequestPreset -> MainComponent: run the compatibility check
constexpr int firmwareQJFileForPlainUnit = 373; // a QJ file for a ZR300
constexpr int firmwarePlainFileForQJUnit = 374; // a plain file for a ZR300QJ
constexpr int exportCurrentPreset = 375;        // export menu -> MainView
constexpr int presetRecordRead = 389;           // RequstPresetPerPackage -> RequestPreset
constexpr int presetRecordFailed = 390;         // RequstPresetPerPackage -> RequestPreset
constexpr int presetUploaded = 394;             // UploadOnePreset -> owner; UpdateAllPreset -> MainView
constexpr int presetUploadFailed = 395;         // UploadOnePreset -> owner
} // namespace CommandIds
