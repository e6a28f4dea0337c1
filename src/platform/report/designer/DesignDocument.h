#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>

#include "platform/os/ProgramFiles.h"
#include "platform/report/template/TemplateNode.h"

class ReportTemplate;

// A template open in the designer: its elements as read from the file, the
// file it saves to, and the undo stack of every change made since it was
// opened (without limit). Changes go through DesignEdit; views listen to
// changed().
class DesignDocument : public QObject {
    Q_OBJECT
public:
    // Raises ReportError as the loader does for a file it refuses. A missing
    // file gives an empty design (one A4 portrait page). It saves where it
    // lies, or, read from the program folder (`files`), where the owner's
    // changed program files go.
    static std::unique_ptr<DesignDocument> open(const QString& path, const ProgramFiles& files = {});
    DesignDocument(TemplateDocument document, QString path, ProgramFiles files = {});

    // The file it saves to.
    const QString& path() const { return path_; }
    void setPath(const QString& path) { path_ = path; }
    // The folder of path(), where pictures linked by a relative name are
    // found (in the program folder as files() finds them).
    QString folder() const;
    const ProgramFiles& files() const { return files_; }
    TemplateNode& root() const { return *document_.root; }
    const TemplateDocument& document() const { return document_; }
    QUndoStack& undoStack() { return undo_; }
    bool isModified() const { return !undo_.isClean(); }

    // The file's text as it would be saved.
    QByteArray bytes() const;
    // The design as the loader builds it from what would be saved (the
    // preview prepares it); raises ReportError as the loader would.
    ReportTemplate build() const;
    // Why the loader would refuse the design as it stands, in its words
    // (without the file and line); empty when it would take it.
    QString problem() const;

    // For edits and undo: the views redraw.
    void notifyChanged() { emit changed(); }

signals:
    void changed();

private:
    TemplateDocument document_;
    QString path_;
    ProgramFiles files_;
    QUndoStack undo_;
};
