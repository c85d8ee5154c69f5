// Banco Safra layout: identity, nosso número and its digit, barcode, printed fields, the CNAB
// 400 remittance and return. The CNAB 240 records are in fx_banco_safra_cnab240.cpp.
#include "banking/safra/core/fx_banco_safra.h"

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
#include "banking/safra/core/safra400.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Turns a title into Banco Safra's barcode, printed fields and CNAB 400 lines, and reads the
// bank's CNAB 400 return back into titles. A remittance is built in a fixed order: the header
// clears the counters and keeps the remittance number, each detail adds its title to the count and
// total, and the trailer writes them out. The line list passed along supplies the record sequence,
// so lines must be appended in file order. AgenciaSafra and ContaSafra give the fixed-width agency
// and account shared by barcode, printed code, header and details. On return, the header and first
// detail may refill the beneficiary, then a callback fills one title per detail.
struct Especie {
    const char* sigla;
    const char* codigo;
};

constexpr Especie kEspecies400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"}};
// The same code means different species in the two layouts: "02" is NP in CNAB 400 but DM here. A
// title that carries a code instead of letters is therefore only right for the layout it was
// filled in for.
constexpr Especie kEspecies240[] = {{"DM", "02"}, {"DS", "04"}, {"NP", "12"}, {"NR", "13"},
                                    {"RC", "17"}, {"AP", "20"}, {"CH", "97"}, {"ND", "98"}};

// The code of a species by its letters, or the code itself; anything else would write a code
// the bank does not know (or cut a longer one): refused.
template <std::size_t N>
QString CodigoEspecie(const QString& especie, const Especie (&tabela)[N]) {
    // The match is exact and case-sensitive, so "DM" and "01" pass against the CNAB 400 table
    // while "dm" and "1" are refused. An empty species matches no row and is refused too.
    for (const Especie& e : tabela) {
        if (especie == QLatin1String(e.sigla) || especie == QLatin1String(e.codigo)) {
            return QLatin1String(e.codigo);
        }
    }
    throw EFxBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
}

}  // namespace

TFxBancoSafra::TFxBancoSafra(TFxBanco* AOwner) : TFxBancoSegmentos240(AOwner) {
    DefinirIdentidade(422, 7, "Banco Safra");
    // The account width of 8 must agree with the return: LerRetorno400 reads fpTamanhoConta
    // columns from 23, up to 30, and expects the account digit at 31.
    DefinirTamanhos(9, 5, 8, 1);
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

void RegistrarLayoutSafra() {
    RegistrarLayoutDe<TFxBancoSafra>(cobBancoSafra);
}

// Clears the CNAB 400 totals and the separate four-slot CNAB 240 totals together. Without this, a
// second remittance from the same object would start from the first one's count and amount, and
// its trailer would not match its details.
void TFxBancoSafra::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fNumeroRemessa = 0;
    fSequencia = 0;
    for (int k = 0; k < 4; ++k) {
        fQuantidade[k] = 0;
        fValor[k] = Currency();
    }
    fQuantidade400 = 0;
    fValor400 = Currency();
}

// Punctuation is dropped before the number is fitted to 5 columns. The width must hold, because
// the result is concatenated into the barcode and written in five-column fixed fields of the CNAB
// 400 header and details.
QString TFxBancoSafra::AgenciaSafra() const {
    return CampoNumerico(SomenteNumeros(Cedente().Agencia()), 5, "agência");
}

// Gives 9 characters, 8 for the account and 1 for its digit, which is what the nine-column account
// fields and the barcode count on. The digit is only trimmed, not stripped of other characters as
// the account is.
QString TFxBancoSafra::ContaSafra() const {
    const TFxCedente& c = Cedente();
    return CampoNumerico(SomenteNumeros(c.Conta()), 8, "conta") +
           CampoNumerico(c.ContaDigito.trimmed(), 1, "dígito da conta");
}

// The remainder r gives 11 - r, except that 0 gives "1" and 1 gives "0", since 11 and 10 do not
// fit in one digit. For 000000012 the weighted sum is 2x2 + 1x3 = 7, so r is 7 and the digit is 4.
// fpModulo is a shared member: CalculoPadrao has to set it up before Docto is filled, and
// ModuloFinal is read only after Calcular.
QString TFxBancoSafra::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    fpModulo.CalculoPadrao();
    fpModulo.Docto = CampoNumerico(titulo.NossoNumero(), 9, "nosso número");
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    if (r == 0) {
        return QStringLiteral("1");
    }
    return r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

