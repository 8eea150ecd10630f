#pragma once

#include "settings/IniValue.h"

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

// A setting's full key, "section/key" as the settings library addresses it, held in two parts:
// the part before its first '/' (empty when it has none: a key of no section) and the rest. The
// keys of a section share its name, however many they are and however long it is.
struct IniKey {
    QString section;
    QString name;

    static IniKey Of(const QString& full);
    QString Full() const;
    // Whether the full key begins with `prefix`.
    bool StartsWith(QStringView prefix) const;

    // As their full keys compare.
    friend bool operator<(const IniKey& a, const IniKey& b) { return Compare(a, b) < 0; }
    friend bool operator==(const IniKey& a, const IniKey& b) { return Compare(a, b) == 0; }
    static int Compare(const IniKey& a, const IniKey& b);
};

// The values of the settings file by full key, in the order of the keys: a sorted array, which
// the reading fills in one pass and the writing goes through in order.
class IniValues {
public:
    using Entry = std::pair<IniKey, IniValue>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // The first entry whose key is not before `key`.
    const_iterator lower_bound(const IniKey& key) const;
    iterator lower_bound(const IniKey& key);
    const_iterator find(const IniKey& key) const;
    void insert_or_assign(IniKey key, IniValue value);
    // Removes the key, if there; whether it was.
    bool erase(const IniKey& key);
    void erase(const_iterator first, const_iterator last) { entries_.erase(first, last); }

    // Adds entries in any order, then Sort() once: the later of a key given twice holds.
    void Add(IniKey key, IniValue value) {
        entries_.emplace_back(std::move(key), std::move(value));
    }
    void Reserve(std::size_t entries) { entries_.reserve(entries); }
    // Sorts what Add() added; whether a key was given twice.
    bool Sort();

private:
    std::vector<Entry> entries_;
};
