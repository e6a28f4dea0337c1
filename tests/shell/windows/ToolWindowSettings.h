#pragma once

#include "shell/settings/ProgramSettings.h"

// Settings with a readable colour scheme, five colours that differ, for the
// tool windows that paint themselves from it.
inline ProgramSettings ToolWindowSettings()
{
    ProgramSettings s;
    s.Grad1Str = "clBlue";
    s.Grad2Str = "clLime";
    s.Grad3Str = "$00BBFFFF";
    s.Grad4Str = "$00FF9191";
    s.StartColStr = "clYellow";
    return s;
}
