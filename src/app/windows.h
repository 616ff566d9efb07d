#pragma once

// Creates the 23 windows once, in their fixed order, each bound to its global instance.
void CreateWindows();
// Deletes them in the reverse order and clears the instances.
void DestroyWindows();
