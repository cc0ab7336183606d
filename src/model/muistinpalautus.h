// Giving the memory of a large text back to the system while it is read, so
// that the text and what is read from it do not stand whole in memory side by
// side.
#pragma once

// Gives back the memory pages that lie wholly within [alku, loppu). The bytes
// there are the caller's own and are never read again: afterwards they read
// as zeros. Partly covered pages at either end are kept. Does nothing where
// the system has no such call.
void palautaSivut(const char* alku, const char* loppu);
