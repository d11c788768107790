#!/usr/bin/env bash
# Installs the build into a staging folder as a package would and plays the installed game from
# another working folder: it must find its own assets, and its desktop files must validate.
# Usage: install-test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > "$stage/install.log"
usr="$stage/root/usr"
for f in bin/scrapyard share/scrapyard/assets/levels.json share/applications/org.scrapyard.Scrapyard.desktop \
         share/metainfo/org.scrapyard.Scrapyard.metainfo.xml share/man/man6/scrapyard.6.gz \
         share/icons/hicolor/48x48/apps/org.scrapyard.Scrapyard.png \
         share/icons/hicolor/256x256/apps/org.scrapyard.Scrapyard.png; do
  [ -e "$usr/$f" ] || { echo "not installed: $f"; exit 1; }
done

cd "$stage"
"$usr/bin/scrapyard" --version
"$usr/bin/scrapyard" --headless --frames 300 --data-dir "$stage/data"
echo "the installed game ran 300 frames from $PWD"

# It reads the installed assets, not the source tree's: without its level catalogue it must stop.
mv "$usr/share/scrapyard/assets/levels.json" "$stage/levels.json"
if "$usr/bin/scrapyard" --headless --frames 30 --data-dir "$stage/data" 2> "$stage/err.log"; then
  echo "the installed game ran without its installed level catalogue"; exit 1
fi
mv "$stage/levels.json" "$usr/share/scrapyard/assets/levels.json"

skipped=0
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$usr/share/applications/org.scrapyard.Scrapyard.desktop"
  echo "desktop-file-validate: passed"
else
  echo "desktop-file-validate is not installed (package desktop-file-utils)"; skipped=1
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$usr/share/metainfo/org.scrapyard.Scrapyard.metainfo.xml"
else
  echo "appstreamcli is not installed (package appstream)"; skipped=1
fi
# 77: the checks that ran passed, but a validator was missing.
[ "$skipped" -eq 0 ] || exit 77
