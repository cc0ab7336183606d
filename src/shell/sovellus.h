#pragma once

// Starts the application and runs its event loop; returns the exit code.
int ajaSovellus(int argc, char** argv);
