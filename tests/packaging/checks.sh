#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packaging checks that the desktop's own validators do not make:
#   checks.sh icon <svg>                       a self-contained, square SVG icon
#   checks.sh release <metainfo> <version>     the newest release is the project's version
#   checks.sh install <cmake> <build dir>      cmake --install puts exactly the expected files
#   checks.sh deb <cpack> <build dir> <version> cpack makes stereon_<version>_<arch>.deb
#                                                with those files and computed dependencies
# Prints what is wrong and exits 1 on the first failure.
set -euo pipefail

app_id=org.stereon.Stereon

# The installed files, relative to the prefix.
expected_files=(
    bin/stereon
    "share/applications/$app_id.desktop"
    share/doc/stereon/LICENSE
    share/doc/stereon/copyright
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    "share/metainfo/$app_id.metainfo.xml"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Compares two newline-separated lists, printing both on a difference.
same_list() { # <what> <expected> <actual>
    [[ $2 == "$3" ]] || fail "$1 differ"$'\n'"expected:"$'\n'"$2"$'\n'"actual:"$'\n'"$3"
}

check_icon() {
    local svg=$1
    xmllint --noout "$svg" || fail "$svg is not well-formed XML"
    [[ $(file --brief --mime-type "$svg") == image/svg+xml ]] || fail "$svg is not recognised as SVG"
    local root='/*[local-name()="svg" and namespace-uri()="http://www.w3.org/2000/svg"]'
    (($(xmllint --xpath "count($root)" "$svg") == 1)) || fail "$svg: the root is not an SVG <svg> element"
    local viewbox
    viewbox=$(xmllint --xpath "string($root/@viewBox)" "$svg")
    read -r _ _ w h <<<"$viewbox"
    [[ -n ${h:-} && $w == "$h" ]] || fail "$svg: viewBox '$viewbox' is not square"
    # An icon theme copies the file alone: it may refer only to its own elements.
    local outside
    outside=$(xmllint --xpath 'count(//@*[local-name()="href" and not(starts-with(., "#"))])' "$svg")
    ((outside == 0)) || fail "$svg refers to $outside outside resources"
}

check_release() {
    local metainfo=$1 version=$2 newest
    newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
    [[ $newest == "$version" ]] || fail "newest release in $metainfo is '$newest', the project's version is $version"
}

# The menu entry, the icon and the metainfo must name what is installed.
check_references() { # <prefix>
    local prefix=$1 entry=$1/share/applications/$app_id.desktop
    local program icon binary
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [[ -x $prefix/bin/$program ]] || fail "Exec=$program is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon=$icon is not an installed icon"
    binary=$(xmllint --xpath 'string(/component/provides/binary)' "$prefix/share/metainfo/$app_id.metainfo.xml")
    [[ -x $prefix/bin/$binary ]] || fail "the metainfo provides '$binary', which is not installed"
    # validate-tree also checks that the metainfo's launchable is an installed desktop entry.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree rejects the installed tree"
}

check_install() {
    local cmake=$1 build=$2 prefix=$scratch
    "$cmake" --install "$build" --prefix "$prefix" >/dev/null
    same_list "installed files" "$(printf '%s\n' "${expected_files[@]}" | sort)" \
        "$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)"
    check_references "$prefix"
}

check_deb() {
    local cpack=$1 build=$2 version=$3 out=$scratch deb
    # As scripts/package runs it, except that cpack installs the build tree as
    # it is (by its install script, under the DEB generator's /usr) instead of
    # first building every target, which would relink programs that other tests run.
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" \
        -D CPACK_INSTALL_CMAKE_PROJECTS= -D CPACK_INSTALL_SCRIPTS="$build/cmake_install.cmake" \
        -D CPACK_INSTALL_PREFIX=/usr >"$out/cpack.log" 2>&1 ||
        fail "cpack failed:"$'\n'"$(cat "$out/cpack.log")"
    deb=$out/stereon_${version}_$(dpkg --print-architecture).deb
    [[ -f $deb ]] || fail "no $(basename "$deb"); cpack made: $(cd "$out" && ls ./*.deb 2>/dev/null)"

    [[ $(dpkg-deb --field "$deb" Package) == stereon ]] || fail "package name is not stereon"
    [[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || fail "package version is not $version"
    local depends
    depends=$(dpkg-deb --field "$deb" Depends)
    # Computed from the binary (with the versions its symbols need), and the three
    # that Qt loads at run time.
    local needed
    for needed in 'libqt6widgets6 \(>= 6' 'libqt6gui6 \(>= 6' 'libqt6core6 \(>= 6' \
        'libglu1-mesa' '(libopengl0|libgl1)' 'libstdc\+\+6 \(>=' 'libc6 \(>=' \
        'qt6-qpa-plugins' 'fonts-liberation' 'qt6-translations-l10n'; do
        [[ $depends =~ (^|, )$needed ]] || fail "Depends lacks '$needed': $depends"
    done

    local contents
    contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $2, $NF}')
    local expected="" file mode
    for file in "${expected_files[@]}"; do
        mode=-rw-r--r--
        [[ $file == bin/* ]] && mode=-rwxr-xr-x
        expected+="$mode root/root ./usr/$file"$'\n'
    done
    same_list "package contents" "$(sort -k3 <<<"${expected%$'\n'}")" "$(sort -k3 <<<"$contents")"
}

case ${1:-} in
icon) check_icon "$2" ;;
release) check_release "$2" "$3" ;;
install) check_install "$2" "$3" ;;
deb) check_deb "$2" "$3" "$4" ;;
*) fail "usage: checks.sh icon|release|install|deb ..." ;;
esac
echo "PASS: $1"
