#pragma once

#include <QString>

#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"

// The texts the DANFE prints for coded fields of the note: payment type, referenced process
// origin, freight modality, the details of a new vehicle and the firearm type. They are part of
// the printed layout, accents and spacing included. None fails: a code not listed gives its
// fallback text.

namespace dfe::nfe {

// fpOutro with a free text prints the free text.
QString TipoPagamentoToDescricao(TTipoPagamento tipo, const QString& xPag = QString());
QString IndicadorProcessoToDescricao(TIndicadorProcesso valor);
QString ModalidadeFreteToDescricao(TModalidadeFrete valor, TVersaoDF versao = TVersaoDF::ve400);
QString TipoOperacaoToDescricao(TTipoOperacao valor);
QString CombustivelToDescricao(const QString& codigo);
QString TipoVeiculoToDescricao(int codigo);
QString EspecieVeiculoToDescricao(int codigo);
QString VINToDescricao(const QString& vin);
QString CondicaoVeiculoToDescricao(TCondicaoVeiculo valor);
QString CorDENATRANToDescricao(const QString& codigo);
QString RestricaoVeiculoToDescricao(int codigo);
QString TipoArmaToDescricao(TTipoArma valor);

}  // namespace dfe::nfe
