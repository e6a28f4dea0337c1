/*
 * Loads the design's bytes into a throwaway template as a check, writes them with AtomicFile only
 * if they load, then records the path and marks the undo stack clean.
 */
#include "platform/report/designer/DesignFile.h"

#include "platform/report/ReportError.h"
#include "platform/report/designer/DesignDocument.h"
#include "platform/report/template/ReportTemplate.h"
#include "platform/report/template/TemplateLoader.h"
#include "platform/store/AtomicFile.h"

QString DesignFile::save(DesignDocument& document, const QString& path)
{
    const QByteArray bytes = document.bytes();
    try {
        ReportTemplate check;
        // A ReportError raised here stops the save before anything is written; its message is
        // returned.
        TemplateLoader::loadBytes(bytes, path, check, document.files());
    } catch (const ReportError& e) {
        return e.message();
    }
    QString error;
    if (!AtomicFile::write(path, bytes, error))
        return error;
    document.setPath(path);
    document.undoStack().setClean();
    return {};
}
