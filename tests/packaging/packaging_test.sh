#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop and a package manager see.
# $1: the build folder; $2: the MIME probe program; $3: the plan generator.
set -euo pipefail
build=$1
probe=$2
generator=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/ox-packaging-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --- cmake --install with DESTDIR and a prefix of its own
prefix=/opt/oxproject-test
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" > "$work/install.log"
outside=$(find "$work/root" -mindepth 1 \( -type f -o -type l \) -not -path "$work/root$prefix/*" || true)
[ -z "$outside" ] || fail "installed outside the prefix: $outside"
installed=$(cd "$work/root$prefix" && find . -type f | sort)
echo "$installed"
for want in ./bin/oxproject ./share/applications/org.oxproject.Planner.desktop \
    ./share/metainfo/org.oxproject.Planner.metainfo.xml ./share/mime/packages/org.oxproject.Planner.xml \
    ./share/icons/hicolor/scalable/apps/org.oxproject.Planner.svg; do
    grep -qx -- "$want" <<< "$installed" || fail "not installed: $want"
done
for size in 16 32 48 64 128 256; do
    png=$work/root$prefix/share/icons/hicolor/${size}x${size}/apps/org.oxproject.Planner.png
    [ -f "$png" ] || fail "no ${size}px icon"
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "the ${size}px icon is $dims"
done
# The libraries' folder as this build was configured (a fresh configure gives lib/<multiarch>).
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")/oxproject
for lib in libOxProject.so libOxGui.so libOxCore.so libYonLib.so; do
    [ -f "$work/root$prefix/$libdir/$lib" ] || fail "not installed: $libdir/$lib"
done
if grep -Eq '(Test|Bench|Gallery|\.a$)' <<< "$installed"; then fail "a test, benchmark or static library is installed"; fi
# A relative RUNPATH only: the tree works wherever it is unpacked.
readelf -d "$work/root$prefix/bin/oxproject" | grep -E 'RUNPATH|RPATH' | grep -q "$build" &&
    fail "the installed program's RUNPATH names the build folder"

# --- the installed program runs from a moved tree, with no build folder on the library path: without a
# display it says so and ends with status 0.
mv "$work/root$prefix" "$work/moved"
run_installed() {
    env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" > "$work/run.out" 2>&1
}
run_installed "$work/moved/bin/oxproject" --version || fail "--version failed: $(cat "$work/run.out")"
grep -Eq '^OxProjectApp [0-9]' "$work/run.out" || fail "--version printed: $(cat "$work/run.out")"
run_installed "$work/moved/bin/oxproject" || fail "the installed program failed: $(cat "$work/run.out")"
grep -q "no display" "$work/run.out" || fail "unexpected output: $(cat "$work/run.out")"
# The headless export works from the installed tree, with no display.
"$generator" 20 tree "$work/small.xml" > /dev/null
run_installed "$work/moved/bin/oxproject" --export "$work/small.xml" "$work/small.png" --scale years ||
    fail "--export from the installed tree failed: $(cat "$work/run.out")"
[ "$(od -An -c -j1 -N3 "$work/small.png" | tr -d ' ')" = "PNG" ] || fail "--export wrote no PNG"
if LD_LIBRARY_PATH= ldd "$work/moved/bin/oxproject" | grep -E "not found|$build"; then
    fail "libraries resolved outside the installed tree"
fi

# --- the desktop's validators
desktop-file-validate "$work/moved/share/applications/org.oxproject.Planner.desktop"
appstreamcli validate --no-net "$work/moved/share/metainfo/org.oxproject.Planner.metainfo.xml"
xmllint --noout "$work/moved/share/mime/packages/org.oxproject.Planner.xml"

# --- the plan type as a file manager sees it: by the .oxproject name, and by the root element for a plan
# saved as .xml; other XML stays XML.
mkdir -p "$work/xdg/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$work/moved/share/mime/packages/org.oxproject.Planner.xml" \
    "$work/xdg/mime/packages/"
update-mime-database "$work/xdg/mime" 2> /dev/null
plan='<?xml version="1.0" encoding="UTF-8"?>
<m_objProject G="6adeca81-ba05-4ea2-86e6-c3dc880739ee" N="">
</m_objProject>'
printf '%s\n' "$plan" > "$work/house.xml"
printf '%s\n' "$plan" > "$work/house.oxproject"
printf '<?xml version="1.0"?>\n<other/>\n' > "$work/other.xml"
files=("$work/house.oxproject" "$work/house.xml" "$work/other.xml")
want="application/x-oxproject+xml application/x-oxproject+xml application/xml "
# As Qt-based file managers see them, and as GLib-based ones do.
types=$(XDG_DATA_DIRS="$work/xdg" XDG_DATA_HOME="$work/none" "$probe" "${files[@]}" | tr '\n' ' ')
[ "$types" = "$want" ] || fail "MIME types seen through Qt: $types"
types=$(for f in "${files[@]}"; do
    XDG_DATA_DIRS="$work/xdg" XDG_DATA_HOME="$work/none" gio info -a standard::content-type "$f" |
        sed -n 's/^ *standard::content-type: //p'
done | tr '\n' ' ')
[ "$types" = "$want" ] || fail "MIME types seen through GLib: $types"

# --- the Debian package
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" > "$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/package/oxproject_*.deb)
dpkg-deb -c "$deb"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libc6 qt6-qpa-plugins; do
    grep -q "$need" <<< "$depends" || fail "the package does not depend on $need: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
grep -qx './usr/bin/oxproject' <<< "$contents" || fail "the package has no /usr/bin/oxproject"
grep -q "^./usr/$libdir/libOxProject.so" <<< "$contents" || fail "the package has no library"
if grep -Ev '^\./(usr/(bin|lib|share)(/.*)?|usr/?)?$' <<< "$contents"; then fail "package files outside /usr"; fi
dpkg -x "$deb" "$work/unpacked"
run_installed "$work/unpacked/usr/bin/oxproject" --version || fail "the packaged program failed: $(cat "$work/run.out")"
grep -Eq '^OxProjectApp [0-9]' "$work/run.out" || fail "--version printed: $(cat "$work/run.out")"
echo "packaging checks passed"
