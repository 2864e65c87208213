#pragma once

// The shared definitions of the model and the layers below it, for files that use several of them:
// the data folder, settings access, the editor's settings keys, the parameter number property,
// patch labels and ConstVar (UI scale and connected model). Include the focused header where one
// is enough. The button pictures are in widgets/Pictures.h, the firmware dialogue's bodies in
// device/FirmwareHelper.h, the update-information keys in app/UpdateKeys.h.

#include "model/ConstVar.h"
#include "model/Enums.h"
#include "model/ParamId.h"
#include "model/PatchLabels.h"
#include "model/SettingsKeys.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
