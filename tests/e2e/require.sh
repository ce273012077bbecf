# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# require TOOL:PACKAGE...: ends the test as skipped (status 77) unless each
# tool is installed; PACKAGE is the Debian package that brings it.
require() {
    local tool
    for tool in "$@"; do
        command -v "${tool%%:*}" >/dev/null && continue
        echo "SKIP: ${tool%%:*} is missing: install the Debian package ${tool#*:}"
        exit 77
    done
}
