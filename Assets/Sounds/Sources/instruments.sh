# shellcheck shell=bash
# What the recipes are made of. Each of these adds layers to the sound in hand, and takes first the moment at which it
# starts (seconds) and its peak (dB, relative to the other layers). Further arguments are SoX effects.

# score AT DB TITLE: a tune from one of the .abc files
score() {
    local recording
    recording=$(perform "$3")
    layer "$1" "$2" "$recording" "${@:4}"
}

# tone AT DB SECONDS WAVE HZ: HZ may be a sweep, such as 200/800. Write a falling one as 800:200, or SoX
# gives silence for every wave but a sine.
tone() { layer "$1" "$2" -n synth "$3" "$4" "$5" gain -24 "${@:6}" fade q 0.005 "$3" 0.02; }

# ring AT DB SECONDS HZ: a struck partial that dies away
ring() { layer "$1" "$2" -n synth "$3" sine "$4" gain -6 fade l 0 "$3" "$3" fade q 0.001; }

# burst AT DB SECONDS BAND: noise that dies away; BAND is such as 800-4000
burst() { layer "$1" "$2" -n synth "$3" whitenoise gain -12 sinc "$4" fade l 0 "$3" "$3"; }

# swish AT DB SECONDS BAND: noise that swells and fades
swish() {
    layer "$1" "$2" -n synth "$3" pinknoise gain -12 sinc "$4" "${@:5}" \
        fade q "$(calc "$3 * 0.3")" fade t 0 "$3" "$(calc "$3 * 0.65")"
}

# wood AT DB SECONDS HZ: a knock on a board of that pitch
wood() {
    ring "$1" "$2" "$3" "$4"
    ring "$1" $(($2 - 4)) "$(calc "$3 * 0.7")" "$(calc "$4 * 2.31")"
    ring "$1" $(($2 - 8)) "$(calc "$3 * 0.45")" "$(calc "$4 * 3.87")"
    burst "$1" $(($2 - 5)) 0.07 400-4000
}

# metal AT DB SECONDS HZ: a small piece of brass, or of glass when it is high
metal() {
    ring "$1" "$2" "$3" "$4"
    ring "$1" $(($2 - 3)) "$(calc "$3 * 0.8")" "$(calc "$4 * 1.59")"
    ring "$1" $(($2 - 7)) "$(calc "$3 * 0.5")" "$(calc "$4 * 2.76")"
    burst "$1" $(($2 - 4)) 0.03 2500-10000
}

# creak AT DB SECONDS RATE HZ: wood or a hinge that sticks and slips RATE times a second, and resounds at HZ
creak() {
    tone "$1" "$2" "$3" sawtooth "$4" highpass 400 equalizer "$5" 7q 18 equalizer "$(calc "$5 * 2.2")" 9q 14 \
        lowpass 3500 tremolo 7 35 fade q 0.03 "$3" "$(calc "$3 * 0.4")"
}

# bubble AT DB HZ
bubble() { ring "$1" "$2" 0.22 "$3/$(calc "$3 * 3.5")"; }
