# Precompiled headers: the Qt and standard headers most sources include, parsed
# once for every library and program (the tests' add GoogleTest and QTest).
set(KALVO_PRECOMPILED_HEADERS
  <algorithm> <functional> <memory> <optional> <vector>
  <QDateTime> <QDialog> <QDir> <QFile> <QFileInfo> <QLabel> <QLineEdit> <QList>
  <QPointer> <QPushButton> <QString> <QTimer> <QVariant> <QWidget>)

# kalvo_add_library(NAME DEPENDS lib... [PRIVATE lib...])
# One static library per subsystem folder, made of every source below it.
# DEPENDS are the libraries its headers use, PRIVATE those only its sources use.
function(kalvo_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    add_library(kalvo_${name} STATIC ${sources})
    target_include_directories(kalvo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(kalvo_${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
    # The bottom library builds the precompiled headers; the others reuse them.
    if(name STREQUAL "platform")
      target_precompile_headers(kalvo_platform PRIVATE ${KALVO_PRECOMPILED_HEADERS})
    else()
      target_precompile_headers(kalvo_${name} REUSE_FROM kalvo_platform)
    endif()
  else()
    # Headers only, so far.
    add_library(kalvo_${name} INTERFACE)
    target_include_directories(kalvo_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(kalvo_${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# kalvo_add_tests(NAME DEPENDS lib...)
# One test program per folder of tests/, every source in it, each test discovered by CTest.
function(kalvo_add_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} kalvo_testkit)
  target_precompile_headers(test_${name} REUSE_FROM kalvo_testkit)
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
