// Code tables of the Pefisa layout: return occurrences and their texts, the remittance
// movements, and the reasons (the bank's four-digit texts).
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cobranca710.h"
#include "banking/boleto/core/fx_ocorrencias_cobranca710.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/pefisa/core/fx_banco_pefisa.h"

namespace banking {

namespace {

// The remittance movements: C6 Bank's up to code 19 (but 10), then the bank's own code 31.
constexpr CodigoTipo<TFxTipoOcorrencia> kOutrasAlteracoes[] = {{31, toRemessaOutrasAlteracoes}};

SegmentosTipo<TFxTipoOcorrencia> Remessa() {
    static const std::span<const CodigoTipo<TFxTipoOcorrencia>> k[] = {
        Trecho(MovimentosRemessa710(), 2, 9), Trecho(MovimentosRemessa710(), 18, 19),
        kOutrasAlteracoes};
    return k;
}

}  // namespace

TFxTipoOcorrencia TFxBancoPefisa::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({TiposRetorno710()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoPefisa::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({TiposRetorno710()}, tipo).value_or(2));
}

// A kind the table lacks has no text, never the text of "02"; the kind of an unlisted code
// reads as other occurrences.
QString TFxBancoPefisa::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({TiposRetorno710()}, tipo);
    return codigo ? TextoDoCodigo({TextosRetorno710()}, *codigo) : QString();
}

// The bank's reasons have four digits while its return carries two: a code no list has
// reads "NN - Outros Motivos".
QString TFxBancoPefisa::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    const QString texto = Motivo9000(tipo, codMotivo);
    return !texto.isEmpty() ? texto
                            : CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
}

QString TFxBancoPefisa::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                     const QString& codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

TFxTipoOcorrencia TFxBancoPefisa::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(Remessa(), codOcorrencia).value_or(toRemessaRegistrar);
}

QString TFxBancoPefisa::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>(Remessa(), tipo).value_or(1));
}

}  // namespace banking
