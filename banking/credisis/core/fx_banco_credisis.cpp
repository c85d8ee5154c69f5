// CrediSIS layout: identity, nosso número and its digit, the 20-character number of the slip,
// barcode, printed fields, the CNAB 400 remittance (records "1" or "7" and "5") and return in
// its two variants. The CNAB 240 records are in fx_banco_credisis_cnab240.cpp.
#include "banking/credisis/core/fx_banco_credisis.h"

#include <algorithm>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// The 97 given here has to agree with the literal "097" in the slip's number, the barcode and the
// CNAB 400 header, which do not derive it from this call.
TFxBancoCredisis::TFxBancoCredisis(TFxBanco* AOwner) : TFxBancoSegmentos240(AOwner) {
    DefinirIdentidade(97, 3, "CrediSIS");
    DefinirTamanhos(6, 4, 12, 2);
    fpCodigosMoraAceitos = QStringLiteral("123");
}

void RegistrarLayoutCredisis() {
    RegistrarLayoutDe<TFxBancoCredisis>(cobCrediSIS);
}

// GerarRegistroHeader400 calls this first, so a second remittance from the same object does not
// add to the totals of the one before. The CNAB 400 records take their sequence from
// remessa.size(), not from these counters.
void TFxBancoCredisis::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fRegistros = 0;
    fTitulos = 0;
    fValorTotal = Currency();
}

// Measures the trimmed text: "123456" is short, "1234567" is long. The answer selects the detail
// type ("1" or "7") and the place of the convênio in the CNAB 400 header, so header and details
// must both ask this method.
bool TFxBancoCredisis::ConvenioLongo() const {
    return Cedente().Convenio.trimmed().size() > 6;
}

// Modulus 11 over the number brought to six digits. Remainders 0 and 1 have no usable 11 - r (11
// and 10), so they become "1" and "0"; the others give 11 - r, for instance 2 gives "9" and 10
// gives "1". The digit "1" can therefore come from remainder 0 or 10.
QString TFxBancoCredisis::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    fpModulo.CalculoPadrao();
    fpModulo.Docto = CampoNumerico(SomenteNumeros(titulo.NossoNumero()), 6, "nosso número");
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    if (r == 0) {
        return QStringLiteral("1");
    }
    return r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

// Builds 20 characters: "097", the digit, agency (4), convênio (6) and number (6). With agency
// 0101, convênio 123456, number 123 and a digit D the result is 097D0101123456000123.
// MontarCodigoBarras counts on this length.
QString TFxBancoCredisis::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // Checked before anything is padded; otherwise a missing number would pass as number zero.
    if (SomenteNumeros(titulo.NossoNumero()).isEmpty()) {
        throw EFxBoleto(QStringLiteral("O campo nosso número precisa ser informado."));
    }
    const TFxCedente& c = Cedente();
    return QStringLiteral("097") + CalcularDigitoVerificador(titulo) +
           CampoNumerico(SomenteNumeros(c.Agencia()), 4, "agência") +
           CampoNumerico(SomenteNumeros(c.Convenio), 6, "convênio") +
           CampoNumerico(DigitosOuZero(titulo.NossoNumero()), 6, "nosso número");
}

// Joins 4 + 4 + 10 + 5 + 20 = 43 characters: bank and currency, due-date factor, amount, five
// zeros and the slip's number. The zeros fill the 25-position free field in front of the
// 20-character number.
QString TFxBancoCredisis::MontarCodigoBarras(const TFxTitulo& titulo) {
    const QString texto = QStringLiteral("0979") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          QStringLiteral("00000") + MontarCampoNossoNumero(titulo);
    // The check digit is worked out over the 43 characters without it and then inserted as the
    // fifth, which makes the 44 of the barcode.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoCredisis::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + DigitosOuZero(c.Conta()) +
           QChar('-') + c.ContaDigito;
}

// Wallet 18 with modality 027 prints "18/027"; without a modality the slash is left out too.
QString TFxBancoCredisis::MontarCampoCarteira(const TFxTitulo& titulo) {
    const QString modalidade = Cedente().Modalidade;
    return modalidade.isEmpty() ? titulo.Carteira() : titulo.Carteira() + QChar('/') + modalidade;
}

