#!/bin/bash
# Renews the pictures of the user guide (docs/bilder) from the Qt test that walks the roads of
# the guide: windows scaled to 900 pixels, dialogs as they are, the nine menus side by side, the
# printed page from its PDF. Needs ImageMagick and pdftoppm (poppler-utils).
#
#   tests/qt/user_guide_pictures.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
shots="$(realpath "$build")/pictures/guide"
out=docs/bilder
rm -rf "$shots"
# The file boxes show the projects' folder: run as root, the roads work in /home/anwender/Projekte on a
# private, empty /home (a mount namespace, nothing stays behind); else in a temporary "Projekte".
pictures="$(realpath "$build")/pictures"
run_guide_test='ZOR_PICTURE_DIR="$1" "$2/bin/qt_tests" --gtest_filter="UserGuidePictures.*"'
if [ "$(id -u)" = 0 ] && unshare --mount true 2>/dev/null; then
  unshare --mount sh -c 'mount -t tmpfs tmpfs /home && mkdir -p /home/anwender/Projekte &&
    ZOR_GUIDE_PROJECT_FOLDER=/home/anwender/Projekte '"$run_guide_test" sh "$pictures" "$(realpath "$build")"
else
  projects="$(mktemp -d)/Projekte"
  ZOR_GUIDE_PROJECT_FOLDER="$projects" sh -c "$run_guide_test" sh "$pictures" "$(realpath "$build")"
  rm -rf "$(dirname "$projects")"
fi
mkdir -p "$out"
rm -f "$out"/*.png

# Windows: the whole main window, scaled.
for name in 01_start 06_schichten 08_wasser_und_last 10_hilfspunkte 15_gerechnet 20_optimiert \
            22_kinematik 23_krafteck 24_krafteck_element 33_individuell_punkte 34_individuell_gerechnet; do
  convert "$shots/$name.png" -resize 900x -strip -colors 256 "PNG8:$out/$name.png"
done
# Dialogs and message boxes at their own size.
for name in 02_plotfenster 03_schichtanzahl 05_schichtwerte 07_oberflaechenlast 09_boeschungsnetz \
            11_verschiebungsrand 12_speichern 13_berechnungseinstellungen 14_ergebnis 16_pso_parameter \
            18_optimierungsergebnis 19_zweite_optimierung 21_ergebnisdatei 25_druckdialog 26_farbsymbole \
            27_standard_beispiele 30_individuell_start 31_individuell_eckenzahl 32_individuell_nummern; do
  convert "$shots/$name.png" -resize '900x>' -strip -colors 256 "PNG8:$out/$name.png"
done
# The menus of an open project side by side.
menus=()
for pair in datei:Datei ansicht:Ansicht erstellen:Erstellen aendern:Ändern verschieben:Verschieben extras:Extras \
            zornetz:ZorNetz rechnen:Rechnen hilfe:Hilfe; do
  titled="$shots/titled_${pair%%:*}.png"
  convert "$shots/menu_${pair%%:*}.png" -background '#d8d8d8' -gravity north -splice 0x28 -font DejaVu-Sans-Bold \
    -pointsize 16 -annotate +0+4 "${pair#*:}" "$titled"
  menus+=("$titled")
done
montage "${menus[@]}" -tile 5x2 -geometry +8+8 -gravity north -background '#d8d8d8' -strip -colors 256 \
  "PNG8:$out/menues.png"
# The printed page.
pdftoppm -png -r 75 -singlefile "$shots/25_druck.pdf" "$shots/25_druck"
convert "$shots/25_druck.png" -bordercolor '#999999' -border 1 -strip -colors 256 "PNG8:$out/25_druck.png"
du -sh "$out"
