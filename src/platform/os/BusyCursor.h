#pragma once

// Shows the hourglass for as long as it lives, so the cursor comes back also
// when the work in between throws.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
