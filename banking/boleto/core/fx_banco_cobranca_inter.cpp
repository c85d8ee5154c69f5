// The occurrence codes of Banco Inter as the layouts that take them read them.
#include "banking/boleto/core/fx_banco_cobranca_inter.h"

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_ocorrencias_inter.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// Only the pointer to the refusal message is stored, so `recusa240` must stay valid as long as the
// object does, as a string literal does. The name is copied into a QString.
TFxBancoCobrancaInter::TFxBancoCobrancaInter(TFxBanco* AOwner, const char* nome, int numero,
                                             int digito, const char* recusa240)
    : TFxBancoClass(AOwner), recusa240_(recusa240) {
    fpDigito = digito;
    fpNome = QString::fromUtf8(nome);
    fpNumero = numero;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = QStringLiteral("012");
}

// Refuses at the first record of a CNAB 240 remittance; LerRetorno240 refuses the return with the
// same message, before looking at its lines.
QString TFxBancoCobrancaInter::GerarRegistroHeader240(int) {
    throw EFxBoleto(QString::fromUtf8(recusa240_));
}

void TFxBancoCobrancaInter::LerRetorno240(const QStringList&) {
    throw EFxBoleto(QString::fromUtf8(recusa240_));
}

QString TFxBancoCobrancaInter::HeaderInter400(int numeroRemessa, const CampoCnab& codigo) {
    using enum TipoCampoCnab;
    // The three fields fill 101 to 394 without a gap: 101 + 10 = 111, 111 + 7 = 118, 118 + 277 =
    // 395. The rest of the record, with `codigo`, comes from HeaderCobranca400.
    return HeaderCobranca400(Registro(400, QStringLiteral("header CNAB 400")), codigo,
                             Cedente().Nome, fpNumero, fpNome,
                             platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                             {{101, 10, Brancos},
                              {111, 7, Num, numeroRemessa, "número da remessa"},
                              {118, 277, Brancos}});
}

TFxTipoOcorrencia TFxBancoCobrancaInter::CodOcorrenciaToTipo(int codOcorrencia) {
    // Every code of the bank's table reads as its kind; another is no occurrence of it.
    return TipoDoCodigo<TFxTipoOcorrencia>({CodigosOcorrenciaInter()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The fallback makes this one-way for kinds outside the table: they become "02", and reading 2
// back does not return the kind that went in.
QString TFxBancoCobrancaInter::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({CodigosOcorrenciaInter()}, tipo).value_or(2));
}

QString TFxBancoCobrancaInter::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The text is built from the kind together with its code, so a kind without a code is
    // described with "02".
    return DescricaoOcorrenciaInter(tipo, TipoOcorrenciaToCod(tipo));
}

QString TFxBancoCobrancaInter::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    return MotivoInter(tipo, codMotivo);
}

// Uses the table of remittance movements, not the return table of CodOcorrenciaToTipo, so one
// number can have a different kind in each direction. An unlisted code counts as a registration.
TFxTipoOcorrencia TFxBancoCobrancaInter::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaInter()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

}  // namespace banking