// Returns the number as the remittance writes it, with its digit. A single blank as digit is the
// signal to GerarRegistroTransacao400 that the bank will assign the number. The wallet is tested
// first because it decides whether a missing number is an error.
TFxNossoNumeroRemessa TFxBancoCredisis::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // The -1 stands for text that is not a number, so wallet 0 still gets through and the rest is
    // refused.
    const int carteira = CodigoNumerico(titulo.Carteira(), -1);
    if (carteira < 0) {
        throw EFxBoleto(QStringLiteral("O campo carteira (posições 107 a 108) precisa ser um "
                                       "número: %1")
                            .arg(titulo.Carteira()));
    }
    // Wallets the bank numbers go without a number of the office.
    if (carteira == 11 || carteira == 31 || carteira == 51 ||
        ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != tbCliEmite)) {
        // Wallets 11, 31 and 51 end here whoever issues the slip; 12, 15 and 17 do so unless the
        // client issues it. Returning before the check below lets such a title come without a
        // number.
        return {QString(20, QChar('0')), QStringLiteral(" ")};
    }
    if (SomenteNumeros(titulo.NossoNumero()).isEmpty()) {
        throw EFxBoleto(QStringLiteral("O campo nosso número precisa ser informado."));
    }
    const QString convenio = SomenteNumeros(c.Convenio.trimmed());
    const QString numero = DigitosOuZero(titulo.NossoNumero());
    // The convênio's digit count sets the split, and the total must fit the detail's field: 4 + 7
    // or 6 + 5 make the 11 positions of type "1", 7 + 10 the 17 of type "7". Number 56 becomes
    // 12340000056 with convênio 1234, 12345600056 with 123456 and 12345670000000056 with 1234567.
    QString composto;
    if (convenio.size() <= 4) {
        composto =
            CampoNumerico(convenio, 4, "convênio") + CampoNumerico(numero, 7, "nosso número");
    } else if (convenio.size() <= 6) {
        composto =
            CampoNumerico(convenio, 6, "convênio") + CampoNumerico(numero, 5, "nosso número");
    } else if (convenio.size() == 7) {
        composto = convenio + CampoNumerico(numero, 10, "nosso número");
    } else {
        // From eight digits on, the convênio is not put in front and the number goes alone.
        composto = numero;
    }
    // The digit covers the title's own number, not the composed text. Record "7" has no position
    // for it; record "1" writes it at 74.
    return {composto, CalcularDigitoVerificador(titulo)};
}

// The two layouts number the species differently: "DM" is 02 in CNAB 240 and 01 in CNAB 400. A
// title that already carries a code is therefore read by the layout in use: "02" means DM in the
// first and NP in the second. Text without a code throws, so no default species is sent.
QString TFxBancoCredisis::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    if (FxBoleto().LayoutRemessa == c240) {
        // FEBRABAN's species codes, in their order (21 also for "NE").
        static const char* const kSiglas[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                              "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                              "RC",  "FAT", "ND",  "AP", "ME",  "PC", "NF"};
        // The code is the place in the list plus one, so "CH" gives 01 and "NF" gives 23.
        // Inserting or moving an entry would renumber those after it.
        for (int i = 0; i < static_cast<int>(std::size(kSiglas)); ++i) {
            if (especie == QLatin1String(kSiglas[i])) {
                return CodigoDoisDigitos(i + 1);
            }
        }
        if (especie == QLatin1String("NE")) {
            return QStringLiteral("21");
        }
        // A ready code passes if it has two characters and lies between 01 and 23, the length of
        // the list above; "2" without its zero is refused.
        const int codigo = CodigoNumerico(especie, -1);
        if (especie.size() == 2 && codigo >= 1 && codigo <= 23) {
            return especie;
        }
        throw EFxBoleto(
            QStringLiteral("O campo espécie do título (posições 107 a 108 do segmento P) não tem "
                           "código para \"%1\".")
                .arg(especie));
    }
    // The CNAB 400 species of the record the bank takes from Banco do Brasil.
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"},
                     {"W", "09"},  {"CH", "10"}, {"DS", "12"}, {"ND", "13"}, {"AP", "15"}};
    // Acronym and code are both accepted and the code is returned, so "DM" and "01" both give
    // "01".
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla) || especie == QLatin1String(e.codigo)) {
            return QLatin1String(e.codigo);
        }
    }
    throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem código "
                                   "para \"%1\".")
                        .arg(especie));
}

