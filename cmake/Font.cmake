# The embedded font: the Simplified Chinese face of Debian's Noto Sans CJK Medium collection, cut
# down to ASCII and the characters of the data folder's texts (both language files among them) and
# compiled in as the static library orvane_font (BinaryData::temp_binary_data_1). Texts drawn into
# pictures come from the language files, so the subset covers them too.
set(ORVANE_FONT_COLLECTION "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc"
    CACHE FILEPATH "Font collection the embedded font is taken from (Debian: fonts-noto-cjk-extra)")
set(ORVANE_FONT_NUMBER 2 CACHE STRING "Face index of the Simplified Chinese face in the collection")

if(NOT EXISTS "${ORVANE_FONT_COLLECTION}")
  message(FATAL_ERROR "${ORVANE_FONT_COLLECTION} is missing: install fonts-noto-cjk-extra (scripts/install-deps.sh)")
endif()
# Debian's own tool: the python3 first on PATH may not have fontTools.
find_program(ORVANE_PYFTSUBSET pyftsubset PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ORVANE_PYFTSUBSET)
  message(FATAL_ERROR "/usr/bin/pyftsubset is missing: install fonttools (scripts/install-deps.sh)")
endif()

set(_font_dir "${CMAKE_BINARY_DIR}/font")
set(_font_subset "${_font_dir}/OrvaneFont.otf")
# The documents (tools/docgen) are set in the same face.
set(ORVANE_FONT_FILE "${_font_subset}")
set(_font_sources "${_font_dir}/BinaryData.cpp")
set(_font_header "${_font_dir}/include/BinaryData.h")

# Every text the data folder carries (language files, XML data, release notes) may be shown.
file(GLOB_RECURSE _font_text_files CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/data/*.lng" "${CMAKE_SOURCE_DIR}/data/*.xml" "${CMAKE_SOURCE_DIR}/data/*.txt")
list(SORT _font_text_files)
set(_font_text_args)
foreach(f IN LISTS _font_text_files)
  list(APPEND _font_text_args "--text-file=${f}")
endforeach()
foreach(lng English.lng SimplifiedChinese.lng)
  if(NOT EXISTS "${CMAKE_SOURCE_DIR}/data/File/${lng}")
    message(WARNING "data/File/${lng} is missing: the embedded font lacks its characters")
  endif()
endforeach()

# ASCII, and the ellipsis that shortened texts end with. The face keeps its hints: the program draws
# small text from the hinted outlines (src/widgets/EmbeddedTypeface), which keep the dot of an i and
# the strokes of a Chinese glyph on pixel rows of their own.
add_custom_command(OUTPUT "${_font_subset}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_font_dir}"
  COMMAND "${ORVANE_PYFTSUBSET}" "${ORVANE_FONT_COLLECTION}" --font-number=${ORVANE_FONT_NUMBER}
          --unicodes=U+0020-007E,U+2026 ${_font_text_args}
          --layout-features=* --desubroutinize
          "--output-file=${_font_subset}"
  DEPENDS "${ORVANE_FONT_COLLECTION}" ${_font_text_files}
  COMMENT "Subsetting the embedded font"
  VERBATIM)

add_custom_command(OUTPUT "${_font_sources}" "${_font_header}"
  COMMAND ${CMAKE_COMMAND} -DINPUT=${_font_subset} -DSOURCE=${_font_sources} -DHEADER=${_font_header}
          -DSYMBOL=temp_binary_data_1 -P "${CMAKE_SOURCE_DIR}/cmake/EmbedBinary.cmake"
  DEPENDS "${_font_subset}" "${CMAKE_SOURCE_DIR}/cmake/EmbedBinary.cmake"
  COMMENT "Embedding the font"
  VERBATIM)

add_library(orvane_font STATIC "${_font_sources}" "${_font_header}")
target_include_directories(orvane_font PUBLIC "${_font_dir}/include")
set_target_properties(orvane_font PROPERTIES POSITION_INDEPENDENT_CODE ON)
