#!/usr/bin/env bash
# Remakes our own sounds and music in data/sounds/: the effects and the
# spoken reports as 8-bit WAV files (tools/sndpack turns them into the
# game's sample files and bank at build time), the CD-audio tracks as Ogg
# Vorbis, and the XMIDI piece. The music is composed by compose.py.
#
# Needs, for this only (the build and CI use the committed files):
#   apt-get install sox espeak-ng fluidsynth timgm6mb-soundfont vorbis-tools
# Usage: tools/sounds/make_sounds.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../data/sounds
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/effects" "$out/CD"
rate=22050

# fx ID LEVEL_DB SOX-ARGS...: one effect, made at 22050 Hz and stored as
# unsigned 8-bit mono at 11025 Hz, peak-normalised to LEVEL_DB.
fx() {
  local id=$1 level=$2
  shift 2
  sox -n -r $rate -c 1 "$work/$id.wav" "$@"
  store "$id" "$level"
}
store() {
  sox "$work/$1.wav" -r 11025 -c 1 -b 8 -e unsigned-integer "$out/effects/$1.wav" norm "$2"
}
# join ID LEVEL PART...: parts made with fx into one effect.
join() {
  local id=$1 level=$2
  shift 2
  local parts=()
  for p in "$@"; do parts+=("$work/$p.wav"); done
  sox "${parts[@]}" "$work/$id.wav"
  store "$id" "$level"
}
# mix ID LEVEL PART...: parts sounding together.
mix() {
  local id=$1 level=$2
  shift 2
  local parts=()
  for p in "$@"; do parts+=("$work/$p.wav"); done
  sox -m "${parts[@]}" "$work/$id.wav"
  store "$id" "$level"
}
part() {
  local name=$1
  shift
  sox -n -r $rate -c 1 "$work/$name.wav" "$@"
}

# ---- the interface: short, quiet, distinct
part popup_a synth 0.07 sine 880 fade 0 0.07 0.03
part popup_b synth 0.12 sine 1320 fade 0 0.12 0.08
join 1 -8 popup_a popup_b
fx 3 -10 synth 0.05 square 1200 lowpass 3000 fade 0 0.05 0.04
fx 4 -10 synth 0.07 sine 900:600 fade 0 0.07 0.05
fx 5 -9 synth 0.16 sine 300:750 fade 0.01 0.16 0.08
part ok_a synth 0.06 sine 660 fade 0 0.06 0.02
part ok_b synth 0.1 sine 990 fade 0 0.1 0.07
join 6 -8 ok_a ok_b
join 7 -8 ok_b ok_a
fx 8 -9 synth 0.03 pinknoise highpass 1800 fade 0 0.03 0.025
part sw_a synth 0.02 whitenoise highpass 2500 fade 0 0.02 0.015
part sw_b synth 0.05 square 380 lowpass 1200 fade 0 0.05 0.04
join 9 -8 sw_a sw_b
fx 12 -9 synth 0.16 sine 750:300 fade 0 0.16 0.1
part clack_a synth 0.05 square 220 lowpass 1800 fade 0 0.05 0.04
part clack_b synth 0.05 pinknoise bandpass 2500 800 fade 0 0.05 0.04
mix 16 -7 clack_a clack_b
fx 17 -8 synth 0.45 sine 1500:2300 tremolo 9 30 fade 0.03 0.45 0.15
fx 19 -10 synth 0.04 sine 1500 fade 0 0.04 0.03
fx 20 -11 synth 0.03 sine 1000 fade 0 0.03 0.02
fx 21 -11 synth 0.03 sine 800 fade 0 0.03 0.02
fx 22 -10 synth 0.05 triangle 1400 fade 0 0.05 0.04
part tick synth 0.02 pinknoise highpass 3000 fade 0 0.02 0.018
part gap synth 0.12 sine 0 vol 0
part tock synth 0.03 pinknoise bandpass 1200 400 fade 0 0.03 0.025
join 24 -8 tick gap tock
fx 30 -9 synth 0.09 square 1800 lowpass 4000 fade 0 0.09 0.02
fx 35 -9 synth 0.22 sine 220:440 tremolo 14 50 fade 0.01 0.22 0.1
fx 36 -10 synth 0.08 sawtooth 160 lowpass 900 fade 0 0.08 0.05
fx 37 -8 synth 0.7 sawtooth 90 tremolo 22 40 lowpass 700 fade 0.08 0.7 0.2
part torp_a synth 0.07 sine 1200 fade 0 0.07 0.02
part torp_b synth 0.09 sine 1600 fade 0 0.09 0.06
join 39 -8 torp_a torp_b

