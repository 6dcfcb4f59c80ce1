#if __has_feature(address_sanitizer)

extern "C" {

/// The GL driver keeps its memory in libraries that it unloads at exit, where it would look leaked.
int dlclose(void* /*library*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

}  // extern "C"

#endif
