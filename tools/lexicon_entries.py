"""Lexicon entries the game may use, shared by the resource generators.

The lexicon is Grammalecte's "fr-allvars" dictionary from Debian's python3-grammalecte: every
inflected form of the hunspell-fr 7.x lexicon (Olivier R., Dicollecte, MPL-2.0) with its lemma
and morphological tags. load() keeps the forms that make playable words and groups them by game
word: {"AIMERAIS": [("aimerais", "aimer", ":V1_it_q__a:K:1s:2s"), ...], ...}.

Run with Debian's /usr/bin/python3: python3-grammalecte installs into its dist-packages.
"""
import collections
import hashlib
import os
import re
import subprocess
import unicodedata
from dataclasses import dataclass, field

MIN_LETTERS, MAX_LETTERS = 2, 12

# Sub-dictionaries: * common, C classical, M modern, R 1990 reform, A annex.
# X ("contributors") holds unreviewed coinages and is left out.
KEPT_SUBDICTIONARIES = frozenset('*CMRA')

# Leading category tags that never make a playable word: first names, surnames and places
# (M1 M2 MP), roman numerals (Br), prefixes and suffixes (Zp Zs), fragments of set phrases (É...),
# H and @ (symbols, punctuation).
EXCLUDED_CATEGORIES = (':M1', ':M2', ':MP', ':Br', ':Zp', ':Zs', ':É', ':H', ':@')
SYMBOL_FLAG = ';S'  # unit symbols: km, cm, kg...

DEFAULT_HUNSPELL_DICTIONARY = '/usr/share/hunspell/fr'  # from hunspell-fr-comprehensive

_LIGATURES = str.maketrans({'œ': 'oe', 'Œ': 'OE', 'æ': 'ae', 'Æ': 'AE'})


def fold(form):
    """Game spelling of a form: ligatures spelt out, accents removed, upper case."""
    decomposed = unicodedata.normalize('NFD', form.translate(_LIGATURES))
    return ''.join(c for c in decomposed if not unicodedata.combining(c)).upper()


def is_game_word(word):
    return MIN_LETTERS <= len(word) <= MAX_LETTERS and word.isascii() and word.isalpha() \
        and word.isupper()


@dataclass
class Lexicon:
    entries: dict                          # WORD -> [(form, lemma, morph)], WORD sorted
    rejected_forms: list = field(default_factory=list)   # refused by the licence filter
    words_lost_to_licence: list = field(default_factory=list)
    excluded_words: list = field(default_factory=list)   # in an exclusion list and dropped
    unused_exclusions: list = field(default_factory=list)  # words or digests, never a candidate


def word_digest(word):
    """SHA-256 of a game word, by which an exclusion list can name a word without spelling it."""
    return hashlib.sha256(word.encode('ascii')).hexdigest()


def _read_list(path, valid, what):
    """The non-blank lines of a file, '#' starting a comment line; each must be valid."""
    with open(path, encoding='ascii') as f:
        items = [line.strip() for line in f]
    items = [i for i in items if i and not i.startswith('#')]
    bad = [i for i in items if not valid(i)]
    if bad:
        raise ValueError(f'{path}: not {what}: {" ".join(bad[:10])}')
    return set(items)


def read_word_list(path):
    """Upper-case words, one a line."""
    return _read_list(path, is_game_word, 'game words')


def read_digest_list(path):
    """word_digest() values, 64 lower-case hexadecimal digits a line."""
    return _read_list(path, lambda d: re.fullmatch('[0-9a-f]{64}', d), 'SHA-256 digests')


def add_arguments(parser):
    """The options that select the entries, shared by every generator so that all agree."""
    parser.add_argument('--exclude', help='file of words to leave out (abbreviations, noises)')
    parser.add_argument('--exclude-digests',
                        help='file of SHA-256 digests of words to leave out (trade names)')
    parser.add_argument('--hunspell-dictionary', default=DEFAULT_HUNSPELL_DICTIONARY,
                        help='keep only the forms this hunspell dictionary accepts '
                             '(default %(default)s)')


def load_selected(args):
    """load() with the options of add_arguments()."""
    return load(read_word_list(args.exclude) if args.exclude else (),
                read_digest_list(args.exclude_digests) if args.exclude_digests else (),
                args.hunspell_dictionary)


def hunspell_rejects(forms, dictionary=DEFAULT_HUNSPELL_DICTIONARY):
    """The forms that hunspell's dictionary does not accept, checked in one batch."""
    env = dict(os.environ, LC_ALL='C.UTF-8')
    # An empty personal dictionary, so that nobody's ~/.hunspell_* changes the result.
    result = subprocess.run(['hunspell', '-d', dictionary, '-p', os.devnull, '-l', '-i', 'utf-8'],
                            input='\n'.join(sorted(forms)) + '\n', capture_output=True,
                            text=True, encoding='utf-8', env=env, check=True)
    rejected = set(result.stdout.split())
    stray = rejected - set(forms)
    if stray:  # an encoding or tokenising mismatch would make the filter meaningless
        raise RuntimeError(f'hunspell printed words it was not given: {sorted(stray)[:10]}')
    return rejected


def _candidates():
    from grammalecte.graphspell.ibdawg import IBDAWG

    for form, lemma, tags in IBDAWG('fr-allvars.json').select():
        morph, _, subdictionary = tags.rpartition('/')
        if subdictionary not in KEPT_SUBDICTIONARIES or len(form) < 2:
            continue
        if any(c.isupper() for c in form):  # proper nouns, acronyms, Mme...
            continue
        if morph.startswith(EXCLUDED_CATEGORIES) or SYMBOL_FLAG in morph:
            continue
        word = fold(form)
        if is_game_word(word):
            yield word, (form, lemma, morph)


def load(exclude=(), exclude_digests=(), hunspell_dictionary=DEFAULT_HUNSPELL_DICTIONARY):
    """Playable lexicon entries by game word.

    exclude: game words to leave out (abbreviations, noises).
    exclude_digests: word_digest() of further words to leave out (trade names).
    hunspell_dictionary: keep only the forms this dictionary accepts (the MPL-2.0 hunspell-fr),
    so that every word is backed by that package; None skips the check.
    """
    by_word = collections.defaultdict(list)
    for word, entry in _candidates():
        by_word[word].append(entry)

    rejected = set()
    if hunspell_dictionary:
        rejected = hunspell_rejects({e[0] for es in by_word.values() for e in es},
                                    hunspell_dictionary)
    lexicon = Lexicon(entries={}, rejected_forms=sorted(rejected))
    exclude, exclude_digests = set(exclude), set(exclude_digests)
    digests = {word: word_digest(word) for word in by_word}
    lexicon.unused_exclusions = sorted(exclude - by_word.keys()) \
        + sorted(exclude_digests - set(digests.values()))
    for word in sorted(by_word):
        kept = [e for e in by_word[word] if e[0] not in rejected]
        if not kept:
            lexicon.words_lost_to_licence.append(word)
        elif word in exclude or digests[word] in exclude_digests:
            lexicon.excluded_words.append(word)
        else:
            # Sorted so that consumers see the same order whatever the lexicon's traversal order.
            lexicon.entries[word] = sorted(kept)
    return lexicon
