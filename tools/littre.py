"""Short definitions from the Littré (Debian's stardict-xmlittre, public-domain text).

first_senses(base) reads the StarDict files BASE.idx and BASE.dict.dz and gives, for each
headword key (lower case, accents kept, 'œ' written 'oe' as the Littré does), the first usable
sense of each of its articles cut at a sentence end, with the article's length as a rough weight
of how common the word is and the parts of speech its header names:
{'âge': [Sense('Durée ordinaire de la vie. …', 24239, {'n'})], ...}.

Only the plain text of the senses is kept: no markup, quotations, history or etymology.
"""
import collections
import gzip
import re
import struct
from dataclasses import dataclass

from lexicon_entries import fold

MAX_LENGTH = 220    # characters of a definition, on one line
MIN_LENGTH = 40     # whole sentences are added until the text reaches this length

_TAG = re.compile(r'<[^>]+>')
_HEADER = re.compile(r'\s*<i><small>(.*?)</small></i>', re.S)
_SENSE_NUMBER = re.compile(r'^<b>\d+°</b>\s*')
# A sentence ends at a full stop after a lower-case letter or closing bracket, followed by an
# upper-case letter; this leaves abbreviations such as "M. DU BELL." or "p. 141" alone.
_SENTENCE_END = re.compile(r'(?<=[a-zà-ÿ\)»])([.!?])\s+(?=[A-ZÀ-Ý«])')
# A sense that only sends the reader elsewhere: "Voy. AÏEUL." or "Voy. ci-dessus ..."
_SEE_ALSO = re.compile(r'^(?:Voy\.|Voyez|V\.(?!\s*(?:a|n|réfl|impers|pron)\.))\s+(.*)$', re.I)
# Grammatical remarks that the conversion left at the start of the first sense ("V. a.", "S. m.
# et f.", "plur.") rather than in the article's header.
_GRAMMAR_PREFIX = re.compile(
    r'^(?:(?:[VvSs]\.\s*(?:a|n|m|f|réfl|impers|pron)\.|et\s+(?:a|n|m|f|réfl)\.|plur\.|pl\.'
    r'|fém\.|masc\.|[mf]\.|sing\.|invar\.|invariable\.|indécl\.|indéclinable\.|impers\.'
    r'|numér\.\s*cardinal,\s*des deux genres\.|numér\.|numéral\.|famil\.|lat\.|latin\.'
    r'|latine\.|[Aa]dj\.(?:\s*(?:invar\.|numéral\.?|possessif|démonstratif))?|poss\.|démonst\.'
    r'|démonstratif\.|exclamatif\.|conjonc\.|[Ii]nterj\.)\s*)+')
_SEE_TARGET = re.compile(r"^([A-ZÀ-ÝŒ][A-ZÀ-ÝŒ'\- ]*[A-ZÀ-ÝŒ])(?:,|\.|\s+\d|$)")
# Parts of speech named by an article's header ("s. m.", "v. a.", "adj.", "part. passé").
_HEADER_PARTS = tuple((part, re.compile(pattern)) for part, pattern in (
    ('n', r'\bs\.\s*[mf]\.|\bsubst\.|\bsubstantif'),
    ('adj', r'\badj\.|\badjectif|\bnuméral|\bpart\.'),
    ('v', r'\bv\.\s*(?:a|n|réfl|pron|impers|act|neut)\.|\bverbe|\bpart\.'),
    ('adv', r'\badv\.|\badverbe'),
    ('interj', r'\binterj\.|\binterjection'),
    ('prép', r'\bprép\.|\bpréposition'),
    ('conj', r'\bconj\.|\bconjonction'),
    ('pron', r'\bpron\.|\bpronom'),
    ('art', r'\bart\.|\barticle'),
))
# A sentence that only labels what follows: "Terme de marine.", "Fig.", "Il se conjugue comme
# voir."
_LABEL = re.compile(r"^(?:(?:Ancien|Vieux|Autrefois,?)\s+)?terme\b[^.]{0,60}\.$"
                    r"|^(?:Fig|Familièrement|Populairement|Absolument|Néologisme|Par extension"
                    r"|Substantivement|Adjectivement|Au pluriel|Au figuré)\.$"
                    r"|^Il se conjugue comme [^.]+\.$", re.I)
