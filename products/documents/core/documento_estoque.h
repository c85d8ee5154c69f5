#pragma once

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

// An item of a stock document: a product and its quantity (a production order's component, a
// butcher routine's cut).
struct TItemDocumento {
    int Produto = 0;
    platform::base::Currency Quantidade;
};

// What a document of the production kind (order, routine) records first: its number (0 until
// saved), the product made or cut up, and its registration and closing dates; open while
// Fechamento is invalid.
struct TCabecalhoDocumento {
    int Codigo = 0;
    int Produto = 0;
    QDateTime Cadastro;
    QDateTime Fechamento;
};

// Where documents of a kind are written.
template <class TDocumento>
class IRepositorioDocumento {
public:
    virtual ~IRepositorioDocumento() = default;
    // Inserts a new document (Codigo 0) or replaces an open one read as Original; returns its
    // number.
    virtual int Gravar(const TDocumento& Original, const TDocumento& Documento) = 0;
};

// The save of the screens: the right (else SemPermissao), the missing items (else Confira
// followed by them), then the repository's Gravar.
template <class TDocumento>
int GravarDocumentoValidado(IRepositorioDocumento<TDocumento>& Repositorio,
                            const TDocumento& Original, const TDocumento& Documento,
                            bool PodeGravar, const QString& SemPermissao, const QString& Confira,
                            const QString& Pendencias) {
    if (!PodeGravar)
        throw framework::EArgumentException(SemPermissao);
    if (!Pendencias.isEmpty())
        throw framework::EArgumentException(Confira + Pendencias);
    return Repositorio.Gravar(Original, Documento);
}

// The print data of a stored document for the screens: a number below 1 is Selecione, one the
// query does not find (its Codigo not the number) is NaoEncontrado.
template <class TDados, class FConsultar>
TDados ConsultarDocumentoGravado(int Codigo, FConsultar Consultar, const QString& Selecione,
                                 const QString& NaoEncontrado) {
    if (Codigo < 1)
        throw framework::EArgumentException(Selecione);
    TDados d = Consultar(Codigo);
    if (d.Codigo != Codigo)
        throw framework::EInvalidOpException(NaoEncontrado);
    return d;
}

}  // namespace products
