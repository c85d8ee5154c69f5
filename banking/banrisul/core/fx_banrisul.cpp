// Banrisul layout: identity, ASBACE digits, barcode, printed fields, the CNAB 400 remittance and
// the CNAB 400 return.
#include "banking/banrisul/core/fx_banrisul.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/asbace.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Punctuation is dropped before the padding, so it takes up no width: agency "123" in four
// positions becomes "0123". The field name is passed along for CampoNumerico to use.
QString Zerado(const QString& valor, int largura, const char* campo) {
    return CampoNumerico(SomenteNumeros(valor), largura, QString::fromUtf8(campo));
}

// A code of two positions right-aligned with blanks; a longer one is an error naming the field.
QString DuasPosicoes(const QString& valor, const char* campo) {
    // Blanks around the code don't count towards its size: " 9 " is accepted and comes out as "
    // 9". An empty code gives two blanks, which is how an unused second instruction is written.
    const QString v = valor.trimmed();
    if (v.size() > 2) {
        throw EFxBoleto(
            QStringLiteral("O campo %1 excede 2 posições: %2").arg(QString::fromUtf8(campo), v));
    }
    return v.rightJustified(2, QChar(' '));
}

}  // namespace

// Sets the widths and versions on which the methods below rely. The nosso número has 8 digits
// without its two check digits; LerRetorno400 raises that limit while it reads.
TFxBanrisul::TFxBanrisul(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    // LerRetorno400 compares this number with the one in the return's header.
    fpNumero = 41;
    fpDigito = 8;
    fpNome = QStringLiteral("Banrisul");
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 1;
    // Methods below branch on whether this is at least 103. With 40 they take the branch for the
    // shorter beneficiary code.
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 20;
    fpCodigosMoraAceitos = QStringLiteral("0123");
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(QStringLiteral("SAC       BANRISUL - 0800 646 1515"));
    fpOrientacoesBanco.append(QStringLiteral("OUVIDORIA BANRISUL - 0800 644 2200"));
}

// What is registered is a factory, not an object: each TFxBanco that uses it gets a TFxBanrisul of
// its own, built with that bank as owner.
void RegistrarLayoutBanrisul() {
    RegistrarLayout(cobBanrisul,
                    [](TFxBanco* dono) { return std::make_unique<TFxBanrisul>(dono); });
}

// Called by the CNAB 400 header, so a second file generated by the same object starts its totals
// from zero.
void TFxBanrisul::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    totalRemessa400_ = Currency();
    totalLote240_ = Currency();
}

// Gives the pair of check digits for numbers of different lengths: the 8 digits of the nosso
// número and the 23 digits that open the barcode's free field.
QString TFxBanrisul::CalculaDigitosChaveASBACE(const QString& chaveSemDigito) {
    return DigitosAsbace(chaveSemDigito);
}

// Deliberately empty: no agency digit is demanded, and MontarCampoCodigoCedente leaves it out when
// blank.
void TFxBanrisul::EhObrigatorioAgenciaDV() {}

// The number is padded to 8 digits before its check digits are calculated, as in the remittance,
// so the printed digits match those sent.
QString TFxBanrisul::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const QString n8 = Zerado(titulo.NossoNumero(), 8, "nosso número");
    return n8 + QChar('.') + CalculaDigitosChaveASBACE(n8);
}

// From layout 103 on, a 13-character code already contains the agency and is printed alone; a
// shorter one gets the agency in front. Below 103, agency 0123 with digit 4 and code 123456789
// prints as "0123-4/1234567-89".
QString TFxBanrisul::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    if (fpLayoutVersaoArquivo >= 103) {
        return c.CodigoCedente.size() == 13 ? c.CodigoCedente : c.Agencia() + c.CodigoCedente;
    }
    QString r = c.Agencia().left(4);
    if (!c.AgenciaDigito.isEmpty()) {
        r += QChar('-') + c.AgenciaDigito;
    }
    return r + QChar('/') + c.CodigoCedente.left(7) + QChar('-') + c.CodigoCedente.mid(7, 2);
}