# Senses marked as out of use: a later sense is preferred when there is one.
_OBSOLETE = re.compile(r'\b(?:vieilli|vieux mot|inusité|archaïsme|vieux en ce sens)\b', re.I)


def headword_key(headword):
    """'SINGULIER, IÈRE' -> 'singulier'; 'JASERAN.1' -> 'jaseran'; pronominal verbs
    ('ABSENTER (S')', 'SE CABRER') -> the verb."""
    key = headword.split(',')[0].strip()
    key = re.sub(r'(?:\.\d+)+$', '', key).strip()
    key = re.sub(r"\s*\((?:S'|SE)\)$|^(?:SE\s+|S')", '', key).strip()
    return key.lower()


def _articles(base):
    """(headword, offset, article text) in index order."""
    with open(base + '.idx', 'rb') as f:
        index = f.read()
    with gzip.open(base + '.dict.dz', 'rb') as f:
        data = f.read()
    pos = 0
    while pos < len(index):
        end = index.index(b'\0', pos)
        headword = index[pos:end].decode('utf-8')
        offset, size = struct.unpack('>II', index[end + 1:end + 9])
        pos = end + 9
        yield headword, offset, data[offset:offset + size].decode('utf-8', 'replace')


def _clean(markup):
    text = _TAG.sub('', markup)
    text = text.replace('&lt;', '<').replace('&gt;', '>').replace('&amp;', '&')
    return re.sub(r'\s+', ' ', text).strip()


def _sense_groups(article):
    """The senses of an article before its history and etymology, as lists of plain lines: one
    group per numbered sense ("1°", "2°" ...) when the article numbers them, else one per line."""
    header = _HEADER.match(article)
    body = article[header.end():] if header else article
    groups = []
    numbered = False
    for line in body.split('\n'):
        line = line.strip()
        if line.startswith('<b><big>'):       # HISTORIQUE, ÉTYMOLOGIE, SUPPLÉMENT...
            break
        if not line or line.startswith('<span foreground'):   # a quotation
            continue
        starts_sense = bool(_SENSE_NUMBER.match(line))
        text = _clean(_SENSE_NUMBER.sub('', line))
        if not groups:
            text = _GRAMMAR_PREFIX.sub('', text)
        if len(text) < 3 or text.startswith('ÉTYM'):
            continue
        if starts_sense and not numbered:
            numbered = True
            groups = [[l for g in groups for l in g]] if groups else []
        if not groups or starts_sense or not numbered:
            groups.append([text])
        else:
            groups[-1].append(text)
    return groups


def _sentences(text):
    parts = _SENTENCE_END.split(text)
    # split() keeps the captured punctuation as separate items: glue it back.
    sentences = [''.join(parts[i:i + 2]).strip() for i in range(0, len(parts), 2)]
    return [s for s in sentences if s]


def _is_label(sentence):
    """A field or register label that says nothing by itself: "Terme de marine.", "Fig."."""
    return bool(_LABEL.match(sentence))


def shorten(text, max_length=MAX_LENGTH):
    """Whole sentences until MIN_LENGTH characters of more than labels are reached; a first
    sentence longer than max_length is cut at its last clause boundary (or word) that fits, and
    ends with '…'."""
    out = ''
    content = 0
    for sentence in _sentences(text):
        if not sentence.endswith(('.', '!', '?', '…')):
            sentence += '.'
        candidate = (out + ' ' + sentence).strip()
        if content and len(candidate) > max_length:
            break
        out = candidate
        if not _is_label(sentence):
            content += len(sentence)
        if content >= MIN_LENGTH:
            break
    if len(out) > max_length:
        cut = out[:max_length - 1]
        boundary = max(cut.rfind(';'), cut.rfind(','), cut.rfind(':'))
        if boundary < max_length // 2:
            boundary = cut.rfind(' ')
        out = cut[:boundary].rstrip(' ,;:') + '…'
    return out


