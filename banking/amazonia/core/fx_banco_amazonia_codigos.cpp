// Code tables of the Banco da Amazônia layout: occurrences of each format and those both share,
// their texts, and the motive texts by occurrence kind.
#include "banking/amazonia/core/fx_banco_amazonia.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

const CodTipo kBaixaAutomatica240[] = {{9, toRetornoBaixaAutomatica}};

// The CNAB 400 codes after the runs it reads as Banco do Brasil does.
const CodTipo kRetorno400Proprios[] = {
    {46, toRetornoChequePendenteCompensacao}, {72, toRetornoTipoCobrancaAlterado},
    {96, toRetornoDespesasProtesto},          {97, toRetornoProtestoSustado},
    {98, toRetornoDebitoCustasAntecipadas},
};

// Kinds whose code in the file differs from the first code that reads as them.
const CodTipo kCodigo400[] = {
    {97, toRetornoDespesasSustacaoProtesto},
};

const CodTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEntradaEmCartorio},
    {44, toRetornoChequeDevolvido},
};

using Tipos = std::span<const CodTipo>;

// The codes proper to each format: runs of Banco do Brasil's tables and the bank's own rows.
SegmentosTipo<TFxTipoOcorrencia> DoFormato(bool c240) {
    static const Tipos k240[] = {Trecho(TiposRetorno240BancoDoBrasil(), 4, 5), kBaixaAutomatica240,
                                 Trecho(TiposRetorno240BancoDoBrasil(), 15, 50), kRetornoComum};
    static const Tipos k400[] = {Trecho(TiposRetorno400BancoDoBrasil(), 5, 22),
                                 Trecho(TiposRetorno400BancoDoBrasil(), 24, 39),
                                 kRetorno400Proprios, kRetornoComum};
    return c240 ? SegmentosTipo<TFxTipoOcorrencia>(k240) : SegmentosTipo<TFxTipoOcorrencia>(k400);
}

SegmentosTexto Textos400() {
    static const std::span<const CodigoTexto> k[] = {
        Trecho(TextosRetorno400BancoDoBrasil(), 2, 8),
        Trecho(TextosRetorno400BancoDoBrasil(), 10, 25),
        Trecho(TextosRetorno400BancoDoBrasil(), 28, 39),
        Trecho(TextosRetorno400BancoDoBrasil(), 44, 98)};
    return k;
}

bool Em240(const TFxBoleto& boleto) {
    return boleto.LayoutRemessa == c240;
}

// The code of a kind: in CNAB 400 the kinds whose code differs from the first that reads as
// them come first.
std::optional<int> CodigoDoTipoAmazonia(bool c240, TFxTipoOcorrencia tipo) {
    if (!c240) {
        if (const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kCodigo400}, tipo)) {
            return codigo;
        }
    }
    return CodigoDoTipo<TFxTipoOcorrencia>(DoFormato(c240), tipo);
}

}  // namespace

TFxTipoOcorrencia TFxBancoAmazonia::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(DoFormato(Em240(FxBoleto())), codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoAmazonia::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipoAmazonia(Em240(FxBoleto()), tipo).value_or(2));
}

QString TFxBancoAmazonia::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // A kind the tables lack has no text (never the text of code 02).
    const bool c240 = Em240(FxBoleto());
    const std::optional<int> codigo = CodigoDoTipoAmazonia(c240, tipo);
    if (!codigo) {
        return tipo == toRetornoOutrasOcorrencias ? QStringLiteral("Outras Ocorrências")
                                                  : QString();
    }
    return c240 ? TextoDoCodigo({TextosRetorno240AmazoniaCrediSIS()}, *codigo)
                : TextoDoCodigo(Textos400(), *codigo);
}

QString TFxBancoAmazonia::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoBaixado:
        case toRetornoBaixaSolicitada:
        case toRetornoDebitoEmConta:
            return TextoDoCodigo(Em240(FxBoleto()) ? MotivosBaixa240() : MotivosBaixa400(),
                                 codMotivo);
        case toRetornoComandoRecusado:
            return TextoDoCodigo({MotivosComandoRecusado400()}, codMotivo);
        case toRetornoDebitoTarifas:
            return TextoDoCodigo({MotivosTarifas()}, codMotivo);
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoLiquidadoPorConta:
        case toRetornoLiquidadoSemRegistro:
        case toRetornoTituloPagoEmCheque:
            return TextoDoCodigo({MotivosLiquidacao400()}, codMotivo);
        case toRetornoRegistroConfirmado:
            return TextoDoCodigo({MotivosConfirmacaoEntrada()}, codMotivo);
        case toRetornoTipoCobrancaAlterado:
            return TextoDoCodigo({MotivosTipoCobrancaAlterado400()}, codMotivo);
        default:
            return {};
    }
}

}  // namespace banking
