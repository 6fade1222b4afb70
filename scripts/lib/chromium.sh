# Sourced by the web scripts: the headless Chromium of Debian, as the web build uses it for
# icons and tests. Draws WebGL in software (SwiftShader), never reaches the network on its own,
# and starts from an empty profile in the folder given to chromium_flags.
# The sandbox needs an unprivileged user; only when running as root it is turned off.
chromium_flags() {  # chromium_flags PROFILE_DIR -> the flags, one a line
  local profile=$1
  local flags=(--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader
    --disable-background-networking --disable-component-update --disable-sync --no-first-run
    --no-default-browser-check --hide-scrollbars --mute-audio "--user-data-dir=$profile")
  [[ $(id -u) -eq 0 ]] && flags+=(--no-sandbox)
  printf '%s\n' "${flags[@]}"
}
