#!/usr/bin/env bash
# Installs the Debian packages of the given lists that are missing (as root), or prints the one
# apt-get line to run and stops (exit 2). Lines starting with # are comments.
# Usage: tools/install-packages.sh LIST...
set -euo pipefail

mapfile -t wanted < <(cat "$@" | grep -v '^\s*#' | grep -v '^\s*$')
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages. Run this, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 2
  fi
fi