// Returns the nine digits alone; the check digit is not appended to the printed field.
QString TFxBancoSafra::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return CampoNumerico(titulo.NossoNumero(), 9, "nosso número");
}

// The account digit follows the account with no separator, for example "01234 / 123456789", where
// the final 9 is the digit.
QString TFxBancoSafra::MontarCampoCodigoCedente(const TFxTitulo&) {
    return AgenciaSafra() + QStringLiteral(" / ") + ContaSafra();
}

QString TFxBancoSafra::MontarCodigoBarras(const TFxTitulo& titulo) {
    // The parts add up to 43 digits: 4 for bank and currency, 4 for the due-date factor, 10 for
    // the amount, then a 25-digit free field of 1 + 5 + 9 + 9 + 1. A part of another width would
    // shift everything after it.
    const QString texto = QStringLiteral("4229") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          QChar('7') + AgenciaSafra() + ContaSafra() +
                          CampoNumerico(titulo.NossoNumero(), 9, "nosso número") + QChar('2');
    // The overall check digit is computed over the 43 digits without itself, then inserted as the
    // fifth character, which completes the 44 of the barcode.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// The layout in force picks the table, so LayoutRemessa must be set before details are generated.
// DS, for instance, becomes "04" for c240 and "09" for any other value.
QString TFxBancoSafra::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    return FxBoleto().LayoutRemessa == c240 ? CodigoEspecie(especie, kEspecies240)
                                            : CodigoEspecie(especie, kEspecies400);
}

// The code width depends on the layout: one digit for CNAB 240 and two for CNAB 400. In CNAB 400
// both pOutras and an unlisted type become "03", while CNAB 240 keeps them apart as "9" and "0".
QString TFxBancoSafra::CodigoTipoPagador(const TFxTitulo& titulo) {
    const bool cnab240 = FxBoleto().LayoutRemessa == c240;
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return cnab240 ? QStringLiteral("1") : QStringLiteral("01");
        case pJuridica:
            return cnab240 ? QStringLiteral("2") : QStringLiteral("02");
        case pOutras:
            return cnab240 ? QStringLiteral("9") : QStringLiteral("03");
        default:
            // CNAB 240 writes "0" for a payer whose document is not given.
            return cnab240 ? QStringLiteral("0") : QStringLiteral("03");
    }
}

QString TFxBancoSafra::CodigoTipoAvalista(const TFxTitulo& titulo) {
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    // The missing document decides before the person type does. A guarantor left as pFisica with a
    // blank CNPJ/CPF therefore goes as "0", not as "1".
    if (a.CNPJCPF.trimmed().isEmpty()) {
        return QStringLiteral("0");
    }
    switch (a.TipoPessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        default:
            return QStringLiteral("9");
    }
}

// Any type other than pFisica is declared as "2"; there is no separate code for an unset type.
QString TFxBancoSafra::CodigoTipoInscricaoBeneficiario() {
    return Cedente().TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

// Builds the four digits for columns 157-160, two per instruction. With instructions "01" and "02"
// and no third one the result is "0102"; with a third of "05" it is "0110", Instrucao2 is left
// out, and the detail writes 05 at 106-107. A third instruction that is blank counts as 0, so the
// second is kept.
QString TFxBancoSafra::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    // A third instruction (days of protest at 106-107) takes instruction "10" in second place.
    const QString segunda = CodigoNumerico(titulo.Instrucao3, 0) < 1
                                ? CampoNumerico(titulo.Instrucao2.trimmed(), 2, "segunda instrução")
                                : QStringLiteral("10");
    return CampoNumerico(titulo.Instrucao1.trimmed(), 2, "primeira instrução") + segunda;
}

