// Preloaded into the game under the sanitizers: a library unloaded at exit (the GL driver, SDL's X11
// back end) takes the names of its frames with it, and LeakSanitizer then reports what its globals held
// as leaks of an unknown module that no suppression by library can match. Kept loaded, they stay
// reachable and named.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
