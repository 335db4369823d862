#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

/// The members of a JSON object in the order they were added, with a hash index beside them, so that reading an object
/// of n members costs time in proportion to n and not to its square. Small objects, which most records are, are
/// searched from the front and carry no index.
///
/// It has the form that the JSON library asks of an object type; `IgnoredLess` is that form's ordering, which an
/// object that keeps its order has no use for.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedObject {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using allocator_type = Allocator;
    using key_compare = std::equal_to<>;

    OrderedObject() = default;
    explicit OrderedObject(const Allocator& allocator) : _members(allocator) {}
    template <class Iterator>
    OrderedObject(Iterator first, Iterator last, const Allocator& allocator = Allocator()) : _members(allocator) {
        insert(first, last);
    }
    OrderedObject(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
        : OrderedObject(members.begin(), members.end(), allocator) {}

    iterator begin() noexcept { return _members.begin(); }
    iterator end() noexcept { return _members.end(); }
    const_iterator begin() const noexcept { return _members.begin(); }
    const_iterator end() const noexcept { return _members.end(); }
    const_iterator cbegin() const noexcept { return _members.cbegin(); }
    const_iterator cend() const noexcept { return _members.cend(); }

    size_type size() const noexcept { return _members.size(); }
    size_type max_size() const noexcept { return _members.max_size(); }
    bool empty() const noexcept { return _members.empty(); }

    void clear() noexcept {
        _members.clear();
        _slots.clear();
    }

    /// A key that is there already keeps its place and its value: a parser then overwrites it, so the last wins.
    template <class K, class... Value>
    std::pair<iterator, bool> emplace(K&& key, Value&&... value) {
        const Search search = Find(key);
        if (search.found != Missing) {
            return {begin() + static_cast<difference_type>(search.found), false};
        }
        _members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Value>(value)...));
        Indexed(search);
        return {std::prev(end()), true};
    }

    std::pair<iterator, bool> insert(const value_type& member) {
        const Search search = Find(member.first);
        if (search.found != Missing) {
            return {begin() + static_cast<difference_type>(search.found), false};
        }
        _members.push_back(member);
        Indexed(search);
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](K&& key) const {
        return at(std::forward<K>(key));
    }

    template <class K>
    T& at(const K& key) {
        return const_cast<T&>(std::as_const(*this).at(key));
    }
    template <class K>
    const T& at(const K& key) const {
        const std::size_t found = IndexOf(key);
        if (found == Missing) {
            throw std::out_of_range("key not found");
        }
        return _members[found].second;
    }

    template <class K>
    iterator find(const K& key) {
        const std::size_t found = IndexOf(key);
        return found == Missing ? end() : begin() + static_cast<difference_type>(found);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const std::size_t found = IndexOf(key);
        return found == Missing ? end() : begin() + static_cast<difference_type>(found);
    }
    template <class K>
    size_type count(const K& key) const {
        return IndexOf(key) == Missing ? 0 : 1;
    }

    template <class K>
        requires(!std::is_convertible_v<K, const_iterator>)
    size_type erase(const K& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        erase(found);
        return 1;
    }
    iterator erase(iterator at) { return erase(at, std::next(at)); }
    /// Shifts the members after the range forward.
    iterator erase(iterator first, iterator last) {
        const auto offset = first - begin();
        const auto removed = last - first;
        if (removed == 0) {
            return first;
        }
        for (auto to = first; to + removed != end(); ++to) {
            MoveInto(to, to + removed);
        }
        DropFrom(end() - removed);
        return begin() + offset;
    }

    /// Removes the members that `unwanted` picks, in one pass however many they are.
    template <class Predicate>
    friend size_type erase_if(OrderedObject& object, Predicate unwanted) {
        auto kept = object.begin();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (unwanted(std::as_const(*member))) {
                continue;
            }
            if (kept != member) {
                MoveInto(kept, member);
            }
            ++kept;
        }
        const auto removed = static_cast<size_type>(object.end() - kept);
        if (removed > 0) {
            object.DropFrom(kept);
        }
        return removed;
    }

    friend bool operator==(const OrderedObject& left, const OrderedObject& right) {
        return left._members == right._members;
    }
    friend auto operator<=>(const OrderedObject& left, const OrderedObject& right) {
        return left._members <=> right._members;
    }

private:
    static constexpr std::size_t Missing = SIZE_MAX;
    /// Up to this many members, a search from the front is quicker than hashing.
    static constexpr std::size_t IndexFrom = 12;
    /// An empty slot. The others hold a member's position plus one, and above it the upper half of its key's hash.
    using Slot = std::uint64_t;
    static constexpr Slot Free = 0;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    /// Where a key is, and else where the index would note it.
    struct Search {
        std::size_t found = Missing;
        std::size_t hash = 0;
        std::size_t freeSlot = Missing;
    };

    template <class K>
    std::size_t IndexOf(const K& key) const {
        return Find(key).found;
    }

    template <class K>
    Search Find(const K& key) const {
        const std::string_view wanted(key);
        if (_slots.empty()) {
            for (std::size_t at = 0; at < _members.size(); ++at) {
                if (_members[at].first == wanted) {
                    return {.found = at};
                }
            }
            return {};
        }
        const std::size_t hash = Hash(wanted);
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot entry = _slots[slot];
            if (entry == Free) {
                return {.hash = hash, .freeSlot = slot};
            }
            // The hash's upper half spares a visit to most members that differ.
            if (TagOf(entry) == TagOf(hash) && _members[PlaceOf(entry)].first == wanted) {
                return {.found = PlaceOf(entry)};
            }
        }
    }

    /// Notes the member that has just been added at the end, where a search for its key ended.
    void Indexed(const Search& search) {
        if (_members.size() <= IndexFrom) {
            return;
        }
        // Kept at most half full, so that a search meets a free slot soon.
        if (search.freeSlot == Missing || _slots.size() < 2 * _members.size()) {
            Reindex();
            return;
        }
        _slots[search.freeSlot] = Noted(search.hash, _members.size() - 1);
    }

    /// A member's key is constant, so moving one into another's place makes it anew there.
    static void MoveInto(iterator to, iterator from) {
        to->~value_type();
        new (&*to) value_type(std::move(*from));
    }

    /// Removes the members from `first` to the end, and notes where the others are.
    void DropFrom(iterator first) {
        for (auto left = end() - first; left > 0; --left) {
            _members.pop_back();
        }
        Reindex();
    }

    void Reindex() {
        _slots.clear();
        if (_members.size() <= IndexFrom) {
            return;
        }
        std::size_t size = 64;
        while (size < 3 * _members.size()) {
            size *= 2;
        }
        _slots.assign(size, Free);
        for (std::size_t at = 0; at < _members.size(); ++at) {
            Place(at);
        }
    }

    void Place(std::size_t at) {
        const std::size_t hash = Hash(_members[at].first);
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = hash & mask;
        while (_slots[slot] != Free) {
            slot = (slot + 1) & mask;
        }
        _slots[slot] = Noted(hash, at);
    }

    static Slot Noted(std::size_t hash, std::size_t at) {
        return (static_cast<Slot>(TagOf(hash)) << 32) | static_cast<Slot>(at + 1);
    }

    static std::uint32_t TagOf(std::size_t hashOrSlot) { return static_cast<std::uint32_t>(hashOrSlot >> 32); }
    static std::size_t PlaceOf(Slot slot) { return static_cast<std::uint32_t>(slot) - 1; }

    Container _members;
    std::vector<Slot> _slots;
};

} // namespace Engine
