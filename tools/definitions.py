"""The definition of every game word: a part-of-speech code and a text.

Definitions(entries, senses, choices) takes the playable lexicon entries (lexicon_entries.load),
the Littré first senses (littre.first_senses) and the reviewed choices for short words, and gives
one Line per word:
- a lemma found in the Littré gets the Littré text (a few short grammatical words whose first
  Littré sense does not suit get a reviewed text of our own);
- an inflected form whose lemma is a word of the list gets "Voir LEMME." (the game follows one
  such reference and shows the lemma's text after it); the lemma's own line is never a reference;
- an inflected form whose lemma is not in the list (longer than 12 letters) gets its grammar
  written out, followed by the lemma's Littré text when there is one;
- anything else gets an honest grammatical description ("Nom masculin."), and its inflected
  forms a reference to it.
"""
import collections
import itertools
from dataclasses import dataclass

from lexicon_entries import fold

# The 35 codes the game expands, in its table order.
CODES = ('adj', 'adj adv', 'adj interj', 'adj interj n', 'adj n', 'adj n v', 'adj prép',
         'adj pron', 'adj v', 'adv', 'adv conj', 'adv loc', 'adv n', 'adv prép', 'adv pron',
         'adv v', 'art', 'conj', 'conj n', 'interj', 'interj n', 'loc', 'loc adv', 'n', 'n conj',
         'n préf', 'n prép', 'n pron', 'n suff', 'n v', 'onomat', 'préf', 'prép', 'pron', 'v')
# Order of the parts inside a code, and which parts win when a word has more than a code holds.
_PART_ORDER = ('adj', 'adv', 'art', 'conj', 'interj', 'loc', 'n', 'onomat', 'préf', 'prép', 'pron',
               'suff', 'v')
_PART_PRIORITY = ('v', 'n', 'adj', 'adv', 'pron', 'prép', 'conj', 'interj', 'loc')

# A text shorter than this that holds "Voir " is a reference for the game.
REFERENCE_LIMIT = 22
NO_BREAK_SPACE = '\u00a0'

# Kinds of line, for the coverage figures.
LITTRE = 'Littré text'
OWN = 'reviewed text of our own (short grammatical words)'
LITTRE_FORM = 'inflected form written out with its lemma\'s Littré text'
REFERENCE_TO_TEXT = '"Voir LEMME." to a lemma with a Littré text'
REFERENCE_TO_GLOSS = '"Voir LEMME." to a lemma with a grammatical description only'
FORM_GLOSS = 'inflected form written out, lemma without text'
GLOSS = 'grammatical description only'
REAL_TEXT_KINDS = (LITTRE, OWN, LITTRE_FORM, REFERENCE_TO_TEXT)
_LEMMA_KINDS = (LITTRE, OWN)
_NOMINAL = frozenset({'n', 'adj'})
# Shorter lemmas would take another word for their plural (SEN, SENS).
_MIN_PLURAL_HEADWORD = 5


@dataclass(frozen=True)
class Line:
    code: str
    text: str
    kind: str
    entry: tuple        # the (form, lemma, morph) the text is about


def tags(morph):
    """':G:Oo:Ov:f:s' -> ['Oo', 'Ov', 'f', 's']: the tags, without flags and the grammatical-word
    mark."""
    out = [t.split(';')[0].split('#')[0] for t in morph.split(':') if t]
    return out[1:] if out[:1] == ['G'] else out


def is_verb(morph):
    first = tags(morph)[:1]
    return bool(first) and first[0][:1] == 'V' and first[0][1:2].isdigit()


def parts_of_speech(morph):
    if is_verb(morph):
        return {'v'}
    parts = set()
    for tag in tags(morph):
        if tag in ('N', 'T'):
            parts.add('n')
        elif tag in ('A', 'B') or tag in ('Dd', 'De', 'Di', 'Dn', 'Dp'):
            parts.add('adj')
        elif tag in ('W', 'X', 'U'):
            parts.add('adv')
        elif tag == 'J':
            parts.add('interj')
        elif tag in ('R', 'Rv'):
            parts.add('prép')
        elif tag == 'D':
            parts.add('art')
        elif tag[:1] == 'O':
            parts.add('pron')
        elif tag[:1] == 'C':
            parts.add('conj')
        elif tag[:1] == 'É':
            parts.add('loc')
    return parts


