# shellcheck shell=bash
# Every sound of the game. `music` and `effect` take a file name, then the layers follow (see instruments.sh).
# An optional number is its loudness in LUFS, for one that should stand apart from the usual.

# Music. Those that the game plays at a low volume are made louder to suit.

music bgm_game.mp3
score 0 0 "Lamplight Waltz"
loop 86.4

music bgm_title.mp3
score 0 0 "Key in the Lock"

music stageclear.mp3 -17
score 0 0 "Morning"
end_by 7.5

music bgm_game1.mp3 -16
score 0 0 "Chalk Dust Polka"

music bgm_game2.mp3 -16
score 0 0 "Over the Rooftops"

music nakuko_long.mp3 -16
score 0 0 "Tears"
end_by 12

music drum-roll1.mp3
score 0 0 "Drum Roll"
end_by 7

# Buttons. They are heard all the time, so they keep in the background.
# Sounds that the game plays at a low volume are made louder, as far as `limit` lets a sharp one go.

effect se_on.mp3 -20
score 0 0 "Yes"

effect se_off.mp3 -20
score 0 0 "No"

effect vanity_btn.mp3 -23
wood 0 0 0.16 880
metal 0.035 -12 0.15 2350

effect switching.mp3 -20
swish 0 0 0.26 350-2200
wood 0 -10 0.15 330

effect blink1.mp3 -11
limit 6
ring 0 0 0.3 700/2600
ring 0.07 -3 0.35 1568

effect title_btn.mp3
score 0 0 "Begin"
end_by 2.5

effect decision3.mp3
score 0 0 "Start" lowpass 4000

# Rewards.

effect itemGet.mp3
score 0 0 "Found"
end_by 1.3

effect itemGet2.mp3
score 0 0 "Caught"
end_by 0.9

effect correct.mp3
score 0 0 "Solved"
metal 0 -12 0.12 1900
end_by 1.6

effect XXXXXXXXgreate.mp3
score 0 0 "Well Done"
end_by 2

effect fishing_finish.mp3
score 0 0 "Hauled Up"
end_by 1.8

effect roll-finish1.mp3
score 0 0 "Cymbal"
end_by 2

effect clap.m4a
score 0 0 "Applause"
for at in 0 0.13 0.21 0.33 0.39 0.5 0.56 0.67 0.78; do burst $at -4 0.14 800-3200; done
end_by 5.5

# Doors and drawers.

effect knock.m4a -18
limit 2
for at in 0 0.2; do
    wood $at 0 0.45 310
    ring $at -10 0.5 1480
done

effect drawer-open1.m4a -14
limit 6
wood 0 -10 0.15 260
swish 0 1 0.42 180-1500 tremolo 38 60
wood 0.36 -2 0.3 190

effect door_open.mp3 -18
limit 3
metal 0 -6 0.15 1250
wood 0.09 -2 0.25 240
creak 0.16 0 0.6 70/150 820

effect door_open_light.mp3 -16
limit 4
metal 0 -3 0.12 2100
creak 0.05 -1 0.32 190/330 1300

effect door_close_light.m4a -18
limit 3
wood 0 0 0.7 235
metal 0.045 -11 0.12 1700

effect door_open_old.mp3 -18
wood 0 -3 0.45 130
creak 0.05 -2 0.9 22/75 560
creak 0.8 0 1.1 120:48 690

# Tools and toys.

effect dial.m4a -16
limit 6
for at in 0 0.05 0.1; do
    metal $at -3 0.09 1450
    wood $at -5 0.1 520
done

effect water_close.mp3
# A bolt gives a turn; played twice, half a second apart.
metal 0 -9 0.1 1100
tone 0.01 -2 0.2 sawtooth 880/1480 bandpass 2200 2q tremolo 55 70
metal 0.21 -4 0.25 930

effect scissors.mp3
for at in 0 0.27; do
    swish $at -4 0.12 3000-9000 tremolo 90 50
    metal "$(calc "$at + 0.1")" -3 0.2 2900
done

effect dhukushi.mp3 -18
limit 3
# One stout blow, which serves an axe, a scoop and a corkscrew.
swish 0 -9 0.09 900-5000
ring 0.06 0 0.5 210/50
wood 0.06 -1 0.6 370
burst 0.07 -4 0.55 500-3500

effect cracker2.mp3
limit 3
burst 0 0 0.7 300-9000
ring 0 -3 0.5 340/70
burst 0.03 -16 0.9 1500-6000

effect glass-break4.mp3
burst 0 0 0.6 1800-12000
ring 0 -8 0.15 420
for shard in 0:2630 0.02:3910 0.07:3170 0.16:4730 0.23:2890 0.35:5310; do metal ${shard%:*} -7 0.6 ${shard#*:}; done
for shard in 0.46:4150 0.6:3560 0.67:5870 0.85:4480; do metal ${shard%:*} -17 0.4 ${shard#*:}; done

effect paper-take2.mp3 -21
swish 0 -3 0.14 1500-7000 tremolo 60 50
swish 0.1 0 0.24 900-6000 tremolo 33 40

effect paper-round1.mp3 -20
swish 0 -8 0.75 1200-7000 tremolo 23 80
for at in 0 0.05 0.08 0.17 0.2 0.29 0.36 0.38; do burst $at -2 0.09 1500-8000; done
for at in 0.12 0.25 0.33 0.46 0.51 0.6 0.68; do burst $at -6 0.12 700-4000; done

effect clock_bell.mp3 -11
limit 3
score 0 0 "Bell"
end_by 1.9

effect recorder.mp3
score 0 0 "Snake Charm"
end_by 1.5

effect powerdown07.mp3 -14
tone 0 0 1.3 triangle 900:60 tremolo 13 55 fade t 0 1.3 0.7
tone 0 -12 1.3 square 450:30 lowpass 1800 fade t 0 1.3 0.9

effect water_diving.mp3
bubble 0 0 190
burst 0.02 -3 1.1 500-6500
swish 0.08 -9 0.8 1200-6000 tremolo 17 50
for drop in 0.22:520 0.34:760 0.45:430 0.61:900 0.8:640; do bubble ${drop%:*} -11 ${drop#*:}; done

effect drink.mp3
for gulp in 0:170 0.33:195 0.66:225; do
    bubble ${gulp%:*} 0 ${gulp#*:}
    burst ${gulp%:*} -14 0.12 300-1400
    ring "$(calc "${gulp%:*} + 0.1")" -5 0.25 420/150
done

effect Sleep_girl.mp3 -20
# A small snore in, and a whistle out.
swish 0 -4 1.1 300-1800 tremolo 31 85
tone 0 -7 1.05 sawtooth 29/37 bandpass 520 2q fade q 0.3 1.05 0.5
swish 1.3 -14 1.3 1200-4000
tone 1.3 -11 1.2 sine 1350/760 tremolo 6 30 fade h 0.2 1.2 0.8

# The mini-games.

effect jump.mp3
tone 0 0 0.42 triangle 170/720 tremolo 26 60 fade t 0 0.42 0.3
ring 0 -4 0.25 140/80

effect collision.mp3 -18
limit 3
wood 0 0 0.5 590
ring 0 -2 0.8 480/140

effect car.mp3
# A tin motor, and two toots of its horn.
tone 0 -4 1.2 sawtooth 48/115 lowpass 1100 tremolo 21 55 fade t 0 1.2 0.4
for at in 0.15 0.42; do
    for hz in 415 523; do tone $at -8 0.19 sawtooth $hz bandpass 1200 1q; done
done
