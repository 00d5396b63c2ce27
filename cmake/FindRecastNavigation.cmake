# Finds the walking meshes and crowds of recastnavigation, which ships no CMake files of its own, as
# RecastNavigation::RecastNavigation.
find_path(RecastNavigation_INCLUDE_DIR recastnavigation/DetourCrowd.h)
foreach(part IN ITEMS DetourTileCache DetourCrowd Detour Recast)
  find_library(RecastNavigation_${part}_LIBRARY ${part})
  list(APPEND RecastNavigation_LIBRARIES "${RecastNavigation_${part}_LIBRARY}")
  list(APPEND RecastNavigation_PARTS RecastNavigation_${part}_LIBRARY)
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RecastNavigation REQUIRED_VARS RecastNavigation_INCLUDE_DIR ${RecastNavigation_PARTS})

if(RecastNavigation_FOUND AND NOT TARGET RecastNavigation::RecastNavigation)
  add_library(RecastNavigation::RecastNavigation INTERFACE IMPORTED)
  target_include_directories(RecastNavigation::RecastNavigation INTERFACE "${RecastNavigation_INCLUDE_DIR}")
  target_link_libraries(RecastNavigation::RecastNavigation INTERFACE ${RecastNavigation_LIBRARIES})
endif()
