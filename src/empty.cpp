// Placeholder translation unit for a library whose area has no sources yet.