QString TFxBancoCredisis::CodigoTipoPagador(const TFxTitulo& titulo) {
    return TipoPagadorPorLayout(FxBoleto().LayoutRemessa, titulo.Sacado.TipoPessoa);
}

// Gives the four characters of 157-160, first and second instruction. A protest date counts if it
// is set and falls after the due date. GerarRegistroTransacao400 tests the same condition for the
// days at 392-393, so the two must change together.
QString TFxBancoCredisis::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    const QString segunda = CampoNumerico(titulo.Instrucao2.trimmed(), 2, "segunda instrução");
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        // Three to five days have an instruction of their own: due on the 10th and protest on the
        // 14th give "04". Other periods give "06", and the number of days then goes to 392-393,
        // such as 10 for a protest on the 20th.
        const int dias = DiasEntre(titulo.Vencimento(), titulo.DataProtesto());
        const QString codigo =
            dias >= 3 && dias <= 5 ? CodigoDoisDigitos(dias) : QStringLiteral("06");
        const QString primeira = titulo.Instrucao1.trimmed();
        // A first instruction typed on the title may repeat the computed one. A different one
        // stops the remittance, since replacing it silently would send the bank something the user
        // did not ask for.
        if (!primeira.isEmpty() && primeira != codigo) {
            throw EFxBoleto(QStringLiteral("O campo primeira instrução (posições 157 a 158) traz "
                                           "\"%1\", mas o protesto pede a instrução %2.")
                                .arg(primeira, codigo));
        }
        return codigo + segunda;
    }
    // Without protest the first instruction is "07" (do not protest); the title keeps its own.
    return QStringLiteral("07") + segunda;
}

// An explicit CodigoNegativacao decides by itself. Without one the dates decide, negativação
// before protest, and "3" is left when neither is set. Business days give "5" or "2", the other
// kind "4" or "1".
QString TFxBancoCredisis::CodigoProtestoNegativacao(const TFxTitulo& titulo) {
    const QString negativar =
        titulo.TipoDiasNegativacao == diUteis ? QStringLiteral("5") : QStringLiteral("4");
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            return QStringLiteral("1");
        case cnProtestarUteis:
            return QStringLiteral("2");
        case cnNaoProtestar:
            return QStringLiteral("3");
        case cnNegativar:
            return negativar;
        case cnNaoNegativar:
            return QStringLiteral("6");
        default:
            // Tested before the protest date, so a title with both dates is sent for negativação.
            if (titulo.DataNegativacao > 0) {
                return negativar;
            }
            if (titulo.DataProtesto() > 0) {
                return titulo.TipoDiasProtesto == diUteis ? QStringLiteral("2")
                                                          : QStringLiteral("1");
            }
            return QStringLiteral("3");
    }
}

// Here "0" means no fine, whereas record "5" of the CNAB 400 detail writes "9" for the same case;
// the two codes are not interchangeable. A negative percentage counts as no fine.
QString TFxBancoCredisis::CodigoMultaRemessa(const TFxTitulo& titulo) {
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("0");
    }
    return titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
}

