#pragma once

/// Marks what the library exports; all else in it is hidden.
#define ExportedByWZMUtilities __attribute__((visibility("default")))
