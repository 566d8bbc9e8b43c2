#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/savegame/SavegameBinding.h"
#include "core/savegame/SavegameNode.h"
#include "core/savegame/SavegameText.h"
#include "core/values/SortedSetType.h"
#include "engine/Log.h"

namespace game {

namespace detail {

// Logs an element that does not convert to the collection's type; it is left out.
void ReportUnreadableElement(const std::string& key, const std::string& element, const char* what);

}  // namespace detail

// A list stored as an array of texts, in list order. Elements that do not convert are left out
// (logged); a stored node that is no array gives the empty list (logged).
template <class T>
class ListFromSavegame : public SavegameBinding {
public:
    ListFromSavegame(std::string key, bool softPersistent) : SavegameBinding(std::move(key)) {
        const Json stored = ReadStored(Json::array());
        if (!stored.is_array()) {
            ReportUnreadable(stored, "an array", Json::array());
        } else {
            for (const Json& element : stored) {
                const std::string text = SavegameNode::ToText(element);
                if (auto converted = FromSavegameText<T>(text)) {
                    list.push_back(std::move(*converted));
                } else {
                    detail::ReportUnreadableElement(this->key, text, "list element");
                }
            }
        }
        SubscribeAndRegister(softPersistent);
    }

    std::vector<T>& List() { return list; }
    const std::vector<T>& List() const { return list; }
    void SetList(std::vector<T> value) { list = std::move(value); }
    void AddToList(T value) { list.push_back(std::move(value)); }
    // Appends only when no equal element is there yet.
    void AddUnique(T value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::move(value));
    }

protected:
    Json SavedNode() const override {
        Json array = Json::array();
        for (const T& element : list) array.push_back(ToSavegameText(element));
        return array;
    }

private:
    std::vector<T> list;
};

// A sorted set stored as an array of texts (enumerations by name) in the set's order.
template <class T>
class SortedSetTypeFromSaveGame : public SortedSetType<T>, public SavegameBinding {
public:
    SortedSetTypeFromSaveGame(std::string key, bool softPersistent) : SavegameBinding(std::move(key)) {
        const Json stored = ReadStored(Json::array());
        if (!stored.is_array()) {
            ReportUnreadable(stored, "an array", Json::array());
        } else {
            for (const Json& element : stored) {
                const std::string text = SavegameNode::ToText(element);
                if (auto converted = FromSavegameText<T>(text)) {
                    this->sortedSet->insert(std::move(*converted));
                } else {
                    detail::ReportUnreadableElement(this->key, text, "set element");
                }
            }
        }
        SubscribeAndRegister(softPersistent);
    }

protected:
    Json SavedNode() const override {
        Json array = Json::array();
        for (const T& element : *this->SortedSet()) array.push_back(ToSavegameText(element));
        return array;
    }
};

// A dictionary stored as an object: each key's text form as key, each value's text form as a JSON
// text. Kept in key order. An entry whose key or value does not convert is left out (logged), and
// of two keys that convert to the same key the first stays (logged).
template <class K, class V>
class DictionaryFromSavegame : public SavegameBinding {
public:
    using Map = std::map<K, V>;

    DictionaryFromSavegame(std::string key, bool softPersistent) : SavegameBinding(std::move(key)) {
        const Json stored = ReadStored(Json::object());
        if (!stored.is_object()) {
            ReportUnreadable(stored, "an object", Json::object());
        } else {
            for (auto it = stored.begin(); it != stored.end(); ++it) {
                auto entryKey = FromSavegameText<K>(it.key());
                if (!entryKey) {
                    detail::ReportUnreadableElement(this->key, it.key(), "dictionary key");
                    continue;
                }
                const std::string text = SavegameNode::ToText(it.value());
                auto entryValue = FromSavegameText<V>(text);
                if (!entryValue) {
                    detail::ReportUnreadableElement(this->key, text, "dictionary value");
                    continue;
                }
                if (!value.emplace(std::move(*entryKey), std::move(*entryValue)).second) {
                    detail::ReportUnreadableElement(this->key, it.key(), "repeated dictionary key");
                }
            }
        }
        SubscribeAndRegister(softPersistent);
    }

    Map& Dictionary() { return value; }
    const Map& Dictionary() const { return value; }
    void SetDictionary(Map dictionary) { value = std::move(dictionary); }

protected:
    Json SavedNode() const override {
        Json object = Json::object();
        for (const auto& [k, v] : value) object[ToSavegameText(k)] = ToSavegameText(v);
        return object;
    }

private:
    Map value;
};

}  // namespace game
