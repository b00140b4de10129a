# The libraries that the project calls; tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
foreach(library box2d gumbo jansson jsoncpp libcurl libsodium minizip sqlite3 zlib)
  pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()

# The system's own interpreter is the one that sees the python3-* packages.
find_program(ORVANE_PYTHON python3 HINTS /usr/bin REQUIRED)
