/*
 * Holds the out-of-line parts of the CIOT model: the raising of the list's index error, the
 * teardown of the request's groups and the cleaning of a vehicle's plate.
 */
#include "transport/ciot/library/model/core/ciot.h"

#include "dfe/base/core/dfe_exception.h"

namespace transport::ciot {

void detalhe::IndiceForaDaLista(int index) {
    throw dfe::EFxException(QStringLiteral("Índice fora da lista (%1)").arg(index));
}

// Left to the language, the members would go in reverse order of declaration. A group added to the
// class needs its reset here, at the matching position, to keep the order.
TCIOT::~TCIOT() {
    Integradora_.reset();
    GravarProprietario_.reset();
    GravarVeiculo_.reset();
    GravarMotorista_.reset();
    AdicionarOperacao_.reset();
    ObterOperacaoTransportePDF_.reset();
    RetificarOperacao_.reset();
    CancelarOperacao_.reset();
    AdicionarViagem_.reset();
    AdicionarPagamento_.reset();
    CancelarPagamento_.reset();
    EncerrarOperacao_.reset();
    ObterCodigoOperacaoTransporte_.reset();
    AlterarDataLiberacaoPagamento_.reset();
    RegistrarQuantidadeDaMercadoriaNoDesembarque_.reset();
    RegistrarPagamentoQuitacao_.reset();
    IncluirCartaoPortador_.reset();
    IncluirRota_.reset();
    Roterizar_.reset();
    PagamentoPedagio_.reset();
    ConsultarFreteMinimo_.reset();
    ConsultarTransportador_.reset();
}

void TVeiculoCollectionItem::SetPlaca(const QString& value) {
    // "ABC-1D23" becomes "ABC1D23"; letter case and other characters stay. The text is built
    // apart, so value may refer to placa_ itself.
    QString placa;
    placa.reserve(value.size());
    for (const QChar c : value) {
        if (c != u' ' && c != u'-' && c != u'/' && c != u'\\' && c != u'*' && c != u'_')
            placa.append(c);
    }
    placa_ = placa;
}

}  // namespace transport::ciot
