#pragma once

// The statements a connection has translated and prepared, kept by their
// original text and bounded by count and by the total size of their texts:
// the least recently used go first. Entries are handed out shared, so one
// that is evicted while it runs (a procedure's statements may fill the
// cache) lives until its run ends.

#include <QString>

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace sqlite_engine {

template <typename Entry>
class StatementCache {
public:
    StatementCache(size_t maxEntries, qsizetype maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    std::shared_ptr<Entry> find(const QString& text)
    {
        const auto found = index_.find(text);
        if (found == index_.end())
            return nullptr;
        order_.splice(order_.begin(), order_, found->second);
        return found->second->entry;
    }

    // Keeps `entry` for `text`, which costs `bytes`; one larger than the
    // whole bound is not kept.
    void insert(const QString& text, std::shared_ptr<Entry> entry, qsizetype bytes)
    {
        if (bytes > maxBytes_ || index_.count(text))
            return;
        order_.push_front(Item{text, std::move(entry), bytes});
        index_.emplace(text, order_.begin());
        bytes_ += bytes;
        while (order_.size() > maxEntries_ || bytes_ > maxBytes_) {
            bytes_ -= order_.back().bytes;
            index_.erase(order_.back().text);
            order_.pop_back();
        }
    }

    void erase(const QString& text)
    {
        const auto found = index_.find(text);
        if (found == index_.end())
            return;
        bytes_ -= found->second->bytes;
        order_.erase(found->second);
        index_.erase(found);
    }

    void clear()
    {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }

    size_t size() const { return order_.size(); }
    qsizetype bytes() const { return bytes_; }

private:
    struct Item {
        QString text;
        std::shared_ptr<Entry> entry;
        qsizetype bytes;
    };

    size_t maxEntries_;
    qsizetype maxBytes_;
    qsizetype bytes_ = 0;
    std::list<Item> order_;  // most recently used first
    std::unordered_map<QString, typename std::list<Item>::iterator> index_;
};

} // namespace sqlite_engine
