#pragma once

// Keeps freed memory in the process while a report is written page by page.
// Qt's PDF engine (behind QPdfWriter and the printer) takes and frees a
// buffer of about 10 MB and a compressor's state for every page it writes;
// glibc hands such memory back to the system at each free and faults it in
// afresh for the next page, which costs more than writing the pages. While a
// hold lives, freed memory stays for the next page; when the last hold ends,
// glibc's default thresholds come back and what is free is trimmed. Does
// nothing where the C library is not glibc. Main thread only.
class HeapHold {
public:
    HeapHold();
    ~HeapHold();
    HeapHold(const HeapHold&) = delete;
    HeapHold& operator=(const HeapHold&) = delete;
};
