// Keeps the system's own libraries out of the leak sanitizer's report, so that whatever it reports is ours.
#if __has_feature(address_sanitizer)

/// Once the GL driver has been unloaded, what its globals held would look lost.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1\n";
}

#endif
