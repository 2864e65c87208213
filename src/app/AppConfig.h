#pragma once

#include "app/UpdateKeys.h"

/** Settings access for the update check and the release table; the same file and lock as
    getApplicationProperties(). */
struct AppConfig
{
    static SettingsHandle getApplicationProperties() { return ::getApplicationProperties(); }
};