def code_of(parts, preferred=()):
    """The code of a set of parts of speech: the parts in table order when the table has that
    code; an article stays an article (LA, DU, UN); otherwise the largest combination the table
    has that keeps the preferred parts (those of the meaning shown), then the most important."""
    if 'art' in parts:
        return 'art'
    ordered = sorted(parts or {'n'}, key=_PART_ORDER.index)
    for size in range(len(ordered), 0, -1):
        found = [c for c in itertools.combinations(ordered, size) if ' '.join(c) in CODES]
        if found:
            best = min(found, key=lambda c: (not set(preferred) <= set(c),
                                             sorted(_PART_PRIORITY.index(p) for p in c)))
            return ' '.join(best)
    return 'n'


# ---------------------------------------------------------------- grammatical descriptions
_GROUPS = {'1': 'premier', '2': 'deuxième', '3': 'troisième'}
_MOODS = {'Y': 'infinitif', 'P': 'participe présent', 'Q': 'participe passé',
          'Ip': 'présent de l\'indicatif', 'Iq': 'imparfait de l\'indicatif',
          'Is': 'passé simple', 'If': 'futur', 'K': 'conditionnel présent',
          'Sp': 'subjonctif présent', 'Sq': 'subjonctif imparfait', 'E': 'impératif'}
_PERSONS = {'1s': '1re pers. du sing.', '1ś': '1re pers. du sing.', '1ŝ': '1re pers. du sing.',
            '2s': '2e pers. du sing.', '3s': '3e pers. du sing.', '1p': '1re pers. du plur.',
            '2p': '2e pers. du plur.', '3p': '3e pers. du plur.', '3p!': '3e pers. du plur.'}
_WORD_CLASSES = {'W': 'adverbe', 'X': 'adverbe de négation', 'U': 'adverbe interrogatif',
                 'J': 'interjection', 'B': 'adjectif numéral', 'T': 'titre de civilité',
                 'R': 'préposition', 'Rv': 'préposition', 'D': 'article',
                 'Dd': 'adjectif démonstratif', 'De': 'adjectif exclamatif',
                 'Di': 'adjectif indéfini', 'Dn': 'adjectif de négation',
                 'Dp': 'adjectif possessif', 'Od': 'pronom démonstratif',
                 'Oi': 'pronom indéfini', 'On': 'pronom indéfini', 'Ot': 'pronom interrogatif',
                 'Or': 'pronom relatif', 'Ow': 'pronom adverbial', 'Os': 'pronom personnel',
                 'Oo': 'pronom personnel', 'C': 'conjonction', 'Cc': 'conjonction de coordination',
                 'Cs': 'conjonction de subordination', 'ÉC': 'élément de locution conjonctive',
                 'ÉCs': 'élément de locution conjonctive', 'ÉR': 'élément de locution prépositive',
                 'ÉRv': 'élément de locution prépositive', 'ÉW': 'élément de locution adverbiale'}


def _gender(tag_set):
    if 'e' in tag_set or ('m' in tag_set and 'f' in tag_set):
        return ' masculin et féminin'
    return ' masculin' if 'm' in tag_set else ' féminin' if 'f' in tag_set else ''


def _classes(morph):
    """What a lemma is, in words: ['nom masculin'], ['verbe du premier groupe']..."""
    t = tags(morph)
    if not t:
        return ['mot']
    if is_verb(morph):
        if t[0].startswith('V0e'):
            return ['verbe auxiliaire être']
        if t[0].startswith('V0a'):
            return ['verbe auxiliaire avoir']
        group = _GROUPS.get(t[0][1:2])
        return ['verbe du ' + group + ' groupe' if group else 'verbe']
    s = set(t)
    out = []
    if 'N' in s:
        out.append('nom' + _gender(s))
    if 'A' in s:
        out.append('adjectif')
    out += [_WORD_CLASSES[x] for x in t if x in _WORD_CLASSES]
    return out or ['mot']


def _sentence(parts):
    text = ' ; '.join(dict.fromkeys(parts))
    return text[:1].upper() + text[1:] + '.'


