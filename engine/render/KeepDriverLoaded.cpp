// The OpenGL driver keeps its tables in globals and never frees them. Were it unloaded at shutdown, the leak checker
// would lose those globals and blame us, so a sanitized build unloads nothing.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