void TFxBancoCredisis::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    const bool longo = ConvenioLongo();
    const QString convenio = SomenteNumeros(c.Convenio.trimmed());
    using enum TipoCampoCnab;
    // The convênio has two possible places: 41-46 when short, with 130-136 blank, or 130-136 when
    // long, with 41-46 zeroed. The sequence is fixed at 000001 because the header is the first
    // line.
    remessa.append(
        Registro(400, QStringLiteral("header CNAB 400"))
            .Montar({
                {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                {27, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                {31, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
                {32, 8, Num, DigitosOuZero(c.Conta()), "conta"},
                {40, 1, Alfa, c.ContaDigito, "dígito da conta"},
                longo ? CampoCnab(41, 6, Zeros) : CampoCnab(41, 6, Num, convenio, "convênio"),
                {47, 30, Alfa, c.Nome, "nome do cedente"},
                {77, 3, Fixo, "097", "banco"},
                {80, 15, Alfa, QStringLiteral("097CENTRALCRED"), "nome do banco"},
                {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                 "data de gravação"},
                {101, 7, Num, numeroRemessa, "número da remessa"},
                {108, 22, Brancos},
                longo ? CampoCnab(130, 7, Num, convenio, "convênio") : CampoCnab(130, 7, Brancos),
                {137, 258, Brancos},
                {395, 6, Fixo, "000001", "sequencial do registro"},
            }));
}

// Appends two lines for a title, the detail and then its fine record. The detail is put together
// from a common start (1-31), a middle that depends on the convênio's length (32-101) and a common
// end (102-400).
void TFxBancoCredisis::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const bool longo = ConvenioLongo();
    const QString convenio = SomenteNumeros(c.Convenio.trimmed());
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // The blank digit marks a number left to the bank. Record "7" then needs its own 17 zeros,
    // because the 20 returned would not fit the field.
    const bool semNumero = nn.Digito == QLatin1String(" ");
    // MontarNossoNumeroRemessa has already thrown for a wallet that is not a number, so -1 does
    // not get this far.
    const int carteira = CodigoNumerico(titulo.Carteira(), -1);
    const QString cobranca = CobrancaPorCaracteristica400(carteira, c.CaracTitulo);
    const QString instrucoes = MontarInstrucoesProtesto400(titulo);
    // Stays blank without protest and for three to five days, where the instruction itself says
    // the period. Other periods go out as "06" and need the number of days here.
    CampoCnab dias(392, 2, TipoCampoCnab::Brancos);
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        const int d = DiasEntre(titulo.Vencimento(), titulo.DataProtesto());
        if (d < 3 || d > 5) {
            dias = CampoCnab(392, 2, TipoCampoCnab::Num, d, "dias de protesto");
        }
    }
    // Zeros go with no discount. A discount whose date is not later than 1 January 2000 counts as
    // undated and gets "777777".
    QString dataDesconto = QStringLiteral("000000");
    if (titulo.ValorDesconto > Currency()) {
        dataDesconto = titulo.DataDesconto > platform::base::DateToTDateTime(QDate(2000, 1, 1))
                           ? FormatarDataCnab(titulo.DataDesconto, QStringLiteral("ddmmyy"))
                           : QStringLiteral("777777");
    }
    // The record has room for one message of 40 characters, so the first is used. The empty test
    // protects at(0), which must not be called on an empty list.
    const QString mensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem.at(0);
    const int linha = static_cast<int>(remessa.size()) + 1;

    using enum TipoCampoCnab;
    const CampoCnab inicio[] = {
        {1, 1, Fixo, longo ? "7" : "1", "tipo de registro"},
        {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
        {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
        {18, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
        {22, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
        {23, 8, Num, DigitosOuZero(c.Conta()), "conta"},
        {31, 1, Alfa, c.ContaDigito, "dígito da conta"},
    };
    // Middle of record "7". The seventh digit of the convênio moves the company's field to 39, one
    // position after that of record "1", and the number takes 17 positions with no separate digit.
    const CampoCnab longos[] = {
        {32, 7, Num, convenio, "convênio"},
        {39, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
        {64, 17, Num, semNumero ? QString(17, QChar('0')) : nn.NossoNumero, "nosso número"},
        {81, 4, Zeros},
        {85, 7, Brancos},
        {92, 3, Num, CodigoNumerico(c.Modalidade, 0), "variação da carteira"},
        {95, 7, Zeros},
    };
    // Middle of record "1". left(11) matters when the bank assigns the number, as it cuts the 20
    // zeros to the field's 11; shorter text is filled with blanks on the left.
    const CampoCnab curtos[] = {
        {32, 6, Num, convenio, "convênio"},
        {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
        {63, 11, Fixo, nn.NossoNumero.left(11).rightJustified(11, QChar(' ')), "nosso número"},
        {74, 1, Fixo, nn.Digito, "dígito do nosso número"},
        {75, 4, Zeros},
        {79, 7, Brancos},
        {86, 3, Num, CodigoNumerico(c.Modalidade, 0), "variação da carteira"},
        {89, 13, Zeros},
    };
    // Both middles end at 101, so these positions serve the two record types.
    const CampoCnab fim[] = {
        {102, 5, Fixo, cobranca, "tipo de cobrança"},
        {107, 2, Num, carteira, "carteira"},
        {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), "comando"},
        {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
        {121, 6, Data6, titulo.Vencimento(), "vencimento"},
        {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
        {140, 3, Fixo, "001", "banco cobrador"},
        {143, 4, Zeros},
        {147, 1, Brancos},
        {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
        {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
        {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
        {157, 4, Fixo, instrucoes, "instruções"},
        {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
         "juros de mora"},
        {174, 6, Fixo, dataDesconto, "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
        {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
        {235, 37, Alfa, sacado.NomeSacado, "nome do sacado"},
        {272, 3, Brancos},
        {275, 40, Alfa,
         sacado.Logradouro.trimmed() + QStringLiteral(", ") + sacado.Numero.trimmed() +
             QStringLiteral(", ") + sacado.Complemento.trimmed(),
         "endereço do sacado"},
        {315, 12, Alfa, sacado.Bairro.trimmed(), "bairro do sacado"},
        {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
        {335, 15, Alfa, sacado.Cidade.trimmed(), "cidade do sacado"},
        {350, 2, Alfa, sacado.UF, "UF do sacado"},
        {352, 40, Alfa, mensagem, "mensagem"},
        dias,
        {394, 1, Brancos},
        {395, 6, Num, linha, "sequencial do registro"},
    };
    // Pointers to the arrays above, which must outlive the Montar call. The longest record uses 7
    // + 8 + 31 = 46 of the 64 places; nothing checks the limit, so new fields have to keep the
    // total within it.
    const CampoCnab* campos[64];
    int n = 0;
    for (const CampoCnab& campo : inicio) {
        campos[n++] = &campo;
    }
    if (longo) {
        for (const CampoCnab& campo : longos) {
            campos[n++] = &campo;
        }
    } else {
        for (const CampoCnab& campo : curtos) {
            campos[n++] = &campo;
        }
    }
    for (const CampoCnab& campo : fim) {
        campos[n++] = &campo;
    }
    remessa.append(Registro(400, longo ? QStringLiteral("de detalhe (tipo 7)")
                                       : QStringLiteral("de detalhe (tipo 1)"))
                       .Montar(campos, n));

    // The fine: "1" an amount, "2" a rate, "9" none; from the day the title gives, else the day
    // after the due date.
    const bool multa = titulo.PercentualMulta > 0;
    // Written even when there is no fine, so a title takes two lines in all cases and the sequence
    // stays unbroken.
    remessa.append(
        Registro(400, QStringLiteral("de multa (tipo 5)"))
            .Montar({
                {1, 1, Fixo, "5", "tipo de registro"},
                {2, 2, Fixo, "99", "tipo de serviço"},
                {4, 1, Fixo, !multa ? "9" : (titulo.MultaValorFixo ? "1" : "2"), "código da multa"},
                {5, 6, Fixo, DataMultaRemessa(titulo, QStringLiteral("ddmmyy")), "data da multa"},
                {11, 12, Fixo, layout::Escalado(titulo.PercentualMulta, 12, "multa"), "multa"},
                {23, 372, Brancos},
                {395, 6, Num, linha + 1, "sequencial do registro"},
            }));
}

void TFxBancoCredisis::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Reads the header, picks the variant, optionally updates the beneficiary, then replaces the title
// list with one title per detail line. Header problems thus come up before the old list is
// cleared.
void TFxBancoCredisis::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    // Variant B for a convênio of 7 or more characters, given at 150-156: the file says which.
    const bool b = ConvenioLongo400(retorno);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(27, 4);
    const QString agenciaDigito = header.Copiar(31, 1);
    const QString conta = header.Aparado(32, 8);
    const QString contaDigito = header.Copiar(40, 1);
    const QString codigo = b ? header.Copiar(150, 7) : header.Copiar(41, 6);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(101, 7, 0));
    // A zeroed date is tested first and becomes TDateTime(0), so a header without a date does not
    // go through the date conversion.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);

    // Without this option the registered beneficiary stays as it is. With it, the file's code goes
    // to both CodigoCedente and Convenio.
    if (boleto.LeCedenteRetorno) {
        GuardarBeneficiario(c, nome, agencia, agenciaDigito, conta, contaDigito);
        c.CodigoCedente = codigo;
        c.Convenio = codigo;
    }

    boleto.ListadeBoletos.Clear();
    // Numbers in the return are longer than the six digits used on the slip, so the size is
    // changed for as long as this object lives. It has to exist before SetNossoNumero is called,
    // though nothing else refers to it.
    const TamanhoDuranteLeitura tamanho(*this, b ? 20 : 11);
    // Starts after the header and stops before the last line, the trailer. A file with just those
    // two gives an empty list.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(1, 1);
        // Variant B takes details "1" and "7", the other variant "1" alone. Further record types
        // are passed over and create no title.
        if (tipo != QLatin1String("1") && !(b && tipo == QLatin1String("7"))) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->SeuNumero = b ? linha.Copiar(39, 25) : linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        const int ocorrencia =
            CodigoObrigatorio(linha, 109, 2, "código de ocorrência não numérico");
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        // Settlements and lines with a received amount are read strictly, so a damaged value there
        // is an error and not a zero. The flag has to be set before the dates and amounts below
        // are read.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        static const int kLiquidacao[] = {5, 6, 7, 8, 15, 46};
        if (std::find(std::begin(kLiquidacao), std::end(kLiquidacao), ocorrencia) !=
            std::end(kLiquidacao)) {
            // Variant B keeps the two characters of the file, such as "06"; the other gives the
            // number without its leading zero, "6".
            t->CodigoLiquidacao = b ? linha.Copiar(109, 2) : QString::number(ocorrencia);
            t->CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t->OcorrenciaOriginal.Tipo);
        }
        // Codes 5 to 8 are in the settlement list as well, so those titles receive both a
        // settlement code and a reason. A reason that is not numeric stops the reading.
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            const int pos = b ? 87 : 81;
            const int motivo = CodigoObrigatorio(linha, pos, 2, "motivo não numérico");
            t->MotivoRejeicaoComando.append(linha.Copiar(pos, 2));
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
        }
        LerDatasEValoresDetalhe400(linha, *t);
        // The file gives one received amount, which fills both ValorRecebido and ValorPago.
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->SetCarteira(linha.Copiar(107, 2));
        // Variant B takes the last 10 of the 17 positions at 64-80, leaving out the seven of the
        // convênio that MontarNossoNumeroRemessa puts in front. The other variant keeps all 11,
        // convênio included.
        t->SetNossoNumero(b ? linha.Copiar(71, 10) : linha.Copiar(63, 11));
        // An empty credit date is normal on lines without payment and is skipped. On a strict line
        // the field is read whatever it holds, so that a damaged date is not taken for a missing
        // one.
        if (linha.Inteiro(176, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(176, 2);
        }
    }
}

// The length of the first line tells the format, not the layout configured for remittances. A 240
// file adds the header's document check to the base table; otherwise agency and account are joined
// by the convênio, short or long. The empty test comes first because retorno[0] needs a line.
TabelaBeneficiarioRetorno TFxBancoCredisis::BeneficiarioRetorno(const QStringList& retorno) {
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
        t.Definir(DocumentoInvalidoHeader240());
        return t;
    }
    TabelaBeneficiarioRetorno t = BeneficiarioAgenciaContaHeader400(retorno);
    t.Definir(ConvenioCurtoOuLongo400(retorno));
    return t;
}

}  // namespace banking
