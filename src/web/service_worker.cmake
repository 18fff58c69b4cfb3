# Writes the site's service worker from its template:
#   cmake -DSITE=<site folder> -DTEMPLATE=<service-worker.js.in> -DFILES=<a;b;...>
#         -DLATE_FILES=<a;b;...> -DOUTPUT=<file> -P service_worker.cmake
# FILES are kept at install, LATE_FILES when first fetched; the cache's name is a digest of all
# of them, names and bytes, so that any change to the site gives a new cache.
foreach(_var SITE TEMPLATE FILES LATE_FILES OUTPUT)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "service_worker.cmake needs -D${_var}=...")
  endif()
endforeach()

set(_digests "")
foreach(_name IN LISTS FILES LATE_FILES)
  file(SHA256 ${SITE}/${_name} _digest)
  string(APPEND _digests "${_name} ${_digest}\n")
endforeach()
string(SHA256 _site_digest "${_digests}")
string(SUBSTRING ${_site_digest} 0 16 SITE_DIGEST)

# Each list as JavaScript strings.
foreach(_list FILES LATE_FILES)
  list(TRANSFORM ${_list} PREPEND "'" OUTPUT_VARIABLE _quoted)
  list(TRANSFORM _quoted APPEND "'")
  list(JOIN _quoted ", " ${_list})
endforeach()
set(SITE_FILES ${FILES})
configure_file(${TEMPLATE} ${OUTPUT}.tmp @ONLY)
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
