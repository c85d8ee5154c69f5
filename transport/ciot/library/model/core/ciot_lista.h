#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"

// Conventions of the CIOT model: plain, non-copyable holders of values; dates are TDateTime
// (0: none). A class owns its sub-objects from its constructor to its destructor and hands
// them out by reference (CIOT_GRUPO), so none is ever null. A list owns its items: New (and
// Add, where the list has it) appends an empty item, Items(i) reads one, SetItems(i, item)
// replaces one and frees the old, Count counts; an index outside 0..Count-1 raises
// EFxException. Writing a list property (CIOT_LISTA's setter) frees the held list and takes
// the given one.

namespace transport::ciot {

using platform::base::TDateTime;

namespace detalhe {
// Raises EFxException "Índice fora da lista (<i>)".
[[noreturn]] void IndiceForaDaLista(int index);
}  // namespace detalhe

template <typename T, bool ComAdd = true>
class TListaCIOT {
public:
    using Item = T;

    TListaCIOT() = default;
    TListaCIOT(const TListaCIOT&) = delete;
    TListaCIOT& operator=(const TListaCIOT&) = delete;

    T& New() {
        itens_.push_back(std::make_unique<T>());
        return *itens_.back();
    }
    T& Add() requires ComAdd { return New(); }
    int Count() const { return static_cast<int>(itens_.size()); }
    T& Items(int index) { return *itens_[Posicao(index)]; }
    const T& Items(int index) const { return *itens_[Posicao(index)]; }
    T& operator[](int index) { return Items(index); }
    const T& operator[](int index) const { return Items(index); }
    // A null item leaves the list unchanged.
    void SetItems(int index, std::unique_ptr<T> item) {
        const std::size_t i = Posicao(index);
        if (item)
            itens_[i] = std::move(item);
    }
    void Clear() { itens_.clear(); }

private:
    std::size_t Posicao(int index) const {
        if (index < 0 || index >= Count())
            detalhe::IndiceForaDaLista(index);
        return static_cast<std::size_t>(index);
    }
    std::vector<std::unique_ptr<T>> itens_;
};

// An owned sub-object, made with its owner and read through its accessor.
#define CIOT_GRUPO(Tipo, nome)                                \
private:                                                      \
    std::unique_ptr<Tipo> nome##_ = std::make_unique<Tipo>(); \
                                                              \
public:                                                       \
    Tipo& nome() {                                            \
        return *nome##_;                                      \
    }                                                         \
    const Tipo& nome() const {                                \
        return *nome##_;                                      \
    }

// An owned list; writing it frees the held list and takes the given one (a null one becomes
// an empty list, so that the property is never empty).
#define CIOT_LISTA(Tipo, nome)                                         \
    CIOT_GRUPO(Tipo, nome)                                             \
    void Set##nome(std::unique_ptr<Tipo> lista) {                      \
        nome##_ = lista ? std::move(lista) : std::make_unique<Tipo>(); \
    }

}  // namespace transport::ciot
