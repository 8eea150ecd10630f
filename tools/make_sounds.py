"""Writes the game's six sounds, SONS101.wav .. SONS106.wav, synthesised from scratch.

Plain PCM WAV, 16 bits, mono, 22,050 Hz. Each sound is a sum of struck notes (a few partials
with exponential decay) shaped by a short fade in and out, and scaled to a peak of -2 dBFS, so
nothing clips. Only the standard library is used and nothing is random, so two runs give
identical files.

  101  0.24 s  a tile dropped: a short wooden knock
  102  0.99 s  the player's turn: a two-note chime
  103  0.48 s  a message, sounds switched on: a soft ping
  104  1.85 s  end of the game, first sound: a falling arpeggio resolving on a chord
  105  2.73 s  the seven-tile bonus: a rising fanfare and a held chord
  106  1.40 s  end of the game, second sound: a two-chord cadence

Usage: /usr/bin/python3 make_sounds.py OUTDIR
"""
import argparse
import math
import os
import struct
import wave

RATE = 22050
PEAK = 10 ** (-2 / 20)   # -2 dBFS
FADE_IN = 0.004
FADE_OUT = 0.03

# Equal-tempered pitches.
C4, E4, F4, G4, A4 = 261.63, 329.63, 349.23, 392.00, 440.00
C5, E5, G5, A5, C6 = 523.25, 659.25, 783.99, 880.00, 1046.50

# Partials (frequency ratio, amplitude, extra decay) of the instruments used.
MARIMBA = ((1.0, 1.0, 1.0), (4.0, 0.25, 3.0), (9.2, 0.05, 6.0))
BELL = ((1.0, 1.0, 1.0), (2.0, 0.3, 1.6), (2.76, 0.2, 2.2), (5.4, 0.06, 4.0))
WARM = ((1.0, 1.0, 1.0), (2.0, 0.35, 1.3), (3.0, 0.12, 1.8))
BRASS = ((1.0, 1.0, 1.0), (2.0, 0.55, 1.1), (3.0, 0.35, 1.3), (4.0, 0.18, 1.6))


class Note:
    def __init__(self, start, frequency, amplitude, decay, partials, attack=0.005,
                 vibrato=0.0):
        self.start = start
        self.frequency = frequency
        self.amplitude = amplitude
        self.decay = decay
        self.partials = partials
        self.attack = attack
        self.vibrato = vibrato

    def at(self, t):
        u = t - self.start
        if u < 0:
            return 0.0
        bend = 1.0 + self.vibrato * math.sin(2 * math.pi * 5.5 * u) * min(1.0, u / 0.3)
        value = 0.0
        for ratio, amplitude, extra in self.partials:
            phase = 2 * math.pi * self.frequency * ratio * u * bend
            value += amplitude * math.sin(phase) * math.exp(-self.decay * extra * u)
        return self.amplitude * value * min(1.0, u / self.attack)


def knock(t):
    """A wooden knock: two damped low modes and a click of filtered pseudo-noise."""
    body = 0.8 * math.sin(2 * math.pi * 190 * t) * math.exp(-32 * t)
    body += 0.45 * math.sin(2 * math.pi * 430 * t) * math.exp(-48 * t)
    body += 0.2 * math.sin(2 * math.pi * 1150 * t) * math.exp(-90 * t)
    # A fixed sum of incommensurate sines stands for the noise of the impact.
    click = sum(math.sin(2 * math.pi * f * t + p) for f, p in
                ((2311, 0.3), (3137, 1.1), (4021, 2.0), (5273, 0.7))) / 4
    return body + 0.5 * click * math.exp(-220 * t)


def render(seconds, voices):
    n = round(RATE * seconds)
    samples = [sum(voice(i / RATE) for voice in voices) for i in range(n)]
    for i in range(n):
        t = i / RATE
        samples[i] *= min(1.0, t / FADE_IN) * min(1.0, (seconds - t) / FADE_OUT)
    peak = max(abs(s) for s in samples) or 1.0
    return [round(s / peak * PEAK * 32767) for s in samples]


def chord(start, frequencies, amplitude, decay, partials, **kwargs):
    return [Note(start, f, amplitude, decay, partials, **kwargs).at for f in frequencies]


SOUNDS = {
    101: (0.24, [knock]),
    102: (0.99, [Note(0.0, E5, 1.0, 4.5, MARIMBA).at, Note(0.16, A5, 1.0, 4.0, MARIMBA).at]),
    103: (0.48, [Note(0.0, C6, 1.0, 9.0, BELL).at]),
    104: (1.85, [Note(0.0, G5, 0.8, 5.0, WARM).at, Note(0.2, E5, 0.8, 5.0, WARM).at,
                 Note(0.4, C5, 0.8, 4.0, WARM).at]
          + chord(0.65, (C4, E4, G4, C5), 0.5, 2.2, WARM, attack=0.02)),
    105: (2.73, [Note(0.12 * k, f, 0.7, 5.0, BRASS).at for k, f in enumerate((C5, E5, G5, C6))]
          + chord(0.55, (C5, E5, G5, C6), 0.45, 1.3, BRASS, attack=0.03, vibrato=0.003)),
    106: (1.40, chord(0.0, (F4, A4, C5), 0.6, 5.0, WARM, attack=0.01)
          + chord(0.42, (C4, E4, G4, C5), 0.55, 2.6, WARM, attack=0.01)),
}


def write(path, samples):
    tmp = path + '.tmp'
    with wave.open(tmp, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack(f'<{len(samples)}h', *samples))
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('outdir')
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    for number, (seconds, voices) in SOUNDS.items():
        name = f'SONS{number}.wav'
        write(os.path.join(args.outdir, name), render(seconds, voices))
        print(f'{name}: {seconds:.2f} s')


if __name__ == '__main__':
    main()
