# The libraries of the Android build, built from their sources with the NDK (a phone has no Debian
# packages): SDL2 as the shared libSDL2.so that SDL's activity loads, everything else static inside
# libmain.so. android/fetch-deps.sh checks the sources out into WUXIA_ANDROID_DEPS; each one ends up
# under the target name the desktop's find_package gives it, so the rest of the build is the same.
set(WUXIA_ANDROID_DEPS "${CMAKE_SOURCE_DIR}/android/third_party" CACHE PATH "sources fetched by android/fetch-deps.sh")
set(deps "${WUXIA_ANDROID_DEPS}")
foreach(dir SDL SDL_ttf SDL_mixer SDL_image box2d json libpng sqlite)
  if(NOT EXISTS "${deps}/${dir}")
    message(FATAL_ERROR "${deps}/${dir} is missing: run android/fetch-deps.sh first")
  endif()
endforeach()

# The game's warnings are for the game's code.
get_directory_property(wuxia_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")

set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL" deps/SDL)  # built whole: AGP packages libSDL2.so

set(BUILD_SHARED_LIBS OFF)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)  # FreeType and HarfBuzz from SDL_ttf's submodules
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL_ttf" deps/SDL_ttf EXCLUDE_FROM_ALL)

# The game synthesises its music and sounds; the mixer plays them as WAV. No codec library needed.
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(codec CMD FLAC MOD MIDI MP3 OPUS VORBIS WAVPACK GME)
  set(SDL2MIXER_${codec} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL_mixer" deps/SDL_mixer EXCLUDE_FROM_ALL)

# Screenshots and pictures through stb_image: no libjpeg or libpng of SDL_image's own.
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
foreach(format AVIF JXL TIF WEBP)
  set(SDL2IMAGE_${format} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory("${deps}/SDL_image" deps/SDL_image EXCLUDE_FROM_ALL)

set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_DOCS OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/box2d" deps/box2d EXCLUDE_FROM_ALL)
if(NOT TARGET box2d::box2d)
  add_library(box2d::box2d ALIAS box2d)
endif()

set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
set(JSON_Install OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/json" deps/json EXCLUDE_FROM_ALL)

# libpng on the NDK's zlib.
set(PNG_SHARED OFF CACHE BOOL "" FORCE)
set(PNG_STATIC ON CACHE BOOL "" FORCE)
set(PNG_TESTS OFF CACHE BOOL "" FORCE)
set(PNG_EXECUTABLES OFF CACHE BOOL "" FORCE)
set(SKIP_INSTALL_ALL ON)
add_subdirectory("${deps}/libpng" deps/libpng EXCLUDE_FROM_ALL)
add_library(wuxia_png INTERFACE)
target_link_libraries(wuxia_png INTERFACE png_static)
target_include_directories(wuxia_png INTERFACE "${deps}/libpng" "${CMAKE_BINARY_DIR}/deps/libpng")
add_library(PNG::PNG ALIAS wuxia_png)

# SQLite's amalgamation.
add_library(wuxia_sqlite STATIC "${deps}/sqlite/sqlite3.c")
target_include_directories(wuxia_sqlite PUBLIC "${deps}/sqlite")
target_compile_definitions(wuxia_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS wuxia_sqlite)

set_directory_properties(PROPERTIES COMPILE_OPTIONS "${wuxia_compile_options}")
