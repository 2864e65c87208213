# The layers of src/: one static library per layer, linked only with the layers below it, and two
# checks built with everything else that fail the build when code reaches upwards:
#   - orvane_layer_check_<layer>: links the layer's own objects with only the layers below it; a
#     symbol that only a higher layer defines is an undefined reference there (a static library
#     alone would not tell, since its objects are pulled in only on demand);
#   - orvane_layer_includes: reads every #include "folder/..." of src/ and names the file and line
#     of an include that reaches a layer not below its own, header-only ones too.

set(ORVANE_LAYER_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/LayerCheckMain.cpp)
set(ORVANE_LAYER_INCLUDE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)
set(ORVANE_LAYER_TABLE ${CMAKE_BINARY_DIR}/orvane-layers.cmake)
set_property(GLOBAL PROPERTY ORVANE_LAYER_TABLE_TEXT "# Written by cmake/Layers.cmake: the layer table of src/.\n")

# orvane_layer(<name> FOLDER <folder of src/> [ONLY <stems>] [EXCLUDE <stems>] [ENTRY <stems>]
#              [BELOW <layers>] [LIBS <libraries>])
# The library orvane_<name> holds the folder's .cpp files (globbed, so a new file needs no edit
# here). ONLY takes just the files of those names (header and source alike), EXCLUDE leaves them to
# another layer, ENTRY files belong to the layer but to an executable rather than the library. A
# folder with no sources yet gives an interface library over the layers below, which becomes a static
# library as soon as the first .cpp appears. BELOW names the layers right under this one; LIBS the
# outside libraries its code uses.
function(orvane_layer name)
  cmake_parse_arguments(L "" "FOLDER" "ONLY;EXCLUDE;ENTRY;BELOW;LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${L_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(kept "")
  foreach(source IN LISTS sources)
    get_filename_component(stem ${source} NAME_WE)
    if((L_ONLY AND NOT stem IN_LIST L_ONLY) OR stem IN_LIST L_EXCLUDE OR stem IN_LIST L_ENTRY)
      continue()
    endif()
    list(APPEND kept ${source})
  endforeach()

  set(below "")
  set(reach ${name})
  foreach(layer IN LISTS L_BELOW)
    if(NOT TARGET orvane_${layer})
      message(FATAL_ERROR "Layer ${name}: the layer ${layer} below it must be declared first")
    endif()
    list(APPEND below orvane_${layer})
    get_property(lower GLOBAL PROPERTY ORVANE_LAYER_REACH_${layer})
    list(APPEND reach ${lower})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY ORVANE_LAYER_REACH_${name} ${reach})

  set(target orvane_${name})
  if(kept)
    add_library(${target} STATIC ${kept})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${below} ${L_LIBS} PRIVATE orvane_warnings)
    add_dependencies(${target} orvane_layer_includes)

    add_executable(orvane_layer_check_${name} ${ORVANE_LAYER_CHECK_MAIN} $<TARGET_OBJECTS:${target}>)
    target_link_libraries(orvane_layer_check_${name} PRIVATE ${below} ${L_LIBS})
    target_link_options(orvane_layer_check_${name} PRIVATE -s) # only the link matters
    set_target_properties(orvane_layer_check_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-checks)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${below} ${L_LIBS})
  endif()

  string(CONCAT row
    "list(APPEND layers ${name})\n"
    "set(folder_${name} \"${L_FOLDER}\")\n"
    "set(only_${name} \"${L_ONLY}\")\n"
    "set(exclude_${name} \"${L_EXCLUDE}\")\n"
    "set(reach_${name} \"${reach}\")\n")
  set_property(GLOBAL APPEND_STRING PROPERTY ORVANE_LAYER_TABLE_TEXT "${row}")
endfunction()

# The include check over every header and source of src/; call it after the last layer.
function(orvane_layer_include_check root)
  # Rewritten only when it changes, so a new configure does not rerun the check by itself.
  get_property(table GLOBAL PROPERTY ORVANE_LAYER_TABLE_TEXT)
  file(WRITE ${ORVANE_LAYER_TABLE}.new "${table}")
  file(COPY_FILE ${ORVANE_LAYER_TABLE}.new ${ORVANE_LAYER_TABLE} ONLY_IF_DIFFERENT)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*.h ${root}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/orvane-layer-includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DTABLE=${ORVANE_LAYER_TABLE} -P ${ORVANE_LAYER_INCLUDE_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${ORVANE_LAYER_TABLE} ${ORVANE_LAYER_INCLUDE_SCRIPT}
    COMMENT "Checking that src/ includes only downwards"
    VERBATIM)
  add_custom_target(orvane_layer_includes ALL DEPENDS ${stamp})
endfunction()
