#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace tools::fiscalexport {

// The value of a column taken to four decimals (nearest), zero for a null or a text that is
// not a number.
platform::base::Currency ValorQuatroDecimais(const QVariant& valor);

// One row of a source: its columns by name. A null column is a null QVariant; a column the
// row does not have raises (as a dataset does for an unknown field).
class ILinhaDados {
public:
    virtual ~ILinhaDados() = default;
    virtual QVariant Valor(const QString& coluna) const = 0;
};

// The rows a stage reads: a procedure opened for the period, its master rows in the order
// it returns them, and the nested detail rows of the current master row (set 0: the rate
// detail or the grouped note detail; set 1: the items).
class IOrigemDados {
public:
    virtual ~IOrigemDados() = default;
    // Errors while opening pass unchanged to the caller.
    virtual void Abrir(const QDate& inicio, const QDate& fim) = 0;
    virtual void Fechar() = 0;
    virtual int Quantidade() const = 0;
    // Back before the first row.
    virtual void Reiniciar() = 0;
    // The next row, or null after the last.
    virtual const ILinhaDados* Proxima() = 0;
    // Calls `cada` for every detail row of the current row in the set.
    virtual void Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) = 0;
};

// A row held in memory, with its nested sets.
class TLinhaMemoria : public ILinhaDados {
public:
    TLinhaMemoria() = default;
    TLinhaMemoria(std::initializer_list<std::pair<QString, QVariant>> colunas);
    QVariant Valor(const QString& coluna) const override;
    TLinhaMemoria& Definir(const QString& coluna, const QVariant& valor);

    QHash<QString, QVariant> Colunas;
    std::vector<std::vector<TLinhaMemoria>> Conjuntos;
};

// A source over rows held in memory (tests, and callers that already hold the rows). The
// period given to Abrir is kept for the caller to see.
class TOrigemMemoria : public IOrigemDados {
public:
    TOrigemMemoria() = default;
    explicit TOrigemMemoria(std::vector<TLinhaMemoria> linhas) : Linhas(std::move(linhas)) {}

    void Abrir(const QDate& inicio, const QDate& fim) override;
    void Fechar() override { Aberta = false; }
    int Quantidade() const override { return static_cast<int>(Linhas.size()); }
    void Reiniciar() override { posicao_ = -1; }
    const ILinhaDados* Proxima() override;
    void Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) override;

    std::vector<TLinhaMemoria> Linhas;
    QDate Inicio;
    QDate Fim;
    bool Aberta = false;
    int Aberturas = 0;

private:
    qsizetype posicao_ = -1;
};

}  // namespace tools::fiscalexport
