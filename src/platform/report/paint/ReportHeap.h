#pragma once

// Keeps freed memory in the process while reports are written page by page.
// Qt's PDF engine (behind QPdfWriter and the printer) takes and frees a
// buffer of about 10 MB and a compressor's state for every page it writes;
// with glibc's default thresholds that memory went back to the system at
// each free and was faulted in afresh for the next page, which cost more than
// writing the pages. This sets the thresholds where glibc's own adjustment
// tops out (blocks up to 32 MB from the heap, the heap trimmed once 64 MB are
// free at its top), for the whole process and for good, as setting them ends
// that adjustment: so it is called once, by main(), where the process is set
// up. Does nothing where the C library is not glibc.
void KeepFreedMemoryForPageWriting();

// While one lives, a report is being written; when the last ends, what is
// free is handed back to the system. Does nothing where the C library is not
// glibc. Main thread only.
class TrimHeapAfterWriting {
public:
    TrimHeapAfterWriting();
    ~TrimHeapAfterWriting();
    TrimHeapAfterWriting(const TrimHeapAfterWriting&) = delete;
    TrimHeapAfterWriting& operator=(const TrimHeapAfterWriting&) = delete;
};
