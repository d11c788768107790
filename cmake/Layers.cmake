# The game's layers, from the bottom. Each library links only the layers it may use, and the
# include check below refuses a header from a layer it may not use, so a wrong-way include fails
# the build instead of growing a cycle.
#
# Each entry names the layers a layer builds on directly; what those use comes with them.
set(SCRAPYARD_LAYERS core telemetry localisation ui ads level
                     mechanics upgrades trading garage driving content autoplay app)
set(SCRAPYARD_USES_core platform)
set(SCRAPYARD_USES_telemetry core)
set(SCRAPYARD_USES_localisation telemetry)
set(SCRAPYARD_USES_ui localisation)
set(SCRAPYARD_USES_ads ui)
set(SCRAPYARD_USES_level ads)
# The features stand side by side: none may include another.
foreach(feature mechanics upgrades trading garage driving)
  set(SCRAPYARD_USES_${feature} level)
endforeach()
set(SCRAPYARD_USES_content mechanics upgrades trading garage driving)
set(SCRAPYARD_USES_autoplay content)
set(SCRAPYARD_USES_app autoplay)

# Every layer a layer may include, itself included.
function(scrapyard_layer_closure layer out_var)
  set(seen ${layer})
  set(queue ${layer})
  while(queue)
    list(POP_FRONT queue current)
    foreach(used ${SCRAPYARD_USES_${current}})
      if(NOT used IN_LIST seen)
        list(APPEND seen ${used})
        list(APPEND queue ${used})
      endif()
    endforeach()
  endwhile()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# "layer=allowed,allowed;..." for the check script.
function(scrapyard_layer_rules out_var)
  set(rules "platform=platform")
  foreach(layer ${SCRAPYARD_LAYERS})
    scrapyard_layer_closure(${layer} allowed)
    string(REPLACE ";" "," allowed "${allowed}")
    list(APPEND rules "${layer}=${allowed}")
  endforeach()
  string(REPLACE ";" "|" rules "${rules}")
  set(${out_var} "${rules}" PARENT_SCOPE)
endfunction()
