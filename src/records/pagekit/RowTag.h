#pragma once

class Dataset;

// The steps of the walks that mark a row as chosen ("y" in its Tag) or take
// the mark off, each on the data set's current row.
namespace RowTag {

// Writes "y" into the row's Tag.
void Mark(Dataset& row);
// Empties a Tag that holds anything; a row without a mark is not written.
void Clear(Dataset& row);

} // namespace RowTag
