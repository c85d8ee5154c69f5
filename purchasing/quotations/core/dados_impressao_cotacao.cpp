/*
 * Puts three reads of a stored quotation through the same steps: check the code, clear the
 * caller's structure, run the query, then compare the code read with the one asked for. A
 * quotation that was not found leaves the code at 0, which cannot equal a requested code of 1 or
 * more.
 */
#include "purchasing/quotations/core/dados_impressao_cotacao.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace purchasing {

namespace msg = mensagens_impressao_cotacao;

namespace {

void ConferirCodigo(int Codigo) {
    if (Codigo < 1)
        throw framework::EArgumentException(msg::kSelecione);
}

void ConferirEncontrada(int Pedido, int Lido) {
    if (Pedido != Lido)
        throw framework::EInvalidOpException(msg::kNaoEncontrada);
}

}  // namespace

void ConsultarCotacaoGravada(IConsultaImpressaoCotacao& Consulta, int Codigo,
                             TDadosImpressaoCotacao& Dados) {
    ConferirCodigo(Codigo);
    // Without this reset, a structure still filled from an earlier read of the same code would
    // pass the check below even if nothing was found.
    Dados = {};
    Consulta.Consultar(Codigo, Dados);
    ConferirEncontrada(Codigo, Dados.Codigo);
}

void ConsultarApuracaoGravada(IConsultaApuracaoCotacao& Consulta, int Codigo,
                              TDadosApuracaoCotacao& Dados) {
    ConferirCodigo(Codigo);
    Dados = {};
    Consulta.ConsultarApuracao(Codigo, Dados);
    ConferirEncontrada(Codigo, Dados.Cotacao.Codigo);
}

void ConsultarMapaGravado(IConsultaMapaCotacao& Consulta, int Codigo, TDadosMapaCotacao& Dados) {
    ConferirCodigo(Codigo);
    Dados = {};
    Consulta.ConsultarMapa(Codigo, Dados);
    ConferirEncontrada(Codigo, Dados.Apuracao.Cotacao.Codigo);
}

}  // namespace purchasing
