#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QString>

namespace purchasing {

// One payable instalment of an entry.
struct TDuplicataNFEntrada {
    QString Numero;
    QDate Vencimento;
    platform::base::Currency Valor;
};

// The commit of a save failed and whether it took effect cannot be told.
class EGravacaoNFEntradaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Stores one entry and answers its number.
class IRepositorioGravacaoNFEntrada {
public:
    virtual ~IRepositorioGravacaoNFEntrada() = default;
    virtual int Gravar() = 0;
};

// The saving guard of one editor: at most one save, none while one runs, none after a save
// whose outcome is unknown ("Confira a situação da nota antes de repetir a gravação.").
class TGravacaoNFEntrada {
public:
    explicit TGravacaoNFEntrada(IRepositorioGravacaoNFEntrada& Repositorio)
        : FRepositorio(Repositorio) {}
    int Gravar();
    bool Indeterminada() const { return FIndeterminada; }
    int CodigoConfirmado() const { return FCodigoConfirmado; }

private:
    IRepositorioGravacaoNFEntrada& FRepositorio;
    bool FGravando = false;
    bool FIndeterminada = false;
    int FCodigoConfirmado = 0;
};

}  // namespace purchasing
