// The base of the banks of the 710-character CNAB 400 detail: identity, digit, barcode's free
// field and the frames of the header and detail.
#include "banking/boleto/core/fx_banco_cobranca710.h"

#include <vector>

#include "banking/boleto/core/fx_banco_padrao_bradesco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_cobranca710.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// The banks of this layout differ here only in name, number and account size; the other sizes and
// layout versions are common to them.
TFxBancoCobranca710::TFxBancoCobranca710(TFxBanco* AOwner, const char* nome, int numero,
                                         int tamanhoConta)
    : TFxBancoClass(AOwner) {
    fpNome = QString::fromUtf8(nome);
    fpNumero = numero;
    fpDigito = 0;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = tamanhoConta;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    // The modulus weights run from 2 to 7. They belong with the 10-digit nosso número: another
    // range would give different check digits on slips and in the detail.
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
}

int TFxBancoCobranca710::TamanhoEsperadoRegistro(QStringView registro) const {
    // The layout is tested as well as the first character because a CNAB 240 record starts with
    // the bank's number, which may itself begin with 1. Headers and trailers of the CNAB 400 file
    // go to the base class.
    if (FxBoleto().LayoutRemessa == c400 && registro.startsWith(QChar('1'))) {
        return 710;
    }
    return TFxBancoClass::TamanhoEsperadoRegistro(registro);
}

QString TFxBancoCobranca710::ObterDigitoCalculado() {
    // Works on the remainder held in fpModulo, so the modulus calculation must have run for the
    // same number before this is called.
    return DigitoModulo11P(fpModulo.ModuloFinal);
}

QString TFxBancoCobranca710::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // 12 + 10 + 2 + 1 makes the 25 positions of the free field. The beneficiary's code is reduced
    // to its digits before its width is applied, so punctuation in it does not count towards the
    // 12.
    return CampoNumerico(SomenteNumeros(c.CodigoCedente), 12, "código do cedente") +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número") +
           CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
           (c.ResponEmissao == tbCliEmite ? QChar('4') : QChar('3'));
}

QString TFxBancoCobranca710::HeaderCobranca710(int numeroRemessa,
                                               std::initializer_list<CampoCnab> diferencas) {
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each field starts where the one before ends (1 + 11 = 12, 12 + 8 = 20, up to 395 + 6 = 401),
    // so the frame covers all 400 positions. Changing a width means moving the fields that follow
    // it.
    const std::vector<CampoCnab> quadro = {
        {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
        {12, 8, Fixo, "COBRANCA", "serviço"},
        {20, 7, Brancos},
        {27, 12, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
        {39, 8, Brancos},
        {47, 30, Alfa, c.Nome, "nome do cedente"},
        {77, 3, Num, fpNumero, "banco"},
        {80, 15, Brancos},
        {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()), "data de gravação"},
        {101, 286, Brancos},
        {387, 8, Num, numeroRemessa, "número da remessa"},
        {395, 6, Fixo, "000001", "sequencial do registro"},
    };
    return MontarSobreBase(Registro(400, QStringLiteral("header CNAB 400")), quadro, diferencas);
}

// Builds the record in two stages: the first 400 positions from the frame and the bank's
// `diferencas`, then the extension around them. No entry of the frame covers 1 to 3 or 18 to 29,
// so a call whose `diferencas` omit them leaves those positions without a field.
QString TFxBancoCobranca710::DetalheCobranca710(const TFxTitulo& titulo, int sequencia,
                                                std::initializer_list<CampoCnab> diferencas) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // One flag drives both 382 and 383, so the code and the percentage cannot disagree: with a
    // percentage above zero they are "2" and the whole-number percentage, otherwise "0" and 0. The
    // fine's date at 193 does not depend on it and follows DataMulta alone.
    const bool multa = titulo.PercentualMulta > 0;
    // The alternative text handed to DataDesde2000 for the discount, fine and interest dates; six
    // zeros keep the field at its width.
    const QString zeros6 = CampoZeros(6);
    using enum TipoCampoCnab;
    // The two document numbers stand in for each other: 38 prefers SeuNumero and 111 prefers
    // NumeroDocumento, so a title with only SeuNumero "A1" carries A1 in both. The check digit at
    // 74 is a text field because it may be the letter P. Every entry is evaluated even when
    // `diferencas` replaces it, so an exception from a helper called here stops the record
    // whatever the bank supplies.
    const std::vector<CampoCnab> quadro = {
        {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
        {30, 8, Brancos},
        {38, 25, Alfa, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero,
         "uso da empresa"},
        {63, 1, Fixo, "0", "zero"},
        {64, 10, Num, titulo.NossoNumero(), "nosso número"},
        {74, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
        {75, 32, Brancos},
        {107, 2, Num, titulo.Carteira().trimmed(), "carteira"},
        {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
         "código de ocorrência"},
        {111, 10, Alfa,
         titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
         "número do documento"},
        {121, 6, Data6, titulo.Vencimento(), "vencimento"},
        {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
        {140, 8, Brancos},
        {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
        {150, 1, Fixo, CodigoAceite(titulo), "aceite"},
        {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
        {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
        {161, 13, Fixo, layout::Escalado(JurosPorDiaAbnt(titulo), 13, "juros por dia"),
         "juros por dia"},
        {174, 6, Fixo, DataDesde2000(titulo.DataDesconto, zeros6), "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 6, Fixo, DataDesde2000(titulo.DataMulta, zeros6), "data da multa"},
        {199, 7, Brancos},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
        {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
        {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
        {275, 40, Alfa,
         sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
         "endereço do sacado"},
        {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
        {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
        {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
        {350, 2, Alfa, sacado.UF, "UF do sacado"},
        {352, 30, Brancos},
        {382, 1, Fixo, multa ? "2" : "0", "código da multa"},
        {383, 2, Num, multa ? static_cast<std::int64_t>(MultaPercentualInteiro(titulo)) : 0,
         "percentual da multa (posições 383 a 384)"},
        {385, 1, Brancos},
        {386, 6, Fixo, DataDesde2000(titulo.DataMoraJuros, zeros6), "data dos juros"},
        {392, 2, Num, titulo.DiasDeProtesto, "dias de protesto (posições 392 a 393)"},
        {394, 1, Brancos},
        {395, 6, Num, sequencia, "sequencial do registro"},
    };
    // Positions 1-400 as the bank lays them, then the extension of every bank of the layout.
    const QString classicos =
        MontarSobreBase(Registro(400, QStringLiteral("de detalhe (tipo 1)")), quadro, diferencas);
    // The finished 400 characters enter as one fixed field, leaving 401 to 710, 310 positions, to
    // the extension. Since `diferencas` was applied before this, a bank changes only the first
    // part through it.
    return Detalhe710(Registro(710, QStringLiteral("de detalhe (tipo 1)")), c, titulo,
                      {{1, 400, TipoCampoCnab::Fixo, classicos, "posições 1 a 400"}});
}

}  // namespace banking
