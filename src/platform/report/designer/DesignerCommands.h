#pragma once

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/report/designer/DesignArrange.h"
#include "platform/report/designer/DesignInsertion.h"

class Clipboard;
class DesignDocument;
class DesignSurface;
class Dialogs;
class TemplateNode;

// What the designer's buttons do to the selection on the surface: the
// clipboard, deleting, inserting bands (asking for what a band needs),
// lining up and stacking. Each is one undo step; a refusal is shown in the
// loader's words and changes nothing.
class DesignerCommands : public QObject {
    Q_OBJECT
public:
    DesignerCommands(DesignDocument& document, DesignSurface& surface, Dialogs& dialogs, Clipboard& clipboard,
                     QStringList datasets, QObject* parent = nullptr);

    void cut();
    void copy();
    void paste();
    void duplicate();
    void remove();
    void insertBand(ReportBand::Type type);
    void align(DesignArrange::Align how);
    void sameSize(Qt::Orientation which);
    void spread(Qt::Orientation direction);
    void toFront();
    void toBack();

private:
    // Where pasted objects go: the chosen band or grid, the band of the
    // chosen object, else the first band of the first page.
    TemplateNode* pasteTarget() const;
    // The page and band a new band goes by.
    TemplateNode* chosenPage() const;
    TemplateNode* chosenBand() const;
    std::optional<QString> askDataset();
    std::optional<QString> askCondition();
    void refuse(const QString& message);
    template <class Change> void arrange(const QString& text, Change change);

    DesignDocument& document_;
    DesignSurface& surface_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    QStringList datasets_;
};
