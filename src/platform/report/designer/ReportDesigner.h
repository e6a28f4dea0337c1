#pragma once

#include <QDialog>
#include <memory>

class Clipboard;
class DesignDocument;
class DesignSurface;
class DesignTree;
class DesignView;
class DesignerCommands;
class Dialogs;
class MemoTextEditor;
class ObjectInspector;
class QActionGroup;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QToolBar;
class ReportSource;
class Shell;

// The report designer over one template: the tree of the design on the
// left, the pages in the middle, the inspector and the memo text on the
// right, tool bars above. Modal. Saving (Ctrl+S) writes the template the
// loader reads; closing with changes not saved asks first. "Preview"
// prepares the report of the run (its data, its filler) from the design as
// it stands, without saving it.
class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    // source: the run whose report the design belongs to (data sets, fields,
    // the preview); null designs without one.
    ReportDesigner(std::unique_ptr<DesignDocument> document, const ReportSource* source, Dialogs& dialogs,
                   Shell& shell, Clipboard& clipboard, QWidget* parent = nullptr);
    ~ReportDesigner() override;

    DesignDocument& document() const { return *document_; }
    DesignSurface& surface() const { return *surface_; }
    // Where the design was last saved; empty while it was not.
    const QString& savedPath() const { return savedPath_; }
    // Whether the preview loaded the design into the run's report.
    bool previewed() const { return previewed_; }

    bool save();
    bool saveAs();
    void preview();

public slots:
    // Closing, by any way (Escape and the window's close button too), asks
    // first when there are changes not saved.
    void reject() override;

private:
    void buildFileBar(QToolBar* bar);
    void buildEditBar(QToolBar* bar);
    void buildViewBar(QToolBar* bar);
    void buildInsertBar(QToolBar* bar);
    void buildArrangeBar(QToolBar* bar);
    QAction* addAction(QToolBar* bar, const QString& name, const QString& text, const QString& hint,
                       const QList<QKeySequence>& keys = {});
    void selectionChanged();
    void documentChanged();
    void updateTitle();
    void showZoom(double zoom);
    bool saveTo(QString path);
    QString askPath();
    // False when the owner keeps the designer open.
    bool mayClose();

    std::unique_ptr<DesignDocument> document_;
    const ReportSource* source_;
    Dialogs& dialogs_;
    Shell& shell_;
    Clipboard& clipboard_;
    DesignSurface* surface_ = nullptr;
    DesignView* view_ = nullptr;
    DesignTree* tree_ = nullptr;
    ObjectInspector* inspector_ = nullptr;
    MemoTextEditor* memoEditor_ = nullptr;
    DesignerCommands* commands_ = nullptr;
    QActionGroup* tools_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QDoubleSpinBox* gridStep_ = nullptr;
    QLabel* status_ = nullptr;
    QString savedPath_;
    bool previewed_ = false;
    bool closing_ = false;
};