// Builds the 25-digit free field first, then the 43 digits without the general check digit, and
// finally inserts that digit to reach 44.
QString TFxBanrisul::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // The bank's 7-digit code: characters 5-11 of a 13-character code under layout 103, the
    // first 7 of a code written with its two check digits (9 digits); any other is zero-filled.
    QString codigo = SomenteNumeros(c.CodigoCedente);
    // Tested on the code as typed, not on its digits, because the slice below is taken from the
    // same untouched text.
    if (fpLayoutVersaoArquivo >= 103 && c.CodigoCedente.size() == 13) {
        codigo = c.CodigoCedente.mid(4, 7);
    } else if (codigo.size() == 9) {
        codigo = codigo.left(7);
    }
    // Adds up to 23 digits: issuer (2 for the client, 1 otherwise), "1", agency 4, code 7, nosso
    // número 8 and "40". Agency 0123, code 1234567 and number 12345678 issued by the client give
    // 21012312345671234567840.
    const QString prefixo =
        (c.ResponEmissao == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1")) +
        QStringLiteral("1") + Zerado(c.Agencia().trimmed().left(4), 4, "agência") +
        Zerado(codigo, 7, "código do cedente") + Zerado(titulo.NossoNumero(), 8, "nosso número") +
        QStringLiteral("40");
    const QString livre = prefixo + CalculaDigitosChaveASBACE(prefixo);
    // Bank and currency 4, due-date factor 4, value 10 and free field 25: 43 digits in this order,
    // since the check digit depends on each position.
    const QString semDigito =
        QStringLiteral("0419") + MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, QStringLiteral("valor do documento")) + livre;
    const QString digito = CalcularDVCodigoBarras(semDigito);
    // The check digit becomes the fifth character, so everything after the currency digit moves
    // one place to the right.
    return semDigito.left(4) + digito + semDigito.mid(4);
}

// Agency and code are padded as one 13-digit number, with the zeros in front: agency 123 and code
// 123456789 give 0123123456789. The agency lands in the first four positions when the code has its
// nine digits.
QString TFxBanrisul::AgenciaCodigo400() const {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Agencia().trimmed().left(4) + SomenteNumeros(c.CodigoCedente), 13,
                         QStringLiteral("agência e código do cedente"));
}

// Must run before the detail records, since it resets the totals. The file number parameter is
// unnamed and isn't written to the record.
void TFxBanrisul::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each row gives start, width and kind of a field, and each start is the previous start plus
    // its width, up to position 400. The sequence is fixed at 000001, so the list has to be empty
    // at this point; later records count from its size.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 9, Fixo, "01REMESSA", "identificação do arquivo"},
                           {10, 17, Brancos},
                           {27, 13, Num, AgenciaCodigo400(), "agência e código do cedente"},
                           {40, 7, Brancos},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 11, Fixo, "041BANRISUL", "banco"},
                           {88, 7, Brancos},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 294, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// Works out the derived codes and day counts first, then writes one type 1 record and adds the