void TFxBancoSafra::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // The reset has to come before the number is stored, because it zeroes fNumeroRemessa; in the
    // other order the details and trailer would carry 0 instead of this remittance's number.
    ReiniciarContadores();
    fNumeroRemessa = numeroRemessa;
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The bank's own columns are laid over the common header fields. Agency (27-31) and account
    // with digit (32-40) together fill the same 14 columns that the return side reads as the
    // company code.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(c.Nome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {27, 5, Fixo, AgenciaSafra(), "agência"},
            {32, 9, Fixo, ContaSafra(), "conta"},
            {41, 6, Brancos},
            {77, 3, Fixo, "422", "banco"},
            {80, 15, Alfa, QStringLiteral("BANCO SAFRA"), "nome do banco"},
            {101, 291, Brancos},
            {392, 3, Num, safra400::NumeroRemessa3(numeroRemessa), "número da remessa"},
        }));
}

void TFxBancoSafra::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // A write-off date counts only when it is set and later than the due date. Due on the 10th and
    // written off on the 25th puts 15 in columns 382-384; an equal or earlier date puts 0.
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    // Stays "0" for the discount types with no case below, so such a title is sent without a
    // discount type rather than refused.
    QString tipoDesconto = QStringLiteral("0");
    switch (titulo.TipoDesconto) {
        case tdValorFixoAteDataInformada:
            tipoDesconto = QStringLiteral("1");
            break;
        case tdPercentualAteDataInformada:
            tipoDesconto = QStringLiteral("2");
            break;
        case tdValorAntecipacaoDiaCorrido:
            tipoDesconto = QStringLiteral("3");
            break;
        case tdPercentualSobreValorNominalDiaCorrido:
            tipoDesconto = QStringLiteral("5");
            break;
        default:
            break;
    }
    // Instruction 16 sends the fine (a rate: a fixed amount goes as its share of the
    // document) in place of the rebate.
    const bool multa = movimento == QLatin1String("01") && titulo.PercentualMulta > 0 &&
                       (titulo.Instrucao1.trimmed().startsWith(QLatin1String("16")) ||
                        titulo.Instrucao2.trimmed().startsWith(QLatin1String("16")));
    // Both forms must fill the same 13 columns from 206: either date (6) + rate (4) + "000" (3),
    // or the rebate as one 13-digit amount. Changing the width of one piece means adjusting the
    // others.
    const QString multaOuAbatimento =
        multa ? FormatarDataCnab(titulo.DataMulta, QStringLiteral("ddmmyy")) +
                    layout::Escalado(PercentualMultaSobreDocumento(titulo), 4,
                                     "percentual de multa") +
                    QStringLiteral("000")
              : layout::Valor(titulo.ValorAbatimento, 13, "valor do abatimento");

    using enum TipoCampoCnab;
    // The record's sequence number is the list size plus one, so it is worked out before the line
    // is appended. With only the header in the list, the first title gets 2.
    const std::vector<CampoCnab> base =
        CamposDetalheComum400(&c, titulo, titulo.DataDesconto, CodigoTipoPagador(titulo),
                              static_cast<int>(remessa.size()) + 1);
    // SeuNumero at 38-62 and the nosso número at 63-71 sit in the columns LerRetorno400 later
    // reads them from, so the two methods must change together. An unset interest date goes as
    // blanks.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {18, 5, Fixo, AgenciaSafra(), "agência"},
            {23, 9, Fixo, ContaSafra(), "conta"},
            {32, 6, Brancos},
            {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
            {63, 9, Num, titulo.NossoNumero(), "nosso número"},
            {72, 14, Brancos},
            titulo.DataMoraJuros > 0
                ? CampoCnab(86, 6, Data6, titulo.DataMoraJuros, "data de juros")
                : CampoCnab(86, 6, Brancos),
            {92, 10, Brancos},
            {102, 1, Fixo, "0", "código do IOF"},
            {103, 2, Fixo, "00", "moeda"},
            {105, 1, Brancos},
            {106, 2, Num, CodigoNumerico(titulo.Instrucao3, 0), "terceira instrução"},
            {108, 1, Num, titulo.Carteira().trimmed(), "carteira"},
            {109, 2, Fixo, movimento, "código de ocorrência"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Fixo, "422", "banco"},
            {143, 5, Zeros},
            {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
            {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
            {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
             "juros de mora"},
            {206, 13, Fixo, multaOuAbatimento, "multa ou abatimento"},
            {315, 10, Alfa, sacado.Bairro, "bairro do sacado"},
            {325, 2, Brancos},
            {352, 30, Alfa, sacado.SacadoAvalista.NomeAvalista, "nome do avalista"},
            {382, 3, Num, baixa ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0,
             "dias para baixa"},
            {385, 3, Brancos},
            {388, 1, Fixo, tipoDesconto, "tipo de desconto"},
            {389, 3, Fixo, "422", "banco"},
            {392, 3, Num, safra400::NumeroRemessa3(fNumeroRemessa), "número da remessa"},
        }));
    // Reached only once the line is in the list. If a field is refused by an exception, such as an
    // unknown species, the title enters neither the file nor the totals.
    ++fQuantidade400;
    fValor400 += titulo.ValorDocumento();
}

