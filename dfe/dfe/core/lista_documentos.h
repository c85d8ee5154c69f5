#pragma once

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

namespace dfe {

// The list of loaded documents a component owns (NF-e notes, CT-e, MDF-e...): each document
// is made with the list that holds it (Lista, the family's own list class) and signs, validates,
// writes and saves itself; the list does each for all of them in order.
template <class Documento, class Lista>
class TListaDocumentos {
public:
    Documento& Add() {
        itens_.push_back(std::make_unique<Documento>(static_cast<Lista&>(*this)));
        return *itens_.back();
    }
    Documento& Insert(int index) {
        const auto pos = itens_.begin() + std::clamp(index, 0, Count());
        return **itens_.insert(pos, std::make_unique<Documento>(static_cast<Lista&>(*this)));
    }
    Documento& Items(int index) { return *itens_.at(static_cast<size_t>(index)); }
    Documento& operator[](int index) { return Items(index); }
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

    void Assinar() {
        for (auto& d : itens_)
            d->Assinar();
    }
    void Validar() {
        for (auto& d : itens_)
            d->Validar();
    }
    // Writes each document's XML anew.
    void GerarTodos() {
        for (auto& d : itens_)
            d->GerarXML();
    }
    // Saves every document (the name and folder of the path when given, else each one's
    // default); stops at the first failure.
    bool GravarXML(const QString& aPathNomeArquivo = QString()) {
        QString nome, pasta;
        if (!aPathNomeArquivo.isEmpty()) {
            const QFileInfo info(aPathNomeArquivo);
            nome = info.fileName();
            pasta = aPathNomeArquivo.contains(QLatin1Char('/')) ? info.path() : QString();
        }
        bool ok = true;
        for (auto& d : itens_) {
            if (!ok)
                break;
            ok = d->GravarXML(nome, pasta);
        }
        return ok;
    }

protected:
    TListaDocumentos() = default;
    ~TListaDocumentos() = default;

    std::vector<std::unique_ptr<Documento>> itens_;
};

}  // namespace dfe