// title's value to the total for the trailer.
void TFxBanrisul::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // The codes the bank needs, derived here: the title keeps its own.
    const QString mora = titulo.CodigoMora().trimmed().isEmpty() ? QStringLiteral("0")
                                                                 : titulo.CodigoMora().trimmed();
    // A zero date means none. A protest date on or before the due date is ignored, as is such a
    // write-off date below.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    QString instrucao1 = titulo.Instrucao1.trimmed();
    // Protest takes precedence over write-off when both dates apply. In those two cases a code
    // already on the title is kept and 09 or 15 fills an empty one; with neither, 23 replaces
    // whatever the title had.
    if (protesto) {
        if (instrucao1.isEmpty()) {
            instrucao1 = QStringLiteral("09");
        }
    } else if (baixa) {
        if (instrucao1.isEmpty()) {
            instrucao1 = QStringLiteral("15");
        }
    } else {
        instrucao1 = QStringLiteral("23");
    }
    // A fine needs instruction 18, but a second instruction chosen by the caller is left in place.
    QString instrucao2 = titulo.Instrucao2.trimmed();
    if (titulo.PercentualMulta > 0 && instrucao2.isEmpty()) {
        instrucao2 = QStringLiteral("18");
    }
    QString tipoCobranca = QStringLiteral("1");
    if (titulo.CaracTitulo == tcVinculada) {
        tipoCobranca = QStringLiteral("C");
    } else if (titulo.CaracTitulo == tcVendor) {
        tipoCobranca = QStringLiteral("F");
    }
    // 08 covers the remaining ways of issuing, including tbCliEmite.
    QString emissao = QStringLiteral("08");
    if (c.ResponEmissao == tbBancoEmite) {
        emissao = QStringLiteral("06");
    } else if (c.ResponEmissao == tbBancoReemite) {
        emissao = QStringLiteral("04");
    }
    QString tipoPagador = QStringLiteral("99");
    if (sacado.TipoPessoa == pFisica) {
        tipoPagador = QStringLiteral("01");
    } else if (sacado.TipoPessoa == pJuridica) {
        tipoPagador = QStringLiteral("02");
    }
    // Days from due date to the start of interest: due on the 10th with interest from the 11th
    // gives 1. An unset or earlier date gives 0 instead of a negative count.
    const int diasJuros = titulo.DataMoraJuros > 0 && titulo.DataMoraJuros > titulo.Vencimento()
                              ? DiasEntre(titulo.Vencimento(), titulo.DataMoraJuros)
                              : 0;
    // Positions 370 and 371 serve protest and write-off alike, so the choice here must follow the
    // same precedence as instruction 1; otherwise the code would announce one and the days would
    // count the other.
    const int diasProtestoBaixa =
        protesto ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto())
                 : (baixa ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0);
    // Padded once and used twice, so the check digits in 71 and 72 belong to exactly the digits in
    // 63 to 70.
    const QString nossoNumero = Zerado(titulo.NossoNumero(), 8, "nosso número");
    const double multa = titulo.PercentualMulta > 0 ? PercentualMultaSobreDocumento(titulo) : 0;

    using enum TipoCampoCnab;
    // The fields run without gaps from 1 to 400, so changing one width means moving all the starts
    // after it. The sequence number is worked out before append adds the line: with only the
    // header present, the first title gets 2. The discount date is sent as zero when there is no
    // discount value.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 16, Brancos},
                {18, 13, Num, AgenciaCodigo400(), "agência e código do cedente"},
                {31, 7, Brancos},
                {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {63, 8, Fixo, nossoNumero, "nosso número"},
                {71, 2, Fixo, CalculaDigitosChaveASBACE(nossoNumero), "dígitos do nosso número"},
                {73, 32, Alfa, titulo.Mensagem.value(0), "mensagem"},
                {105, 3, Brancos},
                {108, 1, Fixo, tipoCobranca, "tipo de cobrança"},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "041", "banco"},
                {143, 5, Brancos},
                {148, 2, Fixo, emissao, "tipo de emissão"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Fixo, DuasPosicoes(instrucao1, "instrução 1"), "instrução 1"},
                {159, 2, Fixo, DuasPosicoes(instrucao2, "instrução 2"), "instrução 2"},
                {161, 1, Num, mora, "código de mora"},
                {162, 12, Fixo,
                 layout::Escalado(titulo.ValorMoraJuros > 0 ? titulo.ValorMoraJuros : 0, 12,
                                  "juros"),
                 "juros"},
                {174, 6, Data6,
                 titulo.ValorDesconto > Currency() ? titulo.DataDesconto : TDateTime(0),
                 "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, tipoPagador, "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 35, Alfa, sacado.NomeSacado, "nome do sacado"},
                {270, 5, Brancos},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do sacado"},
                {315, 7, Brancos},
                {322, 3, Fixo, CampoEscalado(multa, 1, 3, QStringLiteral("percentual de multa")),
                 "percentual de multa"},
                {325, 2, Num, diasJuros, "dias para juros"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {350, 2, Alfa, sacado.UF, "UF do sacado"},
                {352, 18, Brancos},
                {370, 2, Num, diasProtestoBaixa, "dias para protesto ou baixa"},
                {372, 23, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    // Added after the record is built, so a title refused by a field error doesn't enter the
    // trailer's total.
    totalRemessa400_ += titulo.ValorDocumento();
}

// Goes last: it writes the sum gathered by the detail records and takes the next sequence number,
// which is 4 after a header and two titles.
void TFxBanrisul::GerarRegistroTrailler400(QStringList& remessa) {
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("trailer CNAB 400"))
            .Montar({
                {1, 1, Fixo, "9", "tipo de registro"},
                {2, 26, Brancos},
                {28, 13, Valor, totalRemessa400_, "valor total dos títulos"},
                {41, 354, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

// Lists what has to be compared between file and beneficiary, with positions and refusal texts;
// the comparison itself is not made here. The width of the first line decides between the formats.
TabelaBeneficiarioRetorno TFxBanrisul::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        // CNAB 240: the batch header's CNPJ/CPF (20-33), agency (54-58) and account (60-71),
        // then the file header's.
        TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
        t.campos.insert(t.campos.begin(),
                        {{I::Documento, 1, 20, 14, layout::Documento(c.CNPJCPF())},
                         {I::Agencia, 1, 54, 5, SomenteNumeros(c.Agencia())},
                         {I::Conta, 1, 60, 12, SomenteNumeros(c.Conta())}});
        return t;
    }
    // On an empty return this is an empty string, and the slices below are then empty too.
    const QString header = retorno.value(0);
    // A 3-digit agency moves the code one place to the left, as the reader takes them.
    const bool curta =
        SomenteNumeros(header.mid(26, 4).trimmed() + header.mid(30, 9).trimmed()).size() == 12;
    // With agency 123 and code 123456789 the header holds 12 digits from position 27, so the code
    // starts at 30; with a four-digit agency it starts at 31.
    const int posCodigo = curta ? 30 : 31;
    // Each refusal names agency and code together, of the file and of the beneficiary.
    const QString agencia = header.mid(26, curta ? 3 : 4).trimmed();
    // QString counts from 0, hence the 1 taken off the layout position.
    const QString codigo = header.mid(posCodigo - 1, 9).trimmed();
    const QString palavras = QStringLiteral("Agência\\Conta do arquivo inválido (arquivo: ");
    TabelaBeneficiarioRetorno t;
    // The compared half of each message is left as %1 and %2 for the values of file and
    // beneficiary, while the other half is already written into the text. The entry for the code
    // below mirrors this one.
    t.Definir({I::Agencia, 0, 27, curta ? 3 : 4, SomenteNumeros(c.Agencia()),
               palavras + QStringLiteral("%1 \\ ") + codigo + QStringLiteral("; Cedente: %2 \\ ") +
                   SomenteNumeros(c.CodigoCedente) + QChar(')')});
    // The short agency is shown with its leading zero, the form in which LerRetorno400 stores it.
    // A width of 0 leaves a full agency unchanged.
    t.Definir({I::Convenio, 0, posCodigo, 9, SomenteNumeros(c.CodigoCedente),
               palavras + agencia.rightJustified(curta ? 4 : 0, QChar('0')) +
                   QStringLiteral(" \\ %1; Cedente: ") + SomenteNumeros(c.Agencia()) +
                   QStringLiteral(" \\ %2)")});
    t.Ausente(I::Conta, QStringLiteral("o código do beneficiário ocupa o lugar da conta"));
    // Adds the checks made on the detail lines to those of the header.
    t.Acrescentar(BeneficiarioDetalhe400(retorno));
    return t;
}

// Checks the bank, reads the header and then creates one title per type 1 line. The order matters:
// a file from another bank is refused before the beneficiary or the title list is changed.
void TFxBanrisul::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(QStringLiteral("\"%1\" não é um arquivo de retorno do(a) %2")
                            .arg(boleto.NomeArqRetorno, fpNome.toUpper()));
    }
    // The number is read with its two digits; the layout's size comes back afterwards.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    fpTamanhoMaximoNossoNum = 10;
    const QString nome = header.Aparado(47, 30);
    QString agencia = header.Aparado(27, 4);
    QString conta = header.Aparado(31, 9);
    // Same test as in BeneficiarioRetorno, and the two have to agree: 12 digits mean a three-digit
    // agency, which is stored as 0123, and a code read from position 30.
    if (SomenteNumeros(agencia + conta).size() == 12) {
        agencia = header.Aparado(27, 3).rightJustified(4, QChar('0'));
        conta = header.Aparado(30, 9);
    }
    // The agency and the beneficiary code are compared by BeneficiarioRetorno.
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(386, 9, 0));
    boleto.DataArquivo = header.Data(95, 2);
    // Replaces the configured beneficiary with the file's. Fields that the header doesn't supply
    // are cleared, so nothing from the previous beneficiary is mixed with the new code.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(QString());
        c.Convenio.clear();
        c.SetAgencia(agencia);
        c.AgenciaDigito.clear();
        c.SetConta(conta);
        c.ContaDigito.clear();
        // The code the file is compared with when the beneficiary is configured.
        c.CodigoCedente = conta;
    }

    boleto.ListadeBoletos.Clear();
    // Skips the first and last lines, header and trailer. The size is signed, so an empty list or
    // a single line simply gives no turns.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        const int codigo = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
        // Has to follow the occurrence kind and precede the amounts, because settlements are read
        // strictly and the setting affects the reads after it.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        // Ten positions: the 8-digit number and its two check digits, which is why the size limit
        // was raised above.
        t->SetNossoNumero(linha.Copiar(63, 10));
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        // Zeros mean that no due date was sent, and the title then keeps its initial one.
        if (linha.Inteiro(147, 6, 0) != 0) {
            t->SetVencimento(linha.Data(147, 2));
        }
        // On a settlement the credit date is read even when it is zero, so it goes through the
        // strict reading like the amounts.
        if (linha.Inteiro(296, 6, 0) != 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
        t->DataOcorrencia = linha.Data(111, 2);
        // Decided by the number in the file, not by the kind; for other occurrences these
        // positions are not read as reasons.
        if (codigo == 3 || codigo == 16 || codigo == 18) {
            // Five reasons of two characters, starting at 383, 385, 387, 389 and 391. A blank one
            // is skipped without ending the search, so a reason after a gap is still found.
            for (int pos = 383; pos <= 391; pos += 2) {
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo != QLatin1String("  ")) {
                    // Code and description are added together, so the same index in both lists
                    // refers to the same reason.
                    t->MotivoRejeicaoComando.append(motivo);
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo.trimmed()));
                }
            }
        }
    }
}

}  // namespace banking