// Must run after the last detail, since count and amount come from the members the details have
// been adding to. After a header and three details its own sequence number is 5.
void TFxBancoSafra::GerarRegistroTrailler400(QStringList& remessa) {
    remessa.append(safra400::Trailer(Registro(400, QStringLiteral("trailer CNAB 400")),
                                     fQuantidade400, fValor400, fNumeroRemessa,
                                     static_cast<int>(remessa.size()) + 1));
}

TabelaBeneficiarioRetorno TFxBancoSafra::BeneficiarioRetorno(const QStringList& retorno) {
    // The width of the first line tells the layouts apart: an empty file or 240-column lines are
    // left to the base class, and the columns below apply only to CNAB 400.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    // The company code is the agency and account the bank gave the beneficiary.
    const QString codigo =
        c.CodigoCedente.trimmed().isEmpty() ? AgenciaSafra() + ContaSafra() : c.CodigoCedente;
    // Starts from the common CNAB 400 items and sets the bank's own on top. The second value of
    // each entry is the line index: 1 is the first detail, for agency and account, and 0 is the
    // header, for the company code. When no beneficiary code is registered, the expected value is
    // agency plus account, 5 + 9 = 14 characters, the width of that field.
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    t.Definir({I::Agencia, 1, 18, 5, SomenteNumeros(c.Agencia())});
    t.Definir({I::Conta, 1, 23, fpTamanhoConta, SomenteNumeros(c.Conta())});
    t.Definir(
        {I::Convenio, 0, 27, 14, codigo, QStringLiteral("Código da Empresa do arquivo inválido")});
    return t;
}

void TFxBancoSafra::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString codigoEmpresa = header.Aparado(27, 14);
    const QString nome = header.Aparado(47, 30);
    // A date of zeros or blanks reads as 0 here and becomes TDateTime(0), so no attempt is made to
    // parse it as a day.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(392, 3, 0));
    const QString agencia = primeiro.Aparado(18, 5);
    const QString conta = primeiro.Aparado(23, fpTamanhoConta);
    const QString contaDigito = primeiro.Aparado(31, 1);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    const QString documento = primeiro.Copiar(4, 14);

    // The file's beneficiary data replaces the registered data only when LeCedenteRetorno is set;
    // otherwise the values read above are dropped.
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
        c.SetAgencia(agencia);
        // The agency digit has no column of its own: the last character of the agency field is
        // copied, and the agency keeps it as well.
        c.AgenciaDigito = agencia.right(1);
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
    }

    LerDetalhes400(*this, retorno, [&](LinhaRetorno& linha, TFxTitulo& titulo) {
        TFxTitulo* t = &titulo;
        t->SeuNumero = linha.Copiar(38, 25);
        t->SetNossoNumero(linha.Copiar(63, 9));
        // The occurrence type is set first because the strictness test below depends on it, and
        // strictness is settled before the amounts and dates are read. A line is strict for a
        // settlement, or for any other occurrence with a non-zero received amount at 254-266.
        const int ocorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        t->SetCarteira(linha.Copiar(108, 1));
        // Only occurrence 3 carries a rejection reason here. Code and description are appended as
        // a pair, so the two lists stay aligned by index.
        if (ocorrencia == 3) {
            const QString motivo = linha.Copiar(105, 3);
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, CodigoNumerico(motivo, 0)));
        }
        t->NumeroDocumento = linha.Copiar(117, 10);
        LerDatasEValoresDetalhe400(linha, *t);
        t->EspecieDoc = linha.Copiar(174, 2);
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // Looking at the day alone is enough to spot a missing date, since no real date has day 0.
        // A non-strict line without a credit day leaves DataCredito untouched, while a strict line
        // has its date read regardless.
        if (linha.Inteiro(296, 2, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    });
}

}  // namespace banking
