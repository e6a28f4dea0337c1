/*
 * Moves the link from one data set's list to another's and then tells the control once.
 */
#include "platform/data/DataLink.h"

#include "platform/data/Dataset.h"

DataLink::~DataLink()
{
    setDataset(nullptr);
}

void DataLink::setDataset(Dataset* dataset)
{
    if (dataset == dataset_)
        return;
    if (dataset_)
        dataset_->detach(this);
    dataset_ = dataset;
    if (dataset_)
        dataset_->attach(this);
    datasetChanged();
}
