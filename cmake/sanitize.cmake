# KOLIDAR_SANITIZE: AddressSanitizer (with LeakSanitizer) and UBSan over the
# whole tree.  Any UBSan finding aborts, so it fails the test that hit it.
option(KOLIDAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KOLIDAR_SANITIZE)
  set(KOLIDAR_SANITIZE_FLAGS
      -fsanitize=address,undefined
      -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${KOLIDAR_SANITIZE_FLAGS})
  add_link_options(${KOLIDAR_SANITIZE_FLAGS})
endif()
