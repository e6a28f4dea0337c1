#pragma once

#include <optional>

#include "platform/report/prepared/PreparedReport.h"

class Clipboard;
class Dialogs;
class QWidget;
class ReportSource;
class Shell;

// The preview's "edit": the designer, modal, on the template file the run
// loaded (a missing file gives an empty A4 design that saves there; a file
// the loader refuses opens no designer and its message is shown). When the
// designer closes after a save, the report is prepared again, with the same
// data and filler, from what was saved.
class TemplateEditing {
public:
    TemplateEditing(Dialogs& dialogs, Shell& shell, Clipboard& clipboard)
        : dialogs_(dialogs), shell_(shell), clipboard_(clipboard)
    {
    }
    // The report prepared anew; nothing when nothing was saved (or the new
    // pages could not be prepared, which is then shown, or the owner stopped
    // a long preparation).
    std::optional<PreparedReport> edit(const ReportSource& source, QWidget* parent);

private:
    Dialogs& dialogs_;
    Shell& shell_;
    Clipboard& clipboard_;
};
