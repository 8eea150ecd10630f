"""Writes DURESJ.txt .. DURESZ.txt: the short words with a letter that is hard to place.

Each list holds the words of 2 to 4 letters of DICTIONNAIRE2A12.txt (read from OUTDIR) that
contain its letter. The J, K, Q, W, X and Y lists group the words by the position of the letter
(its first occurrence), each group by length and then alphabetically; the Z list is ordered by
length and then alphabetically. One word a line, CR LF between lines, none after the last.

Usage: /usr/bin/python3 make_dures.py OUTDIR
"""
import argparse
import os

from make_wordlist import FILE_NAME as WORD_LIST, write_atomically

HARD_LETTERS = 'JKQWXYZ'
MAX_LETTERS = 4


def hard_words(words, letter):
    short = [w for w in words if len(w) <= MAX_LETTERS and letter in w]
    if letter == 'Z':
        return sorted(short, key=lambda w: (len(w), w))
    return sorted(short, key=lambda w: (w.index(letter), len(w), w))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('outdir')
    args = parser.parse_args()

    with open(os.path.join(args.outdir, WORD_LIST), 'rb') as f:
        words = f.read().decode('ascii').split('\r\n')[:-1]
    for letter in HARD_LETTERS:
        listed = hard_words(words, letter)
        name = f'DURES{letter}.txt'
        write_atomically(os.path.join(args.outdir, name), '\r\n'.join(listed).encode('ascii'))
        print(f'{name}: {len(listed)} words, {" ".join(listed[:3])} .. {listed[-1]}')


if __name__ == '__main__':
    main()
