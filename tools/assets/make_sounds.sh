#!/usr/bin/env bash
# Makes the background track and the nine effects from nothing but synthesis, with sox and lame.
# Run by hand when a sound changes (apt-get install sox libsox-fmt-all lame); the outputs are committed:
#   resource/music/background.mp3   a calm 64-second loop
#   resource/sounds/<name>.ogg       the nine effects, mono 22.05 kHz Ogg Vorbis
# The build never runs this script. tools/assets/README.md describes each sound.
set -euo pipefail
cd "$(dirname "$0")/../.."

music_out=resource/music
sounds_out=resource/sounds
mkdir -p "$music_out" "$sounds_out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
FX_RATE=22050
# sox writes its intermediate files as 32-bit float so mixing many layers loses nothing.
raw() { sox -V1 "$@"; }

# ---------------------------------------------------------------- background track
# 16 chords of 4 s each (60 bpm, one bar a chord), in C major. Notes are semitones from A4 (sox's %N).
# Each chord: bass root, then the pad voices (also the arpeggio's tones, played upwards).
chords=(
  "-21 | -9 -5 -2 2"     # Cmaj7   C E G B
  "-24 | -12 -9 -5 -2"   # Am7     A C E G
  "-28 | -16 -12 -9 -5"  # Fmaj7   F A C E
  "-26 | -14 -9 -7 -2"   # Gsus4   G C D G
  "-17 | -5 -2 2 5"      # Em7     E G B D
  "-24 | -12 -9 -5 -2"   # Am7
  "-19 | -7 -4 0 3"      # Dm7     D F A C
  "-26 | -14 -10 -7 -2"  # G       G B D G
  "-28 | -16 -12 -9 -5"  # Fmaj7
  "-17 | -5 -2 2 5"      # Em7
  "-19 | -7 -4 0 3"      # Dm7
  "-21 | -9 -5 -2 2"     # Cmaj7
  "-28 | -16 -12 -9 -5"  # Fmaj7
  "-26 | -14 -10 -7 -3"  # G6      G B D E
  "-24 | -12 -9 -5 -2"   # Am7
  "-26 | -14 -9 -7 -2"   # Gsus4, back to Cmaj7 at the loop
)
BAR=4
n=${#chords[@]}
loop_len=$((n * BAR))

pad_inputs=()
bass_files=()
arp_files=()
for i in "${!chords[@]}"; do
  spec=${chords[$i]}
  root=$(echo ${spec%%|*})
  tones=(${spec#*|})
  # Pad: each voice a sine with a slightly detuned triangle an octave up, swelling in and out over
  # 5.5 s so neighbouring chords overlap; placed at its bar by a leading silence.
  voices=()
  for t in "${tones[@]}"; do
    voices+=(sine "%$t" triangle "%$((t + 12))")
  done
  raw -n -r $RATE -c 1 "$work/pad_$i.f32.wav" synth 5.5 "${voices[@]}" \
    tremolo 0.25 18 lowpass 1800 fade q 1.6 5.5 2.4 vol 0.5 pad $((i * BAR))
  pad_inputs+=("$work/pad_$i.f32.wav")
  # Bass: the root as a soft sine, one bar long.
  raw -n -r $RATE -c 1 "$work/bass_$i.f32.wav" synth $BAR sine "%$root" fade q 0.3 $BAR 0.8 vol 0.7
  bass_files+=("$work/bass_$i.f32.wav")
  # Arpeggio: eight plucked eighth notes a bar, the chord's tones up and back, an octave above the pad.
  order=(0 1 2 3 2 1 2 3)
  if (( i % 2 == 1 )); then order=(3 2 1 0 1 2 1 0); fi
  for k in "${!order[@]}"; do
    t=${tones[${order[$k]}]}
    f="$work/arp_${i}_$k.f32.wav"
    raw -n -r $RATE -c 1 "$f" synth 0.5 pluck "%$((t + 12))" fade q 0.005 0.5 0.35 vol 0.35
    arp_files+=("$f")
  done
done

raw -m "${pad_inputs[@]}" "$work/pad.f32.wav" gain -n -6
raw "${bass_files[@]}" "$work/bass.f32.wav" lowpass 300 gain -n -12
raw "${arp_files[@]}" "$work/arp.f32.wav" lowpass 3500 echo 0.8 0.7 375 0.25 gain -n -9
# Mix the layers with a long pad tail, then add room. The render runs past the loop's end by the tail,
# and the tail is folded back onto the start so the loop restarts without a seam.
raw -m "$work/pad.f32.wav" "$work/bass.f32.wav" "$work/arp.f32.wav" "$work/mix.f32.wav" \
  pad 0 6 reverb 60 50 90 100 20 gain -n -3 channels 1
raw "$work/mix.f32.wav" "$work/body.f32.wav" trim 0 $loop_len
raw "$work/mix.f32.wav" "$work/tail.f32.wav" trim $loop_len
raw -m -v 1 "$work/body.f32.wav" -v 1 "$work/tail.f32.wav" "$work/loop.f32.wav" trim 0 $loop_len gain -n -2
raw "$work/loop.f32.wav" -b 16 "$work/loop.wav" dither
lame --quiet -m m -V 5 --resample 44.1 "$work/loop.wav" "$music_out/background.mp3"

# ---------------------------------------------------------------- effects
# Effects heard often (ticks, pops, clicks) peak lower than the rare ones, so that none is harsh.
encode() {  # encode NAME PEAK_DB: normalises the rendered effect to its peak and writes the Ogg file.
  raw "$work/$1.f32.wav" -b 16 "$work/$1.wav" gain -n "$2" dither
  sox -V1 "$work/$1.wav" -C 4 "$sounds_out/$1.ogg"
}
fx() {  # fx NAME PEAK_DB sox-arguments...: renders a one-generator effect and encodes it.
  local name=$1 peak=$2; shift 2
  raw -n -r $FX_RATE -c 1 "$work/$name.f32.wav" "$@"
  encode "$name" "$peak"
}

# button: a soft click: a short 1.3 kHz sine knock over a breath of filtered noise.
raw -n -r $FX_RATE -c 1 "$work/click_tone.f32.wav" synth 0.06 sine 1300 fade q 0.001 0.06 0.055
raw -n -r $FX_RATE -c 1 "$work/click_noise.f32.wav" synth 0.06 pinknoise fade q 0.001 0.06 0.05 lowpass 3000 vol 0.3
raw -m "$work/click_tone.f32.wav" "$work/click_noise.f32.wav" "$work/button.f32.wav" lowpass 4000
encode button -8

# number: a tick: a brief high triangle blip, quieter and shorter than the click.
fx number -10 synth 0.035 triangle 2200 fade q 0.001 0.035 0.03 lowpass 6000

# result: a rising chime: C6 E6 G6 C7 as bell tones (sine with a soft fifth overtone) 90 ms apart.
chime=()
for k in 0 1 2 3; do
  notes=(3 7 10 15)
  t=${notes[$k]}
  f="$work/chime_$k.f32.wav"
  raw -n -r $FX_RATE -c 1 "$f" synth 0.9 sine "%$t" sine "%$((t + 19))" remix 1,2v0.25 \
    fade q 0.003 0.9 0.85 pad $(awk "BEGIN{print $k*0.09}")
  chime+=("$f")
done
raw -m "${chime[@]}" "$work/result.f32.wav" reverb 30 50 60
encode result -3

# cheer: a flourish: a quick run up a major arpeggio into a held, shimmering C-major chord, over a
# swelling band of noise like a small crowd's applause.
run=()
for k in 0 1 2 3 4 5; do
  notes=(-9 -5 -2 3 7 10)
  t=${notes[$k]}
  f="$work/run_$k.f32.wav"
  raw -n -r $FX_RATE -c 1 "$f" synth 0.5 pluck "%$((t + 12))" fade q 0.002 0.5 0.4 pad $(awk "BEGIN{print $k*0.06}")
  run+=("$f")
done
raw -n -r $FX_RATE -c 1 "$work/cheer_chord.f32.wav" synth 1.3 sine %3 sine %7 sine %10 sine %15 \
  tremolo 9 35 fade q 0.08 1.3 0.9 pad 0.36
raw -n -r $FX_RATE -c 1 "$work/cheer_noise.f32.wav" synth 1.6 pinknoise bandpass 2500 1.5q \
  tremolo 13 60 fade q 0.5 1.6 0.9 vol 0.25
raw -m "${run[@]}" "$work/cheer_chord.f32.wav" "$work/cheer_noise.f32.wav" "$work/cheer_mix.f32.wav" reverb 40 50 70
raw "$work/cheer_mix.f32.wav" "$work/cheer.f32.wav" trim 0 1.9 fade q 0 1.9 0.3
encode cheer -3

# coin: a ding: B5 for 70 ms, then a ringing E6, both square-ish tones softened by a low-pass.
raw -n -r $FX_RATE -c 1 "$work/coin_a.f32.wav" synth 0.07 square %14 fade q 0.002 0.07 0.01 lowpass 3500
raw -n -r $FX_RATE -c 1 "$work/coin_b.f32.wav" synth 0.55 square %19 sine %19 remix 1v0.5,2 \
  fade q 0.002 0.55 0.5 lowpass 4000
raw "$work/coin_a.f32.wav" "$work/coin_b.f32.wav" "$work/coin.f32.wav" reverb 15 50 40
encode coin -4

# wrong: a low buzz: two detuned sawtooths near A2, low-passed, in two short pulses.
fx wrong -4 synth 0.42 sawtooth 110 sawtooth 104 remix 1,2 lowpass 700 tremolo 7.2 90 fade q 0.01 0.42 0.12

# page: a swish: pink noise shaped by a quick rise and a longer fall, band-limited to a paper rustle.
fx page -5 synth 0.32 pinknoise highpass 900 lowpass 5500 fade h 0.12 0.32 0.2 tremolo 30 20

# bubble: a pop: a sine sweeping up from 300 Hz to 1.5 kHz in 70 ms, dying fast.
fx bubble -10 synth 0.09 sine 300:1500 fade q 0.002 0.09 0.07 lowpass 5000

# skip: a whoosh: brown noise swelling and falling through a moving band, with a flanger for motion.
fx skip -4 synth 0.5 brownnoise highpass 250 lowpass 2500 flanger 0 3 0 80 2 sine 25 fade h 0.22 0.5 0.26

ls -l "$music_out/background.mp3" "$sounds_out"/*.ogg
