// Banco Safra titles collected through Bradesco: identity, the Bradesco nosso-número digit and
// barcode, printed fields, the Safra CNAB 400 remittance and return of the agreement.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/safra/core/fx_banco_safra.h"
#include "banking/safra/core/safra400.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Prints slips under Bradesco's number, 237, while the CNAB 400 files it writes and reads are
// identified as Safra's, 422. The nosso número is wallet, two-digit document year and number; this
// helper supplies the year to the check digit, the printed field and the barcode, so changing
// DataDocumento after a slip is issued changes all three. In a remittance the header resets the
// counters, the details accumulate them and the trailer writes them, in that order. The return is
// checked for bank 422 first, then may refill the beneficiary, and finally fills one title per
// detail.
QString AnoDoDocumento(const TFxTitulo& titulo) {
    return FormatarDataCnab(titulo.DataDocumento, QStringLiteral("yy"));
}

}  // namespace

TFxBancoSafraBradesco::TFxBancoSafraBradesco(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    // 237 is the number the slip shows; 422 is the correspondent that LerRetorno400 compares with
    // the file header through fpNumeroCorrespondente.
    DefinirIdentidade(237, 2, "Banco Safra", 422);
    // The widths match the pieces of the barcode's free field: number 9, agency 4, account 7 and
    // wallet 2.
    DefinirTamanhos(9, 4, 7, 2);
}

void RegistrarLayoutSafraBradesco() {
    RegistrarLayoutDe<TFxBancoSafraBradesco>(cobSafraBradesco);
}

// There are only CNAB 400 totals to clear, since this layout refuses CNAB 240. The remittance
// number is cleared as well, so it has to be stored after this call.
void TFxBancoSafraBradesco::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fNumeroRemessa = 0;
    fQuantidade400 = 0;
    fValor400 = Currency();
}

QString TFxBancoSafraBradesco::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // CalculoPadrao comes first because it restores the default weights; MultFim then narrows them
    // to 2 to 7. Set the other way round, the limit would be lost and the digit would come out
    // wrong.
    fpModulo.CalculoPadrao();
    fpModulo.MultFim = 7;
    // The digit covers 13 positions: wallet (2), year (2) and number (9). For wallet 09, year 24
    // and number 000000001 the weighted sum is 2 + 20 + 12 + 63 = 97, the remainder by 11 is 9 and
    // the digit is 2.
    fpModulo.Docto = CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
                     AnoDoDocumento(titulo) +
                     CampoNumerico(titulo.NossoNumero(), 9, "nosso número");
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    // A remainder of 1 would give 10, which does not fit in one position, so the letter "P" stands
    // for it. A remainder of 0 would give 11 and becomes "0".
    if (r == 1) {
        return QStringLiteral("P");
    }
    return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// Wallet and number are printed as the title holds them, while the digit is computed over their
// padded forms. A title with wallet 09, year 24 and number 000000001 prints as "09/24
// 000000001-2".
QString TFxBancoSafraBradesco::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + AnoDoDocumento(titulo) + QChar(' ') +
           titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

// Agency and account keep the formatting they were registered with, as in "1234-5/1234567-8"; the
// barcode normalises them on its own.
QString TFxBancoSafraBradesco::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoSafraBradesco::MontarCodigoBarras(const TFxTitulo& titulo) {
    // Adds up to 43 digits: 4 for bank and currency, 4 for the due-date factor, 10 for the amount
    // and a 25-digit free field of 4 + 2 + 2 + 9 + 7 + 1. The account keeps its last seven digits,
    // so 012345678 enters as 2345678.
    const QString texto =
        QStringLiteral("2379") + MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(layout::Documento(Cedente().Agencia()), 4, "agência") +
        CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") + AnoDoDocumento(titulo) +
        CampoNumerico(titulo.NossoNumero(), 9, "nosso número") +
        CampoNumerico(SomenteNumeros(Cedente().Conta()).right(7), 7, "conta") + QChar('0');
    // The check digit is worked out over those 43 digits and then placed fifth, making 44. It must
    // be computed before the insertion, as it does not cover itself.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoSafraBradesco::DefineEspecieDoc(const TFxTitulo& titulo) {
    // One table is enough because this layout only produces CNAB 400.
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"}};
    const QString especie = titulo.EspecieDoc.trimmed();
    // Letters match in either case, so "dm" becomes "01", but a code must match exactly: "1" is
    // refused. A blank species matches nothing and ends in the exception below.
    for (const auto& e : kEspecies) {
        if (especie.compare(QLatin1String(e.sigla), Qt::CaseInsensitive) == 0 ||
            especie == QLatin1String(e.codigo)) {
            return QLatin1String(e.codigo);
        }
    }
    throw EFxBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
}

// Two-digit codes only, as the value goes into a CNAB 400 detail. Any type other than the two
// named, including an unset one, goes as "03".
QString TFxBancoSafraBradesco::CodigoTipoPagador(const TFxTitulo& titulo) {
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("03");
    }
}

