"""Lexicon entries the game may use, shared by the resource generators.

The lexicon is Grammalecte's "fr-allvars" dictionary from Debian's python3-grammalecte: every
inflected form of the hunspell-fr 7.x lexicon (Olivier R., Dicollecte, MPL-2.0) with its lemma
and morphological tags. load() keeps the forms that make playable words and groups them by game
word: {"AIMERAIS": [("aimerais", "aimer", ":V1_it_q__a:K:1s:2s"), ...], ...}.

Run with Debian's /usr/bin/python3: python3-grammalecte installs into its dist-packages.
"""
import collections
import os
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
    excluded_words: list = field(default_factory=list)   # in the exclusion list and dropped
    unused_exclusions: list = field(default_factory=list)  # in the list, never a candidate


def read_word_list(path):
    """Upper-case words, one a line; '#' starts a comment line."""
    with open(path, encoding='ascii') as f:
        words = [line.strip() for line in f]
    words = [w for w in words if w and not w.startswith('#')]
    bad = [w for w in words if not is_game_word(w)]
    if bad:
        raise ValueError(f'{path}: not game words: {" ".join(bad[:10])}')
    return set(words)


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


def load(exclude=(), hunspell_dictionary=DEFAULT_HUNSPELL_DICTIONARY):
    """Playable lexicon entries by game word.

    exclude: game words to leave out (abbreviations, noises).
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
    exclude = set(exclude)
    lexicon.unused_exclusions = sorted(exclude - by_word.keys())
    for word in sorted(by_word):
        kept = [e for e in by_word[word] if e[0] not in rejected]
        if not kept:
            lexicon.words_lost_to_licence.append(word)
        elif word in exclude:
            lexicon.excluded_words.append(word)
        else:
            # Sorted so that consumers see the same order whatever the lexicon's traversal order.
            lexicon.entries[word] = sorted(kept)
    return lexicon
