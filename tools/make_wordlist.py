"""Writes the game's word list, DICTIONNAIRE2A12.txt, from the playable lexicon entries.

Format read by the game: one upper-case word (A..Z, 2 to 12 letters) a line, sorted in byte
order, CR LF after every word including the last, then one NUL byte. Windows-1252, which for
these words is plain ASCII.

Usage: /usr/bin/python3 make_wordlist.py [--exclude FILE] [--exclude-digests FILE]
       [--hunspell-dictionary BASE] OUTDIR
"""
import argparse
import collections
import os
import sys

import lexicon_entries

FILE_NAME = 'DICTIONNAIRE2A12.txt'


def encode(words):
    return b''.join(w.encode('cp1252') + b'\r\n' for w in words) + b'\0'


def write_atomically(path, data):
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('outdir')
    lexicon_entries.add_arguments(parser)
    args = parser.parse_args()

    lexicon = lexicon_entries.load_selected(args)
    words = list(lexicon.entries)  # already sorted; ASCII so str order == byte order
    if not words:
        sys.exit('no words: is python3-grammalecte installed?')

    os.makedirs(args.outdir, exist_ok=True)
    path = os.path.join(args.outdir, FILE_NAME)
    write_atomically(path, encode(words))

    by_length = collections.Counter(len(w) for w in words)
    print(f'{FILE_NAME}: {len(words)} words, {words[0]} .. {words[-1]}')
    print('  by length 2..12:', ' '.join(f'{n}:{by_length[n]}' for n in range(2, 13)))
    print(f'  licence filter (hunspell): {len(lexicon.rejected_forms)} forms rejected, '
          f'{len(lexicon.words_lost_to_licence)} words lost')
    print(f'  exclusion lists: {len(lexicon.excluded_words)} words dropped')
    if lexicon.unused_exclusions:
        print('  exclusion list entries that are not candidates:',
              ' '.join(lexicon.unused_exclusions))


if __name__ == '__main__':
    main()
