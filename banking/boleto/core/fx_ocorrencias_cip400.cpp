// The CNAB 400 return occurrences shared by Industrial do Brasil, Original and Sofisa through
// Itaú, and the table each bank makes of them with its own rows.
#include "banking/boleto/core/fx_ocorrencias_cip400.h"

#include <algorithm>

namespace banking {

namespace {

// 19 confirms a protest order, 20 its withdrawal.
constexpr OcorrenciaCip400 kOcorrencias[] = {
    {1, toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {2, toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
    {5, toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {12, toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, "16-Instrução Rejeitadas"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirma Recebimento de Ordem de Sustação"},
    // 22 is its own kind, so that it is not described by the text of 05.
    {22, toRetornoAlteracaoSeuNumero, "22-Seu número alterado"},
    {23, toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar,
     "24-Confirma recebimento de ordem de não protestar"},
    {40, toRetornoDebitoTarifas, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {96, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {97, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {98, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {99, toRetornoDebitoMensalTarifasSustacaoProtestos,
     "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run. Edits to its rows reach
// the table of each bank that does not replace them.
std::span<const OcorrenciaCip400> OcorrenciasCip400() {
    return kOcorrencias;
}

// The bank's rows go in first and the shared ones join them below. The rows are copied, so
// `proprias` need only live through the call, but the text pointers are kept: the strings behind
// them must outlive the table.
TabelaOcorrenciasCip400::TabelaOcorrenciasCip400(std::span<const OcorrenciaCip400> proprias,
                                                 TFxTipoOcorrencia desconhecida,
                                                 const char* textoDesconhecida)
    : linhas_(proprias.begin(), proprias.end()),
      desconhecida_(desconhecida),
      textoDesconhecida_(textoDesconhecida) {
    // With bank rows 3, 28 and 97, the list starts with those three; the shared 3 and 97 are
    // skipped and the other 22 of 24 are added, which makes 25.
    for (const OcorrenciaCip400& linha : kOcorrencias) {
        // The code alone decides, so a bank's row replaces both the kind and the text of the
        // shared one. With no bank rows nothing matches and the whole shared table goes in.
        const bool substituida =
            std::any_of(proprias.begin(), proprias.end(),
                        [&linha](const OcorrenciaCip400& p) { return p.codigo == linha.codigo; });
        if (!substituida) {
            linhas_.push_back(linha);
        }
    }
    // Bank rows still stand ahead of all shared ones here. Texto takes the first row of a kind, so
    // without the sort a bank's row 97 could describe a kind before the shared 96. Being stable,
    // it leaves bank rows of equal code in the order given.
    std::stable_sort(
        linhas_.begin(), linhas_.end(),
        [](const OcorrenciaCip400& a, const OcorrenciaCip400& b) { return a.codigo < b.codigo; });
}

TFxTipoOcorrencia TabelaOcorrenciasCip400::Tipo(int codigo) const {
    for (const OcorrenciaCip400& linha : linhas_) {
        if (linha.codigo == codigo) {
            return linha.tipo;
        }
    }
    return desconhecida_;
}

QString TabelaOcorrenciasCip400::Texto(TFxTipoOcorrencia tipo) const {
    // This comes before the rows: when the unknown kind has a text of its own, that text wins even
    // if a row names the same kind.
    if (tipo == desconhecida_ && textoDesconhecida_ != nullptr) {
        return QString::fromUtf8(textoDesconhecida_);
    }
    for (const OcorrenciaCip400& linha : linhas_) {
        if (linha.tipo == tipo) {
            return QString::fromUtf8(linha.texto);
        }
    }
    return QString();
}

}  // namespace banking
