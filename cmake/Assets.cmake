# The bake runs with every build, and finds out for itself what has changed.
find_program(PYTHON3 python3 HINTS /usr/bin REQUIRED)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

add_custom_target(assets ALL
  COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/art/bake.py ${ASSET_DIR}
  COMMENT "Baking the assets"
  VERBATIM)

set(DESSERT_SHEET "pictures" CACHE STRING "What the contact sheet shows: modules, folders or name patterns")
add_custom_target(contact-sheet
  COMMAND ${PYTHON3} art/sheet.py ${DESSERT_SHEET} -o ${PROJECT_BINARY_DIR}/sheet.png
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)

install(DIRECTORY ${ASSET_DIR} DESTINATION share/dessert-kitchen)
