#pragma once

#include <QString>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dfe {

// A list that owns its items: an item lives until it is removed, replaced or the list is
// cleared or destroyed. Items are held by pointer so that a reference returned by New stays
// valid while more items are appended. Copying a list copies every item (nothing is shared).
template <typename T>
class TFxObjectList {
public:
    using Item = T;

    TFxObjectList() = default;
    TFxObjectList(const TFxObjectList& other) { Assign(other); }
    TFxObjectList& operator=(const TFxObjectList& other) {
        Assign(other);
        return *this;
    }
    TFxObjectList(TFxObjectList&&) noexcept = default;
    TFxObjectList& operator=(TFxObjectList&&) noexcept = default;
    ~TFxObjectList() = default;

    // Replaces the items by copies of the source's; assigning a list to itself keeps it.
    void Assign(const TFxObjectList& source) {
        if (&source == this)
            return;
        std::vector<std::unique_ptr<T>> copia;
        copia.reserve(source.itens_.size());
        for (const auto& item : source.itens_)
            copia.push_back(std::make_unique<T>(*item));
        itens_.swap(copia);
    }

    // Appends an empty item and returns it.
    T& New() {
        itens_.push_back(std::make_unique<T>());
        return *itens_.back();
    }
    // The same as New.
    T& Add() { return New(); }

    int Count() const { return static_cast<int>(itens_.size()); }
    bool IsEmpty() const { return itens_.empty(); }

    // 0-based access; a position outside the list raises std::out_of_range.
    T& Items(int index) { return *itens_[Posicao(index)]; }
    const T& Items(int index) const { return *itens_[Posicao(index)]; }
    T& operator[](int index) { return Items(index); }
    const T& operator[](int index) const { return Items(index); }

    // Frees the item at the position and puts the given one in its place.
    void SetItems(int index, std::unique_ptr<T> item) {
        if (!item)
            throw std::invalid_argument("TFxObjectList: null item");
        itens_[Posicao(index)] = std::move(item);
    }

    // Removal frees the item.
    void Delete(int index) { itens_.erase(itens_.begin() + Posicao(index)); }
    // Position of the item (this very object), or -1; when found it is removed and freed.
    int Remove(const T& item) {
        for (std::size_t i = 0; i < itens_.size(); ++i) {
            if (itens_[i].get() == &item) {
                itens_.erase(itens_.begin() + static_cast<std::ptrdiff_t>(i));
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void Clear() { itens_.clear(); }

    // Two lists are equal when they hold equal items in the same order.
    bool operator==(const TFxObjectList& other) const {
        if (itens_.size() != other.itens_.size())
            return false;
        for (std::size_t i = 0; i < itens_.size(); ++i) {
            if (!(*itens_[i] == *other.itens_[i]))
                return false;
        }
        return true;
    }

private:
    std::size_t Posicao(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range(
                QStringLiteral("Índice fora da lista (%1)").arg(index).toStdString());
        return static_cast<std::size_t>(index);
    }

    std::vector<std::unique_ptr<T>> itens_;
};

}  // namespace dfe

// An owned sub-group or list of a group, read through its accessor, so that a group hands its
// parts out by reference only and no two owners ever share one; leaves the class public.
#define DFE_GRUPO(Tipo, nome)  \
private:                       \
    Tipo nome##_;              \
                               \
public:                        \
    Tipo& nome() {             \
        return nome##_;        \
    }                          \
    const Tipo& nome() const { \
        return nome##_;        \
    }
