# AddressSanitizer + UndefinedBehaviorSanitizer for the whole build (-DSCORNSMITH_SANITIZE=ON).
if(SCORNSMITH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
