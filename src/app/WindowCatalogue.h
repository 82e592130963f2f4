#pragma once

class WindowRegistry;

// Makes every window of the main program known to the registry.
void registerWindows(WindowRegistry& windows);
