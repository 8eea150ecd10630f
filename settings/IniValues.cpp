/*
 * Orders and looks up settings by full key without building the "section/key" string, comparing
 * and prefix-matching keys piece by piece over the section, a slash and the name. IniValues
 * searches its vector by binary search in lower_bound, find, insert_or_assign and erase, so these
 * rely on it being sorted; entries appended by Add stay unordered until Sort runs.
 */
#include "settings/IniValues.h"

#include <algorithm>
#include <array>

namespace {

// The full key as up to three pieces: the section, its '/', the name.
std::array<QStringView, 3> Pieces(const IniKey& key) {
    // Static so that the one-character view of the slash stays valid after Pieces returns.
    static const QChar kSlash = QLatin1Char('/');
    if (key.section.isEmpty()) return {key.name, {}, {}};
    return {key.section, QStringView(&kSlash, 1), key.name};
}

} // namespace

IniKey IniKey::Of(const QString& full) {
    // Only the first slash splits: "a/b/c" gives section "a" and name "b/c".
    const qsizetype slash = full.indexOf(QLatin1Char('/'));
    if (slash < 0) return {QString(), full};
    return {full.first(slash), full.sliced(slash + 1)};
}

QString IniKey::Full() const {
    return section.isEmpty() ? name : section + QLatin1Char('/') + name;
}

bool IniKey::StartsWith(QStringView prefix) const {
    // The prefix is consumed across the pieces: for "Parties", "X" and prefix "Parties/", the
    // section takes seven characters and the slash the last one, so the result is true.
    for (const QStringView piece : Pieces(*this)) {
        const qsizetype n = std::min(piece.size(), prefix.size());
        if (piece.first(n) != prefix.first(n)) return false;
        prefix = prefix.sliced(n);
        if (prefix.isEmpty()) return true;
    }
    return prefix.isEmpty();
}

int IniKey::Compare(const IniKey& a, const IniKey& b) {
    // The keys of one section, read from one header, share its name.
    if (!a.section.isEmpty() && a.section.constData() == b.section.constData() &&
        a.section.size() == b.section.size())
        return QStringView(a.name).compare(b.name);
    // Compares as if the pieces were joined: "a", "b" against a sectionless "a/c" matches "a",
    // then "/", then "b" is before "c", as "a/b" is before "a/c".
    const std::array<QStringView, 3> pa = Pieces(a), pb = Pieces(b);
    std::size_t ia = 0, ib = 0;
    QStringView ra = pa[0], rb = pb[0];
    for (;;) {
        while (ra.isEmpty() && ++ia < pa.size())
            ra = pa[ia];
        while (rb.isEmpty() && ++ib < pb.size())
            rb = pb[ib];
        // A key that runs out first sorts before the other.
        if (ra.isEmpty() || rb.isEmpty()) return ra.isEmpty() ? (rb.isEmpty() ? 0 : -1) : 1;
        const qsizetype n = std::min(ra.size(), rb.size());
        if (const int c = ra.first(n).compare(rb.first(n))) return c;
        ra = ra.sliced(n);
        rb = rb.sliced(n);
    }
}

namespace {
bool KeyBefore(const IniValues::Entry& entry, const IniKey& key) {
    return entry.first < key;
}
} // namespace

IniValues::const_iterator IniValues::lower_bound(const IniKey& key) const {
    return std::lower_bound(entries_.begin(), entries_.end(), key, KeyBefore);
}

IniValues::iterator IniValues::lower_bound(const IniKey& key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key, KeyBefore);
}

IniValues::const_iterator IniValues::find(const IniKey& key) const {
    const auto found = lower_bound(key);
    return found != end() && found->first == key ? found : end();
}

void IniValues::insert_or_assign(IniKey key, IniValue value) {
    const auto found = lower_bound(key);
    if (found != end() && found->first == key)
        found->second = std::move(value);
    else
        entries_.emplace(found, std::move(key), std::move(value));
}

bool IniValues::erase(const IniKey& key) {
    const auto found = lower_bound(key);
    if (found == end() || !(found->first == key)) return false;
    entries_.erase(found);
    return true;
}

bool IniValues::Sort() {
    const auto before = [](const Entry& a, const Entry& b) { return a.first < b.first; };
    // Each key once, in order: as the game writes them.
    if (std::adjacent_find(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
            return !before(a, b);
        }) == entries_.end())
        return false;
    // Stable, so a key's entries stay in the order added and the last of each run is the latest.
    std::stable_sort(entries_.begin(), entries_.end(), before);
    // Of the entries of one key, in the order added, the last holds.
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    bool twice = false;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        const auto next = std::next(entry);
        if (next != entries_.end() && next->first == entry->first) {
            twice = true;
            continue;
        }
        kept.push_back(std::move(*entry));
    }
    entries_ = std::move(kept);
    return twice;
}