def _first_sense(article):
    """(text, target): the definition, or the headword that a bare "Voy. X." sends to."""
    groups = _sense_groups(article)
    if not groups:
        return None, None
    group = groups[0]
    # A first sense marked as out of use gives way to the next one.
    if len(groups) > 1 and _OBSOLETE.search(_sentences(group[0])[0]):
        group = next((g for g in groups[1:] if not _SEE_ALSO.match(g[0])), group)
    see = _SEE_ALSO.match(group[0])
    if see:
        target = _SEE_TARGET.match(see.group(1))
        return None, headword_key(target.group(1)) if target else None
    text = group[0]
    # A line made of labels only ("Ancien terme de pharmacie.") goes on with the next line.
    following = group[1:] + [g[0] for g in groups[1:2]]
    if all(_is_label(x) for x in _sentences(text)) and following:
        text += ' ' + following[0]
    return shorten(text), None


def parts_of_speech(article):
    """The parts of speech that an article's header gives ({'n'}, {'v'}, {'adj', 'n'}...), in the
    codes of definitions.py; an empty set when the header names none."""
    header = _HEADER.match(article)
    # Leave out the pronunciation, "(â-j')", which may hold anything.
    text = re.sub(r'\([^()]*\)', ' ', _clean(header.group(1))) if header else ''
    # The conversion sometimes leaves the category at the start of the first sense ("V. a.").
    body = article[header.end():] if header else article
    first = next((line.strip() for line in body.split('\n') if line.strip()), '')
    prefix = _GRAMMAR_PREFIX.match(_clean(_SENSE_NUMBER.sub('', first)))
    if prefix:
        text += ' ' + prefix.group(0).lower()
    return frozenset(part for part, pattern in _HEADER_PARTS if pattern.search(text))


@dataclass(frozen=True)
class Sense:
    text: str
    weight: int            # the article's length, a rough measure of how common the word is
    parts: frozenset       # parts of speech of the article, empty when unknown


def first_senses(base):
    """{key: [Sense, ...]} for every headword with a usable first sense, homographs (JASERAN.1,
    JASERAN.2) longest article first."""
    by_offset = collections.OrderedDict()
    for headword, offset, article in _articles(base):
        by_offset.setdefault(offset, (article, []))[1].append(headword)

    candidates = collections.defaultdict(list)   # key -> [(weight, offset, text, target, parts)]
    for offset, (article, headwords) in by_offset.items():
        keys = []
        for headword in headwords:
            key = headword_key(headword)
            if key and ' ' not in key and not key.startswith('-') and not key.endswith('-'):
                keys.append(key)
        # The index repeats accented headwords without their accents (AGE for ÂGÉ): those
        # copies would shadow real words (AGE, the plough part).
        accented = {fold(k) for k in keys if not k.isascii()}
        keys = [k for k in keys if not (k.isascii() and fold(k) in accented)]
        # Some offsets carry headwords of other articles (index errors of the conversion,
        # e.g. VENTÉ -> the article of BÂT): keep a headword only if the article names it.
        if len({fold(k) for k in keys}) > 1:
            folded_text = fold(_clean(article))
            keys = [k for k in keys if re.search(r'\b' + re.escape(fold(k)), folded_text)]
        if not keys:
            continue
        text, target = _first_sense(article)
        if not text and not target:
            continue
        for key in dict.fromkeys(keys):
            candidates[key].append((len(article), offset, text, target, parts_of_speech(article)))

    senses = {}
    for key in sorted(candidates):
        found = []
        for weight, offset, text, target, parts in sorted(candidates[key],
                                                          key=lambda c: (-c[0], c[1])):
            if not text:   # a bare cross-reference: its target's text, one step only
                text = _target_text(candidates.get(target, ()), parts)
            if text:
                found.append(Sense(text, weight, parts))
        if found:
            senses[key] = found
    return senses


def _target_text(homographs, parts):
    """The text of the homograph a cross-reference sends to: one of the same part of speech if
    any, the longest article first."""
    usable = sorted((c for c in homographs if c[2]), key=lambda c: (-c[0], c[1]))
    same = [c for c in usable if c[4] & parts]
    chosen = (same or usable)[:1]
    return chosen[0][2] if chosen else None
