"""Writes the definitions DATADEF.txt and the two- and three-letter words M23.txt.

DATADEF.txt: "[Cont]", then line k = " k= code§text" for word k - 1 of DICTIONNAIRE2A12.txt (read
from OUTDIR and checked against the lexicon, so that both stay aligned), CR LF between lines,
CR LF and three NUL bytes after the last. M23.txt: "KEY§DISPLAY$ - code - definition" for every
word of two or three letters, in word-list order, CR LF between lines and none after the last;
the definition is written out in full, with no reference. Windows-1252 throughout.

Usage: /usr/bin/python3 make_definitions.py --littre BASE --choices FILE [--exclude FILE]
       [--exclude-digests FILE] [--hunspell-dictionary BASE] OUTDIR
"""
import argparse
import dataclasses
import os
import re
import sys
import unicodedata

import definitions
import lexicon_entries
import littre
from make_wordlist import FILE_NAME as WORD_LIST, write_atomically

DEFINITIONS_FILE = 'DATADEF.txt'
SHORT_WORDS_FILE = 'M23.txt'
# Letters a display form may hold besides A..Z (it keeps the key's length).
DISPLAY_LETTERS = set('ABCDEFGHIJKLMNOPQRSTUVWXYZÂÇÈÉÊÎÏÔÙÛ')


def read_choices(path):
    """WORD -> (spelling, own text or None), from lines 'WORD<TAB>spelling[<TAB>text]'."""
    choices = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) not in (2, 3) or fields[0] in choices:
                raise ValueError(f'{path}:{number}: expected WORD TAB spelling [TAB text]')
            choices[fields[0]] = (fields[1], fields[2] if len(fields) == 3 else None)
    return choices


def check_choices(choices, entries):
    """Every short word spelt several ways has a reviewed choice, and every choice is sound."""
    problems = []
    for word, (spelling, _) in choices.items():
        if word not in entries or spelling not in {e[0] for e in entries[word]}:
            problems.append(f'{word} {spelling}: no such word and spelling in the lexicon')
    for word, es in entries.items():
        if len(word) <= 3 and len({e[0] for e in es}) > 1 and word not in choices:
            problems.append(f'{word}: spelt {", ".join(sorted({e[0] for e in es}))}; '
                            'choose one in the short-word table')
    if problems:
        sys.exit('\n'.join(problems))


def with_ligatures(senses, entries):
    """The Littré writes œ as 'oe' (coeur, oeuvre): give back the ligature wherever the lexicon
    spells the word with it."""
    spelt = {}
    for es in entries.values():
        for form, _, _ in es:
            if 'œ' in form:
                spelt[form.replace('œ', 'oe')] = form
    word = re.compile(r"[A-Za-zÀ-ÿ]*[Oo]e[A-Za-zÀ-ÿ]*")

    def restore(match):
        token = match.group(0)
        lower = token[:1].lower() + token[1:]
        if lower not in spelt:
            return token
        fixed = spelt[lower]
        return fixed[:1].upper() + fixed[1:] if token[:1].isupper() else fixed

    return {key: [dataclasses.replace(sense, text=word.sub(restore, sense.text))
                  for sense in homographs]
            for key, homographs in senses.items()}


def cp1252(text):
    """Windows-1252 bytes; the apostrophe becomes ’ as in French typography, and characters the
    code page lacks lose their accents (or become '?')."""
    out = []
    for ch in text.replace("'", '’'):
        try:
            out.append(ch.encode('cp1252'))
        except UnicodeEncodeError:
            plain = ''.join(c for c in unicodedata.normalize('NFKD', ch) if c.isascii())
            out.append(plain.encode('ascii') if plain else b'?')
    return b''.join(out)


def definition_lines(words, lines):
    out = ['[Cont]']
    for k, word in enumerate(words, 1):
        line = lines[word]
        out.append(f' {k}= {line.code}§{line.text}')
    return out


def short_word_lines(words, defs):
    out = []
    for word in words:
        if len(word) > 3:
            continue
        display = defs.spelling(word).upper()
        if len(display) != len(word) or not set(display) <= DISPLAY_LETTERS:
            display = word
        out.append(f'{word}§{display}$ - {defs.lines[word].code} - {defs.resolved(word)}')
    return out


def check(words, defs):
    """What the game relies on: one line per word, codes of its table, references that lead to
    a word of the list and nowhere further, no line breaks inside a text."""
    wordset = set(words)
    for word in words:
        line = defs.lines[word]
        assert line.code in definitions.CODES, (word, line.code)
        assert not re.search(r'[\r\n\0]', line.text), word
        if definitions.is_reference(line.text):
            target = line.text[len('Voir '):line.text.index('.')]
            assert target in wordset, (word, line.text)
            assert not definitions.is_reference(defs.lines[target].text), (word, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('outdir')
    parser.add_argument('--littre', required=True, help='StarDict base of stardict-xmlittre')
    parser.add_argument('--choices', required=True, help='reviewed choices for short words')
    lexicon_entries.add_arguments(parser)
    args = parser.parse_args()

    entries = lexicon_entries.load_selected(args).entries
    with open(os.path.join(args.outdir, WORD_LIST), 'rb') as f:
        words = f.read().decode('cp1252').split('\r\n')[:-1]
    if words != list(entries):
        sys.exit(f'{WORD_LIST} does not match the lexicon: regenerate it first')

    choices = read_choices(args.choices)
    check_choices(choices, entries)
    senses = with_ligatures(littre.first_senses(args.littre), entries)
    defs = definitions.Definitions(entries, senses, choices)
    check(words, defs)

    deflines = definition_lines(words, defs.lines)
    write_atomically(os.path.join(args.outdir, DEFINITIONS_FILE),
                     b'\r\n'.join(cp1252(l) for l in deflines) + b'\r\n\0\0\0')
    m23 = short_word_lines(words, defs)
    write_atomically(os.path.join(args.outdir, SHORT_WORDS_FILE),
                     b'\r\n'.join(cp1252(l) for l in m23))

    coverage = defs.coverage()
    n = len(words)
    print(f'{DEFINITIONS_FILE}: {n} definitions ({len(senses)} Littré headwords usable)')
    for kind, count in coverage.most_common():
        print(f'  {count:7d} {100 * count / n:5.1f} %  {kind}')
    real = sum(coverage[k] for k in definitions.REAL_TEXT_KINDS)
    print(f'  {real:7d} {100 * real / n:5.1f} %  reach a real text, directly or by one reference')
    print(f'{SHORT_WORDS_FILE}: {len(m23)} words of two or three letters')


if __name__ == '__main__':
    main()
