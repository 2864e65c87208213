# Debian's JUCE modules compiled once into one static library that every target links.
find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVANE_SOXR REQUIRED IMPORTED_TARGET soxr)
pkg_check_modules(ORVANE_SYSLIBS REQUIRED IMPORTED_TARGET
  libpng libjpeg zlib flac vorbis vorbisfile vorbisenc ogg libcurl alsa freetype2 fontconfig)

set(ORVANE_JUCE_MODULES
  juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
  juce_audio_basics juce_audio_devices juce_audio_formats juce_cryptography)

# A copy of juce_core with one mend, used in place of Debian's by the library and by everything
# that includes the framework. A string made from UTF-8 bytes copies the bytes as they stand, but
# counted the space for them by decoding them, and bytes that decode shorter (an overlong sequence
# such as C0 80, a cut or Latin-1 sequence) overran the new string's buffer: any file name in a
# folder the file chooser lists reached it. The mended copy counts UTF-8 bytes as bytes, so a name
# keeps its bytes (and its file still opens) and the buffer holds them.
set(_juce_core_source "${JUCE_MODULES_DIR}/juce_core")
set(_juce_patched_modules "${CMAKE_BINARY_DIR}/juce-patched")
set(_utf8_header "${_juce_patched_modules}/juce_core/text/juce_CharPointer_UTF8.h")
file(COPY "${_juce_core_source}" DESTINATION "${_juce_patched_modules}")
file(READ "${_juce_core_source}/text/juce_CharPointer_UTF8.h" _utf8_text)
set(_mend_before [=[
    /** Returns a pointer to the null character that terminates this string. */]=])
set(_byte_count [=[
    /** UTF-8 bytes are copied as they stand, so they need as many bytes as they take. */
    static size_t getBytesRequiredFor (const CharPointer_UTF8 text) noexcept
    {
        return text.sizeInBytes() - 1;
    }
]=])
string(FIND "${_utf8_text}" "${_mend_before}" _mend_at)
string(FIND "${_utf8_text}" "while ((*data = *s) != 0)" _raw_copy_at)
if(_mend_at EQUAL -1 OR _raw_copy_at EQUAL -1)
  message(FATAL_ERROR "juce_CharPointer_UTF8.h is not the one this mend was written for")
endif()
string(REPLACE "${_mend_before}" "${_byte_count}${_mend_before}" _utf8_text "${_utf8_text}")
file(WRITE "${_utf8_header}" "${_utf8_text}")
get_target_property(_juce_core_sources juce_core INTERFACE_SOURCES)
string(REPLACE "${JUCE_MODULES_DIR}/juce_core/" "${_juce_patched_modules}/juce_core/" _juce_core_sources
       "${_juce_core_sources}")
set_property(TARGET juce_core PROPERTY INTERFACE_SOURCES "${_juce_core_sources}")

add_library(orvane_juce STATIC)
foreach(module IN LISTS ORVANE_JUCE_MODULES)
  target_link_libraries(orvane_juce PRIVATE juce::${module})
  target_compile_definitions(orvane_juce PUBLIC JUCE_MODULE_AVAILABLE_${module}=1)
endforeach()
find_package(Threads REQUIRED)
target_link_libraries(orvane_juce
  PRIVATE juce::juce_recommended_config_flags
  PUBLIC PkgConfig::ORVANE_SYSLIBS Threads::Threads ${CMAKE_DL_LIBS} rt)
get_target_property(_juce_core_includes juce::juce_core INTERFACE_INCLUDE_DIRECTORIES)
# The mended juce_core comes first, so <juce_core/juce_core.h> is the copy for every file.
target_include_directories(orvane_juce SYSTEM BEFORE PUBLIC ${_juce_patched_modules})
target_include_directories(orvane_juce SYSTEM PUBLIC ${_juce_core_includes})
target_compile_definitions(orvane_juce PUBLIC
  JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
  JUCE_STANDALONE_APPLICATION=1
  JUCE_WEB_BROWSER=0
  JUCE_USE_CURL=1
  JUCE_MODAL_LOOPS_PERMITTED=1
  JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_USE_XRANDR=1 JUCE_USE_XINERAMA=1 JUCE_USE_XCURSOR=1
  $<$<CONFIG:Debug>:DEBUG=1>)
set_target_properties(orvane_juce PROPERTIES POSITION_INDEPENDENT_CODE ON)
# JUCE's own sources are not ours: no warnings from them.
target_compile_options(orvane_juce PRIVATE -w)