def grammar_gloss(entries):
    """'Nom masculin.', 'Verbe du premier groupe.', 'Nom féminin ; adjectif.'"""
    return _sentence([c for e in entries for c in _classes(e[2])])


def form_gloss(entries):
    """The grammar of inflected forms of one lemma: 'Pluriel de cheval.',
    'Impératif (2e pers. du sing.), présent de l'indicatif (3e pers. du sing.) du verbe aller.'"""
    lemma = entries[0][1]
    if is_verb(entries[0][2]):
        items = []
        for _, _, morph in entries:
            t = tags(morph)
            moods = [_MOODS[x] for x in t if x in _MOODS]
            persons = list(dict.fromkeys(_PERSONS[x] for x in t if x in _PERSONS))
            if 'Q' in t:
                agreement = [w for x, w in (('f', 'féminin'), ('p', 'pluriel')) if x in t]
                moods = [m + (' ' + ' '.join(agreement) if m == 'participe passé' and agreement
                              else '') for m in moods]
            item = ', '.join(moods) or 'forme'
            if persons:
                item += ' (' + ' et '.join(persons) + ')'
            items.append(item)
        text = ', '.join(dict.fromkeys(items))
        return text[:1].upper() + text[1:] + ' du verbe ' + lemma + '.'
    s = set(tags(entries[0][2]))
    if 'f' in s and 'p' in s:
        return f'Féminin pluriel de {lemma}.'
    if 'p' in s:
        return f'Pluriel de {lemma}.'
    if 'f' in s:
        return f'Féminin de {lemma}.'
    return f'Forme de {lemma}.'


# ---------------------------------------------------------------- texts
def reference(word):
    return f'Voir {word}.'


def is_reference(text):
    return 'Voir ' in text and len(text) < REFERENCE_LIMIT


def _unmistakable(text):
    """A text that the game would take for a reference ("Voir de nouveau.") gets a no-break
    space after "Voir", which reads the same."""
    return text.replace('Voir ', 'Voir' + NO_BREAK_SPACE) if is_reference(text) else text


def _littre_key(lemma):
    return lemma.replace('œ', 'oe').replace('æ', 'ae').lower()


class _Littre:
    """Littré texts by lemma: exact spelling first, then plural headwords (GASTÉROPODES), then
    a spelling that differs only by accents when it is the only one. Of homographs, the one of
    the entry's part of speech is taken (the article of LA the note is no text for LA the
    article), a noun and an adjective counting as one (URODÈLE), and one whose header names no
    part of speech when none matches."""

    def __init__(self, senses):
        self.senses = senses
        by_fold = collections.defaultdict(list)
        for key in senses:
            by_fold[fold(key)].append(key)
        self.by_fold = {f: keys[0] for f, keys in by_fold.items() if len(keys) == 1}

    def _key(self, lemma):
        exact = _littre_key(lemma)
        folded = fold(lemma)
        if exact in self.senses:
            return exact
        if len(exact) >= _MIN_PLURAL_HEADWORD and exact + 's' in self.senses:
            return exact + 's'
        if folded in self.by_fold:
            return self.by_fold[folded]
        if len(exact) >= _MIN_PLURAL_HEADWORD:
            return self.by_fold.get(folded + 'S')
        return None

    def text(self, entry):
        key = self._key(entry[1])
        if not key:
            return None
        parts = parts_of_speech(entry[2])
        homographs = self.senses[key]
        same = [s for s in homographs if 'loc' in parts or s.parts & parts
                or (s.parts <= _NOMINAL and parts & _NOMINAL)]
        unknown = [s for s in homographs if not s.parts]
        sense = (same or unknown or [None])[0]
        if not sense:
            return None
        return _unmistakable(sense.text[:1].upper() + sense.text[1:])

    def weight(self, lemma):
        key = self._key(lemma)
        return self.senses[key][0].weight if key else 0


def _is_auxiliary(entry):
    return tags(entry[2])[:1] in (['V0ei_____a'], ['V0ait____a'])