// Both instructions go as registered, two digits each. A second instruction of "10" also makes
// GerarRegistroTransacao400 fill in the days of protest.
QString TFxBancoSafraBradesco::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    return CampoNumerico(titulo.Instrucao1.trimmed(), 2, "primeira instrução") +
           CampoNumerico(titulo.Instrucao2.trimmed(), 2, "segunda instrução");
}

// Column 108 holds one digit and comes from the title's characteristic, not from the two-digit
// wallet used in the barcode and check digit. Any other characteristic throws, which stops the
// detail before it is appended.
QString TFxBancoSafraBradesco::CodigoCaracteristicaTitulo(const TFxTitulo& titulo) {
    switch (titulo.CaracTitulo) {
        case tcSimples:
            return QStringLiteral("1");
        case tcVinculada:
            return QStringLiteral("2");
        default:
            throw EFxBoleto(
                QStringLiteral("O campo carteira (posição 108) aceita apenas cobrança simples "
                               "ou vinculada."));
    }
}

void TFxBancoSafraBradesco::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // Clears what an earlier remittance left behind, and must precede the next line, which it
    // would otherwise undo.
    ReiniciarContadores();
    fNumeroRemessa = numeroRemessa;
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The whole line is laid out here without a common base, so each field has to start where the
    // one before ends: 1 + 19 = 20, 20 + 7 = 27, and so on to 395 + 6 = 401. The sequence is fixed
    // at 000001, so the header must be the first line of the list.
    remessa.append(
        Registro(400, QStringLiteral("header CNAB 400"))
            .Montar({
                {1, 19, Fixo, "01REMESSA01COBRANCA", "identificação do arquivo"},
                {20, 7, Brancos},
                {27, 14, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
                {41, 6, Brancos},
                {47, 30, Alfa, c.Nome, "nome do cedente"},
                {77, 3, Fixo, "422", "banco"},
                {80, 11, Fixo, "BANCO SAFRA", "nome do banco"},
                {91, 4, Brancos},
                {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                 "data de gravação"},
                {101, 291, Brancos},
                {392, 3, Num, safra400::NumeroRemessa3(numeroRemessa), "número da remessa"},
                {395, 6, Fixo, "000001", "sequencial do registro"},
            }));
}

void TFxBancoSafraBradesco::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // Days are sent only if a protest date is set, falls after the due date and the second
    // instruction is "10". Due on the 5th with protest on the 15th gives 10; the same dates with
    // another instruction give 0.
    const int diasProtesto = titulo.DataProtesto() > 0 &&
                                     titulo.DataProtesto() > titulo.Vencimento() &&
                                     titulo.Instrucao2.trimmed() == QLatin1String("10")
                                 ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto())
                                 : 0;
    // Column 147 is numeric, so a blank agency digit is sent as "0".
    const QString agenciaDigito = c.AgenciaDigito.trimmed();
    // Governs only the rate at 212-215, which is 0 without a fine; the fine date is passed on
    // either way.
    const bool multa = titulo.PercentualMulta > 0;

    using enum TipoCampoCnab;
    // The list size plus one is this line's sequence number: 2 for the first title after the
    // header.
    const std::vector<CampoCnab> base =
        CamposDetalheComum400(&c, titulo, titulo.DataDesconto, CodigoTipoPagador(titulo),
                              static_cast<int>(remessa.size()) + 1);
    // The 13 columns from 206 are split into fine date (6), rate (4) and rebate (3). Two bank
    // numbers appear on purpose of position: 237 at 140 as the collecting bank and 422 at 389 for
    // the file. SeuNumero goes at 111-120, and 32-62 stay blank.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {18, 14, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
            {32, 31, Brancos},
            {63, 9, Num, titulo.NossoNumero(), "nosso número"},
            {72, 30, Brancos},
            {102, 1, Fixo, "0", "código do IOF"},
            {103, 2, Fixo, "00", "moeda"},
            {105, 1, Brancos},
            {106, 2, Num, diasProtesto, "dias de protesto"},
            {108, 1, Fixo, CodigoCaracteristicaTitulo(titulo), "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {111, 10, Alfa, titulo.SeuNumero, "seu número"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Fixo, "237", "banco cobrador"},
            {143, 4, Num, SomenteNumeros(c.Agencia()), "agência depositária"},
            {147, 1, Num, agenciaDigito.isEmpty() ? QStringLiteral("0") : agenciaDigito,
             "dígito da agência depositária"},
            {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
            {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
            {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
             "juros de mora"},
            {193, 13, Zeros},
            {206, 6, Data6, titulo.DataMulta, "data da multa"},
            // The fine is a rate: a fixed amount goes as its share of the document.
            {212, 4, Fixo,
             layout::Escalado(multa ? PercentualMultaSobreDocumento(titulo) : 0, 4,
                              "percentual de multa"),
             "percentual de multa"},
            {216, 3, Valor, titulo.ValorAbatimento, "valor do abatimento"},
            {315, 10, Alfa, sacado.Bairro, "bairro do sacado"},
            {325, 2, Brancos},
            {352, 30, Alfa, sacado.SacadoAvalista.NomeAvalista, "nome do avalista"},
            {382, 7, Brancos},
            {389, 3, Fixo, "422", "banco"},
            {392, 3, Num, safra400::NumeroRemessa3(fNumeroRemessa), "número da remessa"},
        }));
    // Counted after the append, so a title refused while its line was being built does not disturb
    // the trailer's figures.
    ++fQuantidade400;
    fValor400 += titulo.ValorDocumento();
}