# ---- the battle: guns by weight, shells, water, hits
# A heavy salvo: a deep thump under a long rolling blast.
part heavy_thump synth 1.8 sine 55:28 fade 0 1.8 1.6
part heavy_blast synth 2.4 brownnoise lowpass 420 overdrive 12 fade 0 2.4 2.2
part heavy_crack synth 0.12 whitenoise lowpass 2500 fade 0 0.12 0.1
mix 28 -1 heavy_thump heavy_blast heavy_crack
# The other salvo sound: a sharper, lighter report with its own echo.
part light_bang synth 0.9 pinknoise lowpass 1500 overdrive 8 fade 0 0.9 0.85
part light_knock synth 0.4 sine 110:60 fade 0 0.4 0.35
mix light_dry -1 light_bang light_knock
sox "$work/light_dry.wav" "$work/93.wav" echo 0.8 0.6 180 0.35 pad 0 0.4
store 93 -1
# Near splash: the shell's rush, then the column of water falling back.
part rush synth 0.35 pinknoise highpass 900 fade 0.3 0.35 0.05
part splash synth 1.6 brownnoise lowpass 1800 fade 0.01 1.6 1.4
join 27 -2 rush splash
# Shells in flight: a falling whistle over a rushing air.
part whistle synth 2.2 sine 1700:500 fade 0.2 2.2 0.4
part air synth 2.2 pinknoise bandpass 1500 1200 fade 0.4 2.2 0.6 vol 0.4
mix 48 -4 whistle air
# A hit on our ship: a crash of steel and a blast.
part hit_bang synth 1.6 brownnoise lowpass 900 overdrive 15 fade 0 1.6 1.4
part hit_metal synth 0.8 square 73 square 97 lowpass 2500 fade 0 0.8 0.7 vol 0.5
mix 46 -1 hit_bang hit_metal
# Scuttling charges: two muffled blasts and the sea rushing in.
part scut_blast synth 1.0 brownnoise lowpass 300 overdrive 10 fade 0 1.0 0.9
part scut_hiss synth 2.0 pinknoise lowpass 2500 fade 0.5 2.0 1.2 vol 0.6
join 33 -1 scut_blast scut_blast scut_hiss
# Torpedo launch: a puff of compressed air and the fish hitting the water.
part puff synth 0.5 whitenoise bandpass 900 600 fade 0.01 0.5 0.4
part plop synth 0.7 brownnoise lowpass 700 fade 0.02 0.7 0.6
join 45 -2 puff plop
# Aircraft taking off: engines running up.
fx 47 -3 synth 3.0 sawtooth 70:150 sawtooth 73:155 tremolo 35 30 lowpass 1400 fade 0.4 3.0 0.8
# Ground combat: far-off small arms and guns.
part rattle synth 1.2 pinknoise tremolo 13 95 lowpass 2500 fade 0.1 1.2 0.3
part far_gun synth 0.8 brownnoise lowpass 300 fade 0 0.8 0.7
join 49 -4 rattle far_gun rattle
# The alarm that ends an alert pause.
fx 95 -4 synth 0.9 square 440 square 554 tremolo 4 100 lowpass 2500 fade 0.02 0.9 0.1

# ---- spoken reports: ids 50..69, one set per voice, over a ship's radio
voice() {
  local id=$1 language=$2
  shift 2
  espeak-ng -v "$language" -s 165 -p 35 -w "$work/v$id.wav" "$*"
  sox "$work/v$id.wav" -r $rate -c 1 "$work/$id.wav" highpass 300 lowpass 3200 overdrive 4 pad 0.05 0.1
  store "$id" -2
}
say_all() {
  local offset=$1 language=$2
  shift 2
  local n=50
  for text in "$@"; do
    voice $((offset + n)) "$language" "$text"
    n=$((n + 1))
  done
}
say_all 1000 en-gb "Enemy aircraft sighted!" "Enemy ships sighted!" "Torpedoes away!" "Ship going down!" \
  "Evading torpedoes!" "Torpedo in the water!" "Contact lost." "Abandon ship!" "We are sinking!" \
  "Damage report coming in." "Resuming course." "Aye aye, sir." "Standing by." "Carry on." \
  "Land in sight." "Fire!" "Open fire!" "Cease fire." "Target destroyed." "All clear."
say_all 2000 fr "Avions ennemis en vue !" "Navires ennemis en vue !" "Torpilles lancées !" "Un navire coule !" \
  "Manœuvre d'évitement !" "Torpille à l'eau !" "Contact perdu." "Évacuez le navire !" "Nous coulons !" \
  "Rapport d'avaries." "Reprise de route." "À vos ordres." "Paré." "Continuez." \
  "Terre en vue." "Feu !" "Ouvrez le feu !" "Cessez le feu." "Cible détruite." "Fin d'alerte."
say_all 3000 de "Feindliche Flugzeuge gesichtet!" "Feindliche Schiffe gesichtet!" "Torpedos los!" "Schiff sinkt!" \
  "Torpedos ausweichen!" "Torpedo im Wasser!" "Kontakt verloren." "Alle Mann von Bord!" "Wir sinken!" \
  "Schadensmeldung." "Kurs wieder aufgenommen." "Jawohl!" "Bereit." "Weitermachen." \
  "Land in Sicht." "Feuer!" "Feuer frei!" "Feuer einstellen." "Ziel vernichtet." "Entwarnung."
say_all 4000 it "Aerei nemici in vista!" "Navi nemiche in vista!" "Siluri lanciati!" "Una nave affonda!" \
  "Manovra evasiva!" "Siluro in acqua!" "Contatto perso." "Abbandonare la nave!" "Stiamo affondando!" \
  "Rapporto danni." "Riprendiamo la rotta." "Signorsì!" "Pronti." "Continuate." \
  "Terra in vista." "Fuoco!" "Aprire il fuoco!" "Cessate il fuoco." "Bersaglio distrutto." "Cessato allarme."

# ---- music
python3 "$here/compose.py" "$work"
for mid in "$work"/TRACK*.mid; do
  name=$(basename "$mid" .mid)
  fluidsynth -ni -q -F "$work/$name.wav" -r $rate -g 0.7 "$soundfont" "$mid" >/dev/null
  sox "$work/$name.wav" -c 1 "$work/$name.mono.wav" norm -2 fade 0 -0 1.5
  oggenc -Q -q 0 -o "$out/CD/$name.OGG" "$work/$name.mono.wav"
done
cp "$work/1.xmi" "$out/1.xmi"
du -sh "$out"
