#pragma once

// Runs the finishing steps of a tool after its walk over the rows, also
// when the walk failed: the page then still shows its selection, cursor and
// focus, and the walk's error goes on to the program-wide handler.
template <class Walk, class Finish> void WalkThenFinish(Walk walk, Finish finish)
{
    try {
        walk();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