// Reads the totals left by the details, so it has to be the last record generated. With a header
// and two details in the list it takes sequence 4.
void TFxBancoSafraBradesco::GerarRegistroTrailler400(QStringList& remessa) {
    remessa.append(safra400::Trailer(Registro(400, QStringLiteral("trailer CNAB 400")),
                                     fQuantidade400, fValor400, fNumeroRemessa,
                                     static_cast<int>(remessa.size()) + 1));
}

// RecusarRemessa240 has to leave by an exception: there is no return value here, and reaching the
// end of a non-void function is undefined behaviour.
QString TFxBancoSafraBradesco::GerarRegistroHeader240(int) {
    RecusarRemessa240(QStringLiteral("Safra (cobrança Bradesco)"));
}

// Refuses by itself rather than relying on the header's refusal, so a caller that starts with a
// title is stopped as well.
QString TFxBancoSafraBradesco::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(QStringLiteral("Safra (cobrança Bradesco)"));
}

QString TFxBancoSafraBradesco::GerarRegistroTrailler240(const QStringList&) {
    RecusarRemessa240(QStringLiteral("Safra (cobrança Bradesco)"));
}

TabelaBeneficiarioRetorno TFxBancoSafraBradesco::BeneficiarioRetorno(const QStringList& retorno) {
    // An empty file or one with 240-column lines is handled by the base class; the header columns
    // used below exist only in CNAB 400.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    using platform::fxutil::SomenteNumeros;
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    // Line index 0 means all three items are compared with the file header. Agency and company
    // code both start at column 27: the 14-column code spans the area from which agency and
    // account are also taken.
    t.Definir({I::Agencia, 0, 27, fpTamanhoAgencia, SomenteNumeros(c.Agencia())});
    t.Definir({I::Conta, 0, 32, fpTamanhoConta, SomenteNumeros(c.Conta())});
    t.Definir({I::Convenio, 0, 27, 14, c.CodigoCedente,
               QStringLiteral("Código da Empresa do arquivo inválido.")});
    return t;
}

void TFxBancoSafraBradesco::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // The file must name the correspondent, 422, and not the 237 of the slips. An unreadable
    // number defaults to -1 and cannot match. The check runs before anything is stored, so a wrong
    // file leaves boleto and beneficiary as they were.
    if (header.Inteiro(77, 3, -1) != fpNumeroCorrespondente) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigoEmpresa = header.Aparado(27, 14);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(27, fpTamanhoAgencia);
    const QString conta = header.Aparado(32, fpTamanhoConta);
    const QString contaDigito = header.Aparado(40, 1);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(392, 3, 0));
    // Six zeros or blanks give TDateTime(0) instead of being parsed as a date.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    // The document field spans 14 columns, 4-17. A CPF has 11 digits aligned to the right, so it
    // starts at 7 and ends at the same column 17.
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);

    // Without LeCedenteRetorno the registered beneficiary is kept and the file only updates the
    // titles.
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.SetCNPJCPF(documento);
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
    }

    LerDetalhes400(*this, retorno, [&](LinhaRetorno& linha, TFxTitulo& titulo) {
        TFxTitulo* t = &titulo;
        // Has to come first: the occurrence type it leaves in the title is used below to look up
        // the rejection reason.
        LerOcorrenciaDetalhe400(*this, linha, *t, true);
        const int motivo = static_cast<int>(linha.Inteiro(105, 3, 0));
        // A reason is taken for any occurrence, and 000 means there is none. The list keeps the
        // three characters as sent, such as "007", while the description is looked up by the
        // number 7.
        if (motivo > 0) {
            t->MotivoRejeicaoComando.append(linha.Copiar(105, 3));
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
        }
        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        // Paid and received amounts come from the same column, 254-266, so they are equal after a
        // return is read.
        t->ValorPago = t->ValorRecebido;
        t->SetNossoNumero(linha.Copiar(63, 9));
        t->SetCarteira(linha.Copiar(108, 1));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        // The credit date is skipped when its six digits are zero, leaving the title's earlier
        // value, unless the line is strict, in which case it is read anyway.
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    });
}

}  // namespace banking
