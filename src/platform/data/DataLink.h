#pragma once

class Dataset;

// How a bound control hears of its data set. A control derives from it (or
// holds one), attaches it with setDataset and overrides the notices it needs.
// While the data set's controls are disabled, only updateRecord arrives; when
// they are enabled again every link gets one datasetChanged.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return dataset_; }

protected:
    friend class Dataset;
    // Opened, closed, rows added, removed or re-ordered: read everything again.
    virtual void datasetChanged() {}
    // A value of the current row changed; fieldIndex -1 for all of them.
    virtual void recordChanged(int fieldIndex) { (void)fieldIndex; }
    // Another row became current.
    virtual void scrolled() {}
    // Browse, edit, insert or closed.
    virtual void stateChanged() {}
    // The current row is about to be posted: write a pending typed value into
    // its field now. A value that does not convert raises, and the post stops.
    virtual void updateRecord() {}

private:
    Dataset* dataset_ = nullptr;
};