class Definitions:
    def __init__(self, entries, senses, choices=None):
        """entries: WORD -> [(form, lemma, morph)]; senses: littre.first_senses();
        choices: reviewed choices for short words, WORD -> (spelling, text or None): the
        accented spelling whose meaning the word shows (AGE -> âge) and, where the Littré's
        first sense does not suit, a text of our own."""
        self.entries = entries
        self.littre = _Littre(senses)
        self.choices = choices or {}
        self.lines = {}
        for word in entries:
            self.lines[word] = self._lemma_line(word)
        for word in entries:
            if self.lines[word] is None:
                self.lines[word] = self._form_line(word)
        for word in entries:
            if self.lines[word] is None:
                self.lines[word] = self._gloss_line(word)

    def spelling(self, word):
        """The accented spelling of the meaning a word shows."""
        return self.lines[word].entry[0]

    def _rank(self, word, entry):
        """Which entry speaks for a word: the reviewed spelling, then être and avoir, then the
        lemma with the longest Littré article (a proxy for how common it is), then the part of
        speech."""
        parts = parts_of_speech(entry[2]) or {'loc'}
        spelling = self.choices.get(word, (entry[0], None))[0]
        return (spelling != entry[0], not _is_auxiliary(entry), -self.littre.weight(entry[1]),
                min(_PART_PRIORITY.index(p) if p in _PART_PRIORITY else 99 for p in parts),
                entry)

    def _ranked(self, word):
        """The word's entries, best first; with a reviewed spelling, only that spelling's."""
        entries = sorted(self.entries[word], key=lambda e: self._rank(word, e))
        if word in self.choices:
            entries = [e for e in entries if e[0] == self.choices[word][0]]
        return entries

    def _line(self, word, text, kind, entry):
        parts = set().union(*(parts_of_speech(m) for _, _, m in self.entries[word]))
        shown = set().union(*(parts_of_speech(e[2]) for e in self.entries[word]
                              if e[0] == entry[0] and e[1] == entry[1]))
        return Line(code_of(parts, shown), text, kind, entry)

    def _lemma_line(self, word):
        """The line of a word that is a lemma with a text; None otherwise."""
        selves = [e for e in self._ranked(word) if fold(e[1]) == word]
        own = self.choices.get(word, (None, None))[1]
        if own:
            return self._line(word, own, OWN, (selves or self._ranked(word))[0])
        for entry in selves:
            text = self.littre.text(entry)
            if text:
                return self._line(word, text, LITTRE, entry)
        return None

    def _form_line(self, word):
        entries = self._ranked(word)
        others = [e for e in entries if fold(e[1]) != word]
        # An inflected form refers to its lemma's line when that line holds a real text...
        for entry in others:
            target = self.lines.get(fold(entry[1]))
            if target and target.kind in _LEMMA_KINDS:
                return self._line(word, reference(fold(entry[1])), REFERENCE_TO_TEXT, entry)
        # ...or writes it out when the lemma is no word of the list.
        for entry in others:
            text = self.littre.text(entry)
            if text and fold(entry[1]) not in self.entries:
                same_lemma = [e for e in entries if e[1] == entry[1]]
                return self._line(word, form_gloss(same_lemma) + ' ' + text, LITTRE_FORM, entry)
        selves = [e for e in entries if fold(e[1]) == word]
        if selves:
            return self._line(word, grammar_gloss(selves), GLOSS, selves[0])
        return None

    def _gloss_line(self, word):
        """An inflected form whose lemma has no text: a reference to the lemma's description, or
        its own grammar written out."""
        entries = self._ranked(word)
        for entry in entries:
            target = self.lines.get(fold(entry[1]))
            if target and target.kind == GLOSS:
                return self._line(word, reference(fold(entry[1])), REFERENCE_TO_GLOSS, entry)
        same_lemma = [e for e in entries if e[1] == entries[0][1]]
        return self._line(word, form_gloss(same_lemma), FORM_GLOSS, entries[0])

    def resolved(self, word):
        """The text the game shows for a word, written out without a reference: an inflected
        form's grammar, then its lemma's text."""
        line = self.lines[word]
        if line.kind not in (REFERENCE_TO_TEXT, REFERENCE_TO_GLOSS):
            return line.text
        same_lemma = [e for e in self.entries[word] if e[1] == line.entry[1]]
        return form_gloss(same_lemma) + ' ' + self.lines[fold(line.entry[1])].text

    def coverage(self):
        return collections.Counter(line.kind for line in self.lines.values())
