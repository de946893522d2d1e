# Installs the desktop component into a scratch prefix and checks what a
# desktop finds there: the entry, the metainfo and the icon at every size,
# all consistent with each other as AppStream sees them.
#   cmake -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -D DATADIR=...
#         -D ICON_SIZES=16,32,... -D APPSTREAMCLI=... -P check_installed_tree.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component desktop
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(data "${PREFIX}/${DATADIR}")
set(entry "${data}/applications/${APP_ID}.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "not installed: ${entry}")
endif()
# The themed icon must be there under the name the desktop entry asks for.
file(STRINGS "${entry}" icon_line REGEX "^Icon=")
string(REPLACE "Icon=" "" icon_name "${icon_line}")
set(wanted "${data}/metainfo/${APP_ID}.metainfo.xml")
string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size IN LISTS sizes)
  list(APPEND wanted "${data}/icons/hicolor/${size}x${size}/apps/${icon_name}.png")
endforeach()
foreach(file IN LISTS wanted)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree found problems in ${PREFIX}")
endif()
