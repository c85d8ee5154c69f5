// Code tables of the Bradesco layout. Several differ between CNAB 400 and CNAB 240; the format
// is the component's layout at the time of the call. Texts come from the bank's CNAB 400
// manual and the FEBRABAN CNAB 240 movement codes; a reason that has a text in the bank's
// tables but whose wording is not given here is written "NN-Motivo NN".
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;
using CodTexto = CodigoTexto;
using Tipos = std::span<const CodTipo>;
using Textos = std::span<const CodTexto>;

// Kind to code: as the shared codes of both formats, except that the common code of a
// liquidation is 06.
const CodTipo kCodigoComum[] = {
    {13, toRetornoAbatimentoCancelado},
    {12, toRetornoAbatimentoConcedido},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {9, toRetornoBaixadoViaArquivo},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
    {28, toRetornoDebitoTarifas},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {23, toRetornoEncaminhadoACartorio},
    {6, toRetornoLiquidado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {29, toRetornoOcorrenciasDoSacado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {3, toRetornoRegistroRecusado},
    {11, toRetornoTituloEmSer},
    {14, toRetornoVencimentoAlterado},
};

}  // namespace

TFxTipoOcorrencia TFxBancoBradesco::CodOcorrenciaToTipo(int codOcorrencia) {
    const Tipos formato = FxBoleto().LayoutRemessa == c240 ? Tipos(TiposRetornoBradesco240())
                                                           : Tipos(TiposRetornoBradesco400());
    return TipoDoCodigo<TFxTipoOcorrencia>({formato, TiposRetornoComunsBradesco()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoBradesco::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const Tipos formato = FxBoleto().LayoutRemessa == c240 ? Tipos(TiposRetornoBradesco240())
                                                           : Tipos(TiposRetornoBradesco400());
    const std::optional<int> codigo =
        CodigoDoTipo<TFxTipoOcorrencia>({formato, kCodigoComum}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QStringLiteral("02");
}

QString TFxBancoBradesco::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The code of the kind in the tables of either direction. A kind without a code of its own
    // has no text: the code "02" it is given must not lend it the text of an entry confirmed.
    const bool c240Ativo = FxBoleto().LayoutRemessa == c240;
    const Tipos formato =
        c240Ativo ? Tipos(TiposRetornoBradesco240()) : Tipos(TiposRetornoBradesco400());
    const std::optional<int> codigo = CodigoDoTipo<TFxTipoOcorrencia>(
        {formato, kCodigoComum, TiposRetornoComunsBradesco()}, tipo);
    if (!codigo) {
        return {};
    }
    const Textos textos = c240Ativo ? TextosRetorno240Bradesco() : TextosRetorno400Bradesco();
    return TextoDoCodigo({textos, TextosRetornoComunsBradesco()}, *codigo);
}

TFxTipoOcorrencia TFxBancoBradesco::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaBradesco()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoBradesco::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // Code in CNAB 240 and in CNAB 400; 0 where the format has none.
    struct Linha {
        TFxTipoOcorrencia tipo;
        int c240;
        int c400;
    };
    static const Linha kTabela[] = {
        {toRemessaBaixar, 2, 2},
        {toRemessaProtestoFinsFalimentares, 0, 3},
        {toRemessaConcederAbatimento, 4, 4},
        {toRemessaCancelarAbatimento, 5, 5},
        {toRemessaAlterarVencimento, 6, 6},
        {toRemessaConcederDesconto, 7, 0},
        {toRemessaAlterarControleParticipante, 0, 7},
        {toRemessaCancelarDesconto, 8, 0},
        {toRemessaAlterarNumeroControle, 0, 8},
        {toRemessaProtestar, 9, 9},
        {toRemessaCancelarInstrucaoProtestoBaixa, 10, 18},
        {toRemessaCancelarInstrucaoProtesto, 11, 19},
        {toRemessaDispensarJuros, 13, 0},
        {toRemessaDispensarMulta, 15, 0},
        {toRemessaAlterarValorTitulo, 0, 20},
        {toRemessaTransferenciaCarteira, 0, 23},
        {toRemessaDevTransferenciaCarteira, 0, 24},
        {toRemessaAlterarNomeEnderecoSacado, 31, 0},
        {toRemessaOutrasOcorrencias, 0, 31},
        {toRemessaNegativacaoSemProtesto, 45, 0},
        {toRemessaBaixaTituloNegativadoSemProtesto, 46, 0},
    };
    const bool c240Ativo = FxBoleto().LayoutRemessa == c240;
    for (const Linha& l : kTabela) {
        if (l.tipo == tipo) {
            const int codigo = c240Ativo ? l.c240 : l.c400;
            if (codigo > 0) {
                return CodigoDoisDigitos(codigo);
            }
            break;
        }
    }
    return QStringLiteral("01");
}

}  // namespace banking
