cmake_minimum_required(VERSION 3.25)
# Runs the include check on a small tree with known faults: it must fail and name each fault, and
# only those.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${TREE} "-DRULES=${RULES}" -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check accepted a tree with wrong-way includes:\n${out}")
endif()
foreach(expected "core/Money.h includes content/SceneCatalog.h"
                 "trading/AuctionManager.h includes upgrades/physicPanelController.h"
                 "platform/Log.h includes core/Money.h"
                 "3 include\\(s\\) against the layers")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "expected \"${expected}\" in:\n${out}")
  endif()
endforeach()
foreach(allowed "content/SceneCatalog.h includes" "upgrades/physicPanelController.h includes")
  if(out MATCHES "${allowed}")
    message(FATAL_ERROR "a downward include was refused:\n${out}")
  endif()
endforeach()
message(STATUS "the check refused exactly the wrong-way includes")
