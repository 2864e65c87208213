# Debian's JUCE modules compiled once into one static library that every target links.
find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVANE_SOXR REQUIRED IMPORTED_TARGET soxr)
pkg_check_modules(ORVANE_SYSLIBS REQUIRED IMPORTED_TARGET
  libpng libjpeg zlib flac vorbis vorbisfile vorbisenc ogg libcurl alsa freetype2 fontconfig)

set(ORVANE_JUCE_MODULES
  juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
  juce_audio_basics juce_audio_devices juce_audio_formats juce_cryptography)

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
